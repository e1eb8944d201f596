#pragma once

#include "platform/core/Vector3.h"

class Collider;

// One point of a contact, as the receiving side sees it.
struct ContactPoint {
    Vector3 point = Vector3::zero();   // world, m: midway between the two surfaces
    Vector3 normal = Vector3::up();    // unit, from the other collider towards this one
    float separation = 0.0f;           // m; negative while the surfaces overlap
    Collider* thisCollider = nullptr;  // valid during the callback
    Collider* otherCollider = nullptr;
};
