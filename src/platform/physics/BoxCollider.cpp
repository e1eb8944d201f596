/*
 * Stores the box's size and centre, advancing the shape revision on every set, even to an equal
 * value.
 */
#include "platform/physics/BoxCollider.h"

#include <algorithm>

void BoxCollider::setSize(const Vector3& s) {
    size_ = Vector3::Max(s, Vector3::zero());
    ShapeChanged();
}

void BoxCollider::setCenter(const Vector3& c) {
    center_ = c;
    ShapeChanged();
}
