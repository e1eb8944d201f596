#pragma once

#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"

// Pushes the Rigidbody on the same object every fixed step while enabled: `force` and
// `torque` in world axes, `relativeForce` and `relativeTorque` in the object's axes (N, N m).
class ConstantForce : public Component {
  public:
    ~ConstantForce() override;

    Vector3 force() const { return force_; }
    void setForce(const Vector3& f) { force_ = f; }
    Vector3 relativeForce() const { return relativeForce_; }
    void setRelativeForce(const Vector3& f) { relativeForce_ = f; }
    Vector3 torque() const { return torque_; }
    void setTorque(const Vector3& t) { torque_ = t; }
    Vector3 relativeTorque() const { return relativeTorque_; }
    void setRelativeTorque(const Vector3& t) { relativeTorque_ = t; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    Vector3 force_ = Vector3::zero();
    Vector3 relativeForce_ = Vector3::zero();
    Vector3 torque_ = Vector3::zero();
    Vector3 relativeTorque_ = Vector3::zero();
};
