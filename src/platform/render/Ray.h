#pragma once

#include "platform/core/Vector3.h"

// A half-line in world space: an origin and a unit direction. A zero direction stays zero (the
// ray then has no direction and every point is its origin).
struct Ray {
    Vector3 origin = Vector3::zero();
    Vector3 direction = Vector3::forward();

    Ray() = default;
    Ray(const Vector3& origin_, const Vector3& direction_)
        : origin(origin_), direction(direction_.normalized()) {}

    // The point `distance` metres along the ray.
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};
