#pragma once

#include "platform/core/Vector3.h"
#include "platform/physics/Collider.h"

// A capsule around `center`: a cylinder with a half sphere on each end, `height` (m, end to
// end, caps included; never less than 2 x radius) along local axis `direction` (0 x, 1 y,
// 2 z).
class CapsuleCollider : public Collider {
  public:
    ColliderShape shapeType() const override { return ColliderShape::Capsule; }

    float radius() const { return radius_; }
    void setRadius(float r);
    float height() const { return height_; }
    void setHeight(float h);
    int direction() const { return direction_; }
    // Values outside 0..2 are ignored.
    void setDirection(int axis);
    Vector3 center() const { return center_; }
    void setCenter(const Vector3& c);

  private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
    Vector3 center_ = Vector3::zero();
};
