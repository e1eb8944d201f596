/*
 * Builds scene objects and finds them again through the World, whose object list the lookups scan
 * from the front. Create tests the parent first, hands the new object to the World, and links it
 * under the parent last. SetActive changes the object's own flag and asks the World to refresh the
 * hierarchy state, which messages and lookups test. Scene membership is read from the root,
 * whatever a child's own field says.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/World.h"

// The transform is a separate member, not an entry of components_, and doesn't pass through
// attach. Its owner is therefore set by hand, and its flags mark it as already awoken and started.
GameObject::GameObject(std::string name) : transform_(std::make_unique<Transform>()) {
    name_ = std::move(name);
    transform_->gameObject_ = this;
    transform_->inUpdateList_ = false;
    transform_->awoken_ = true;
    transform_->started_ = true;
}

GameObject::~GameObject() {
    // Components are freed before the transform they may point at.
    components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    World& w = World::get();
    // Tested before anything is built, so a refusal leaves no half-made object in the World.
    if (parent != nullptr && !World::takesChildren(*parent)) {
        World::refuse("object '" + name + "' not created: its parent '" +
                      parent->gameObject()->name() + "' is being destroyed");
        return nullptr;
    }
    GameObject* go = w.adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
    if (parent != nullptr) {
        // With false, the local values stay as they are and are read relative to the parent.
        go->transform_->SetParent(parent, false);
    }
    return go;
}

void GameObject::attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // Owner and list entry are in place before registration, so code run from registerComponent
    // can already reach the object and find the component on it.
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    World::get().registerComponent(raw);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    World::get().refreshActive(this);
}

int GameObject::sceneHandle() const {
    const Transform* t = transform_.get();
    while (t->parent() != nullptr) {
        t = t->parent();
    }
    return t->gameObject()->scene_;
}

bool GameObject::persistent() const {
    return sceneHandle() == -1;
}

void GameObject::SendMessage(const std::string& name, const std::string& argument) {
    if (!activeInHierarchy_) {
        return;
    }
    // OnMessage may add or remove components, so the calls don't iterate over components_ itself.
    // A component destroyed by an earlier call reads as null and is skipped; one added meanwhile
    // doesn't get this message.
    std::vector<Handle<Component>> targets;
    for (auto& c : components_) {
        targets.emplace_back(c.get());
    }
    for (auto& h : targets) {
        if (Component* c = h.get()) {
            c->OnMessage(name, argument);
        }
    }
}

namespace {
// Whether `go` and its parents, upwards, carry the names of `path`'s parts from the last one
// back; when anchored, the first part must be a root.
bool EndsPath(const GameObject& go, std::string_view path, bool anchored) {
    // For "A/B", the first turn compares the object's name with "B", cuts the path to "A" and
    // moves to the parent; the second finds no slash and ends the walk. An empty part, as in
    // "A//B" or "A/", fails.
    const Transform* t = go.transform();
    while (true) {
        const auto slash = path.rfind('/');
        const std::string_view part =
            slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (t == nullptr || part.empty() || t->gameObject()->name() != part) {
            return false;
        }
        if (slash == std::string_view::npos) {
            return !anchored || t->parent() == nullptr;
        }
        path = path.substr(0, slash);
        t = t->parent();
    }
}
}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
    const bool anchored = nameOrPath.starts_with('/');
    if (anchored) {
        nameOrPath.remove_prefix(1);
    }
    if (nameOrPath.empty()) {
        return nullptr;
    }
    for (auto& o : World::get().objects) {
        // A destroy request alone doesn't hide an object: destroyRequested_ isn't tested here.
        if (o->activeInHierarchy_ && o->life()->alive && EndsPath(*o, nameOrPath, anchored)) {
            return o.get();
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (auto& o : World::get().objects) {
        if (o->activeInHierarchy_ && o->life()->alive && o->tag_ == tag) {
            return o.get();
        }
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (auto& o : World::get().objects) {
        if (o->activeInHierarchy_ && o->life()->alive && o->tag_ == tag) {
            out.push_back(o.get());
        }
    }
    return out;
}
