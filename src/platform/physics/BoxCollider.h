#pragma once

#include "platform/core/Vector3.h"
#include "platform/physics/Collider.h"

// An axis-aligned box (in the object's frame) of full `size` (local) around `center`.
class BoxCollider : public Collider {
  public:
    ColliderShape shapeType() const override { return ColliderShape::Box; }

    Vector3 size() const { return size_; }
    // Negative components are taken as 0.
    void setSize(const Vector3& s);
    Vector3 center() const { return center_; }
    void setCenter(const Vector3& c);

  private:
    Vector3 size_ = Vector3::one();
    Vector3 center_ = Vector3::zero();
};
