#pragma once

#include <string>
#include <vector>

#include "platform/core/Vector3.h"
#include "platform/physics/ContactPoint.h"

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// What OnCollisionEnter, OnCollisionStay and OnCollisionExit receive: the other side of the
// contact. The pointers are valid during the callback (the objects live at least until the
// end of the frame). An exit carries no contact points.
struct Collision {
    Collider* collider = nullptr;      // the other collider
    Rigidbody* rigidbody = nullptr;    // its body, or null for a static collider
    GameObject* gameObject = nullptr;  // the other collider's object
    Transform* transform = nullptr;    // its transform
    std::vector<ContactPoint> contacts;
    Vector3 relativeVelocity = Vector3::zero();  // m/s, this body's velocity minus the other's
    Vector3 impulse = Vector3::zero();           // N s the solver applied on this side this step

    // The other object's name and tag (empty when it is gone).
    const std::string& name() const;
    const std::string& tag() const;
};
