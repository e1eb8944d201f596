/*
 * Keeps the material slots and a parallel vector of owned flags, which must stay the same length.
 * The shared setters clear flags, while material() and materials() go through OwnCopy, which
 * replaces a shared entry with a private copy, so sharedMaterials() shows that copy afterwards.
 */
#include "platform/render/Renderer.h"

#include <string>

#include "platform/render/RenderRegistry.h"

Renderer::Renderer() {
    RenderRegistry::Track(*this);
}

void Renderer::setSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    // Clears every flag, so the next material() call copies again even if an earlier copy is
    // passed back in.
    owned_.assign(materials_.size(), false);
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::setSharedMaterial(std::shared_ptr<Material> m) {
    if (materials_.empty()) {
        materials_.resize(1);
        owned_.resize(1);
    }
    materials_[0] = std::move(m);
    owned_[0] = false;
}

std::shared_ptr<Material> Renderer::OwnCopy(std::size_t slot) {
    if (slot >= materials_.size() || materials_[slot] == nullptr) {
        return nullptr;
    }
    if (!owned_[slot]) {
        auto copy = std::make_shared<Material>(*materials_[slot]);
        copy->setName(materials_[slot]->name() + std::string(Material::kInstanceSuffix));
        materials_[slot] = std::move(copy);
        owned_[slot] = true;
    }
    return materials_[slot];
}

std::shared_ptr<Material> Renderer::material() {
    return OwnCopy(0);
}

void Renderer::setMaterial(std::shared_ptr<Material> m) {
    setSharedMaterial(std::move(m));
    // Must follow setSharedMaterial, which makes sure slot 0 exists and clears its flag; a null
    // material stays unowned.
    owned_[0] = materials_[0] != nullptr;
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    std::vector<std::shared_ptr<Material>> out;
    out.reserve(materials_.size());
    for (std::size_t i = 0; i < materials_.size(); ++i) {
        out.push_back(OwnCopy(i));
    }
    return out;
}
