/*
 * Stores a sphere's radius and centre, reporting every set as a shape change.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>

void SphereCollider::setRadius(float r) {
    radius_ = std::max(r, 0.0f);
    ShapeChanged();
}

void SphereCollider::setCenter(const Vector3& c) {
    center_ = c;
    ShapeChanged();
}
