#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

// An object of the scene: name, tag, active flag, a Transform and components. The engine
// owns every GameObject; code keeps raw pointers only within a frame and Handle<GameObject>
// across frames.
class GameObject : public Object {
  public:
    // Creates an object in the scene being built or, outside a build, in the active scene;
    // under `parent` when given. Null (and a line in the platform log) when `parent` is being
    // destroyed.
    static GameObject* Create(std::string name, Transform* parent = nullptr);

    ~GameObject() override;

    Transform* transform() const { return transform_.get(); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    // Drawing layer 0..31 (0 by default): a camera draws the object only when the layer's bit
    // is in its culling mask. Values outside the range are ignored.
    int layer() const { return layer_; }
    void setLayer(int layer) {
        if (layer >= 0 && layer < kLayerCount) {
            layer_ = layer;
        }
    }
    static constexpr int kLayerCount = 32;

    bool activeSelf() const { return activeSelf_; }
    // Own flag and every parent's.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Handle of the scene the object (its root) belongs to; -1 for persistent objects.
    int sceneHandle() const;
    bool persistent() const;

    // Adds a component at once: Awake runs inside the call when the object is active (inside
    // a scene or template build, when the build ends), Start at the start of the next frame.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        attach(std::move(owned));
        return raw;
    }

    // First component of type T (Transform included), or null.
    template <class T>
    T* GetComponent() const {
        if constexpr (std::is_base_of_v<T, Transform>) {
            if (auto* t = dynamic_cast<T*>(transform_.get())) {
                return t;
            }
        }
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                out.push_back(t);
            }
        }
        return out;
    }
    // Depth-first over this object and its descendants; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls OnMessage(name, argument) on every component of this object.
    void SendMessage(const std::string& name, const std::string& argument = {});

    // The first active object, in creation order, with this name or at the end of a path
    // "A/B/C": a chain of parent and children at any depth ("/A/B/C": one that starts at a
    // root). Only active objects are found; null when none.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  private:
    friend class World;
    friend class Transform;
    friend class Object;
    explicit GameObject(std::string name);
    void attach(std::unique_ptr<Component> component);

    std::unique_ptr<Transform> transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    int scene_ = 0;       // own scene handle; children follow their root
    bool dying_ = false;  // its destruction has begun: OnDestroy callbacks are running
};

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) {
        return nullptr;
    }
    if (T* own = GetComponent<T>()) {
        return own;
    }
    for (Transform* child : transform_->children()) {
        if (T* found = child->gameObject()->GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) {
        return out;
    }
    for (T* own : GetComponents<T>()) {
        out.push_back(own);
    }
    for (Transform* child : transform_->children()) {
        for (T* found : child->gameObject()->GetComponentsInChildren<T>(includeInactive)) {
            out.push_back(found);
        }
    }
    return out;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_ != nullptr ? gameObject_->GetComponent<T>() : nullptr;
}
