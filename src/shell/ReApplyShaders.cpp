/*
 * Gathers the renderers under its object in Awake, then in Start looks up each material's shader
 * by name and assigns the result back.
 */
#include "shell/ReApplyShaders.h"

#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"

void ReApplyShaders::Awake() {
    renderers.clear();
    for (Renderer* r : gameObject()->GetComponentsInChildren<Renderer>()) {
        renderers.emplace_back(r);
    }
}

void ReApplyShaders::Start() {
    for (const Handle<Renderer>& handle : renderers) {
        Renderer* renderer = handle.get();
        if (renderer == nullptr) {
            continue;
        }
        materials = renderer->sharedMaterials();
        shaders.clear();
        // Names are collected first, with an empty one for a null material, so index i means the
        // same material in both lists.
        for (const auto& m : materials) {
            shaders.push_back(m != nullptr ? m->shaderName() : std::string());
        }
        for (std::size_t i = 0; i < materials.size(); ++i) {
            if (materials[i] != nullptr) {
                materials[i]->setShader(Shader::Find(shaders[i]));
            }
        }
    }
}
