/*
 * Stores the capsule's dimensions, advancing the shape revision with each accepted value.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

void CapsuleCollider::setRadius(float r) {
    radius_ = std::max(r, 0.0f);
    ShapeChanged();
}

void CapsuleCollider::setHeight(float h) {
    height_ = std::max(h, 0.0f);
    ShapeChanged();
}

// An axis outside the range leaves both the direction and the shape revision as they were.
void CapsuleCollider::setDirection(int axis) {
    if (axis >= 0 && axis <= 2) {
        direction_ = axis;
        ShapeChanged();
    }
}

void CapsuleCollider::setCenter(const Vector3& c) {
    center_ = c;
    ShapeChanged();
}
