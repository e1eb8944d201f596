/*
 * Gives each object its shared life record and turns destroy requests into entries of the World's
 * queues, without deleting anything itself. Requests for null or dead targets are dropped; the
 * rest go to delayedDestroys with a due time, or to pendingDestroys with destroyRequested_ set.
 */
#include "platform/engine/Object.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

Object::Object() : life_(std::make_shared<ObjectLife>()) {}

Object::~Object() {
    // Handles share the record, not the object, so they can still read it after this destructor.
    life_->alive = false;
}

void Object::Destroy(Object* object, float delaySeconds) {
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        Destroy(go, delaySeconds);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        Destroy(c, delaySeconds);
    }
}

void Object::Destroy(GameObject* object, float delaySeconds) {
    if (object == nullptr || !object->life_->alive) {
        return;
    }
    World& w = World::get();
    if (delaySeconds > 0.0f) {
        // The due time is on the scaled clock: a delay of 2.5 asked at 10 gives 12.5.
        // destroyRequested_ stays unset for now.
        w.delayedDestroys.push_back(
            {Handle<Object>(object), w.time + static_cast<double>(delaySeconds)});
        return;
    }
    object->destroyRequested_ = true;
    w.pendingDestroys.push_back({Handle<Object>(object), 0.0});
}

void Object::Destroy(Component* component, float delaySeconds) {
    // The Transform lives and dies with its object.
    if (component == nullptr || !component->life_->alive ||
        dynamic_cast<Transform*>(component) != nullptr) {
        return;
    }
    World& w = World::get();
    if (delaySeconds > 0.0f) {
        w.delayedDestroys.push_back(
            {Handle<Object>(component), w.time + static_cast<double>(delaySeconds)});
        return;
    }
    component->destroyRequested_ = true;
    w.pendingDestroys.push_back({Handle<Object>(component), 0.0});
}

void Object::DontDestroyOnLoad(GameObject* object) {
    if (object == nullptr) {
        return;
    }
    // Marking the root is enough, as sceneHandle() reads the root's value for every child.
    object->transform()->root()->gameObject()->scene_ = -1;
}
