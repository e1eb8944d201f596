#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "platform/render/GlTexture.h"
#include "platform/render/Texture2D.h"

// The OpenGL copies of Texture2D objects. A texture made in code is uploaded on first use and
// again whenever its revision moves (Apply) or its size changes; a texture that stands for a
// resource path and has no pixels of its own draws the texture registered under that path
// (Texture2D::RegisterResource) when there is one, else it is read from the assets once. A resource
// with no file draws as white (so the material colour shows) and is logged once. Needs a current
// context.
class GlTextureCache {
  public:
    // The texture name to bind; the white texture for null or unusable textures.
    unsigned Get(const std::shared_ptr<Texture2D>& texture);
    // A 1 x 1 white texture, for drawing without one.
    unsigned White();
    // Frees the copies of textures that no longer exist.
    void Sweep();
    void Clear();
    int size() const { return static_cast<int>(entries_.size()); }

  private:
    struct Entry {
        std::weak_ptr<Texture2D> owner;
        std::uint64_t revision = 0;
        int width = 0;
        int height = 0;
        bool fromFile = false;
        FilterMode filter = FilterMode::Bilinear;
        TextureWrapMode wrap = TextureWrapMode::Repeat;
        GlTexture gl;
    };
    std::unordered_map<const Texture2D*, Entry> entries_;
    std::set<std::string> missingLogged_;
    GlTexture white_;
};
