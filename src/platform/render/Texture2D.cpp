/*
 * Holds images as a flat array of byte colours, plus a static map from resource path to texture.
 * LoadFromResource asks that map first and otherwise returns an empty texture carrying only the
 * path and name. The float pixel calls go through the Color32 ones, which check bounds with
 * Inside. The array's length stays width times height, since only Reinitialize changes the size.
 */
#include "platform/render/Texture2D.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <string>

namespace {

// std::less<> lets the map be searched with a string_view without building a string first.
std::map<std::string, std::shared_ptr<Texture2D>, std::less<>>& Registered() {
    static std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> textures;
    return textures;
}

std::string LastPart(std::string_view path) {
    // "Hole/Green" gives "Green"; a path without a slash comes back whole, and one ending in a
    // slash gives an empty name.
    const std::size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

Texture2D::Texture2D(int width, int height) {
    Reinitialize(width, height);
}

void Texture2D::Reinitialize(int width, int height) {
    // One bad side empties both, so 5 x 0 becomes 0 x 0 and not a width without pixels.
    const bool usable = width >= 1 && height >= 1;
    width_ = usable ? width : 0;
    height_ = usable ? height : 0;
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color32());
}

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height) {
    return std::make_shared<Texture2D>(width, height);
}

std::shared_ptr<Texture2D> Texture2D::LoadFromResource(std::string_view path) {
    if (path.empty()) {
        return nullptr;
    }
    if (auto registered = FindResource(path)) {
        return registered;
    }
    // This texture is not added to the map, so a second call with the same unregistered path makes
    // another object.
    auto texture = std::make_shared<Texture2D>(0, 0);
    texture->resourcePath_ = std::string(path);
    texture->name_ = LastPart(path);
    return texture;
}

void Texture2D::RegisterResource(std::string_view path, std::shared_ptr<Texture2D> texture) {
    if (path.empty() || texture == nullptr) {
        return;
    }
    texture->resourcePath_ = std::string(path);
    texture->name_ = LastPart(path);
    auto& textures = Registered();
    if (auto it = textures.find(path); it != textures.end()) {
        it->second = std::move(texture);
    } else {
        textures.emplace(std::string(path), std::move(texture));
    }
}

void Texture2D::UnregisterResource(std::string_view path) {
    auto& textures = Registered();
    if (auto it = textures.find(path); it != textures.end()) {
        textures.erase(it);
    }
}

std::shared_ptr<Texture2D> Texture2D::FindResource(std::string_view path) {
    const auto& textures = Registered();
    const auto it = textures.find(path);
    return it != textures.end() ? it->second : nullptr;
}

void Texture2D::SetPixel(int x, int y, const Color& c) {
    SetPixel32(x, y, Color32(c));
}

Color Texture2D::GetPixel(int x, int y) const {
    return Inside(x, y) ? GetPixel32(x, y).ToColor() : Color::clear();
}

void Texture2D::SetPixel32(int x, int y, const Color32& c) {
    if (Inside(x, y)) {
        // Rows lie one after another: in a texture 4 wide, (1, 2) is element 2 * 4 + 1 = 9.
        pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                static_cast<std::size_t>(x)] = c;
    }
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    if (!Inside(x, y)) {
        return {};
    }
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

bool Texture2D::SetPixels32(std::span<const Color32> pixels) {
    if (pixels.size() != pixels_.size()) {
        return false;
    }
    std::copy(pixels.begin(), pixels.end(), pixels_.begin());
    return true;
}

void Texture2D::Fill(const Color& c) {
    pixels_.assign(pixels_.size(), Color32(c));
}
