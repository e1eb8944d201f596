/*
 * Stores a material's properties in one map per kind, looked up by name, and compares material
 * names without their instance suffixes. Setters add or overwrite entries and getters fall back to
 * a default, so callers can read a property that was never set.
 */
#include "platform/render/Material.h"

#include <cctype>
#include <cstddef>

Material::Material() : Material(Shader::Find("Standard")) {}

Material::Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {
    // Without this entry the main colour would read as clear instead of white.
    colors_.emplace(std::string(kColor), Color::white());
}

void Material::SetColor(std::string_view property, const Color& c) {
    if (!property.empty()) {
        colors_.insert_or_assign(std::string(property), c);
    }
}

Color Material::GetColor(std::string_view property) const {
    const auto it = colors_.find(property);
    return it != colors_.end() ? it->second : Color::clear();
}

void Material::SetFloat(std::string_view property, float v) {
    if (!property.empty()) {
        floats_.insert_or_assign(std::string(property), v);
    }
}

float Material::GetFloat(std::string_view property) const {
    const auto it = floats_.find(property);
    return it != floats_.end() ? it->second : 0.0f;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture2D> t) {
    if (!property.empty()) {
        // A null texture is stored too, so HasProperty then reports the name as present.
        textures_.insert_or_assign(std::string(property), std::move(t));
    }
}

std::shared_ptr<Texture2D> Material::GetTexture(std::string_view property) const {
    const auto it = textures_.find(property);
    return it != textures_.end() ? it->second : nullptr;
}

bool Material::HasProperty(std::string_view property) const {
    return colors_.contains(property) || floats_.contains(property) || textures_.contains(property);
}

std::string_view Material::BaseName(std::string_view name) {
    // Loops because copies of copies stack suffixes: "Stone (Instance) (Instance)" becomes
    // "Stone".
    while (name.ends_with(kInstanceSuffix)) {
        name.remove_suffix(kInstanceSuffix.size());
    }
    return name;
}

bool Material::SameName(std::string_view a, std::string_view b) {
    const std::string_view x = BaseName(a);
    const std::string_view y = BaseName(b);
    if (x.size() != y.size()) {
        return false;
    }
    for (std::size_t i = 0; i < x.size(); ++i) {
        // std::tolower is undefined for negative values, which a plain char above 127 can be;
        // hence the cast.
        if (std::tolower(static_cast<unsigned char>(x[i])) !=
            std::tolower(static_cast<unsigned char>(y[i]))) {
            return false;
        }
    }
    return true;
}
