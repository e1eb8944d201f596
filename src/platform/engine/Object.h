#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Handle.h"

class GameObject;
class Component;

// Base of every engine object: a name, an instance id and the life record handles share.
class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    std::int64_t instanceId() const { return instanceId_; }
    std::shared_ptr<const ObjectLife> life() const { return life_; }
    // True between a destroy request and the end of that frame.
    bool destroyRequested() const { return destroyRequested_; }

    // Destroys a GameObject (with its children) or a single component at the end of this
    // frame, or `delaySeconds` of scaled time later. Null is ignored.
    static void Destroy(Object* object, float delaySeconds = 0.0f);
    static void Destroy(GameObject* object, float delaySeconds = 0.0f);
    static void Destroy(Component* component, float delaySeconds = 0.0f);
    // Keeps a root object (and its children) through scene loads in place of the current
    // ones. A child is promoted with its root.
    static void DontDestroyOnLoad(GameObject* object);

  protected:
    std::string name_;

  private:
    friend class World;
    std::int64_t instanceId_ = 0;
    std::shared_ptr<ObjectLife> life_;
    bool destroyRequested_ = false;
};

template <class T>
template <class U>
Handle<T>::Handle(U* object) {
    if (object != nullptr) {
        object_ = object;
        life_ = static_cast<const Object*>(object)->life();
    }
}
