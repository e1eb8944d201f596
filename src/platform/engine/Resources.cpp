/*
 * Keeps template builders in a map of the World and runs them to make objects. Instantiate settles
 * both refusals first, then creates the root and fills it between beginBuild and endBuild, which
 * must stay paired.
 */
#include "platform/engine/Resources.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

void Resources::RegisterTemplate(const std::string& path, TemplateBuilder builder) {
    World::get().templates[path] = std::move(builder);
}

bool Resources::HasTemplate(std::string_view path) {
    const auto& t = World::get().templates;
    return t.find(path) != t.end();
}

void Resources::UnregisterTemplate(std::string_view path) {
    auto& t = World::get().templates;
    if (auto it = t.find(path); it != t.end()) {
        t.erase(it);
    }
}

GameObject* Resources::Instantiate(std::string_view path, Transform* parent) {
    World& w = World::get();
    auto it = w.templates.find(path);
    if (it == w.templates.end()) {
        World::refuse("no template '" + std::string(path) + "'");
        return nullptr;
    }
    if (parent != nullptr && !World::takesChildren(*parent)) {
        World::refuse("template '" + std::string(path) + "' not instantiated: its parent '" +
                      parent->gameObject()->name() + "' is being destroyed");
        return nullptr;
    }
    // A copy, because code run during the build may register or unregister templates, which could
    // replace or free the function while it runs.
    const Resources::TemplateBuilder builder = it->second;
    const auto slash = path.rfind('/');
    std::string leaf(slash == std::string_view::npos ? path : path.substr(slash + 1));
    w.beginBuild();
    GameObject* root = GameObject::Create(std::move(leaf), parent);
    // The builder or a callback may destroy the root before the end; the handle then gives null,
    // not a dangling pointer.
    Handle<GameObject> keep(root);
    if (builder) {
        builder(*root);
    }
    w.endBuild();
    return keep.get();
}
