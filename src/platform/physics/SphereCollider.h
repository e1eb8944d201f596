#pragma once

#include "platform/core/Vector3.h"
#include "platform/physics/Collider.h"

// A sphere of `radius` (m, scaled by the largest axis of the lossy scale) around `center`
// (local).
class SphereCollider : public Collider {
  public:
    ColliderShape shapeType() const override { return ColliderShape::Sphere; }

    float radius() const { return radius_; }
    // Negative values are taken as 0.
    void setRadius(float r);
    Vector3 center() const { return center_; }
    void setCenter(const Vector3& c);

  private:
    float radius_ = 0.5f;
    Vector3 center_ = Vector3::zero();
};
