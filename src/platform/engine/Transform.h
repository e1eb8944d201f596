#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"

struct Matrix4x4;

// Position, rotation and scale of a GameObject, local to its parent, with ordered children.
// World values are derived from the parent chain each time they are read.
class Transform : public Component {
  public:
    Transform();

    Vector3 localPosition() const { return localPosition_; }
    void setLocalPosition(const Vector3& p) { localPosition_ = p; }
    Quaternion localRotation() const { return localRotation_; }
    void setLocalRotation(const Quaternion& q) { localRotation_ = q; }
    Vector3 localScale() const { return localScale_; }
    void setLocalScale(const Vector3& s) { localScale_ = s; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(const Vector3& e) { localRotation_ = Quaternion::Euler(e); }

    Vector3 position() const;
    void setPosition(const Vector3& p);
    Quaternion rotation() const;
    void setRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(const Vector3& e) { setRotation(Quaternion::Euler(e)); }
    // Product of the scales up the chain (exact without rotated, non-uniform parents).
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const;
    Matrix4x4 localToWorldMatrix() const;

    void Translate(const Vector3& worldDelta) { setPosition(position() + worldDelta); }
    // Rotates by Euler angles in degrees, in local space (the default) or world space.
    void Rotate(const Vector3& eulerDegrees, bool worldSpace = false);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& worldTarget, const Vector3& worldUp = Vector3::up());

    Transform* parent() const { return parent_; }
    Transform* root();
    // Re-parents (null: to the scene root). With `worldPositionStays` the world pose is kept.
    // Refused (false, and a line in the platform log) for a parent that is this transform or
    // one of its descendants, and while this object or the parent is being destroyed.
    bool SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    // The child at `index`, or null when out of range.
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // A child by name, or a path "A/B/C" from here; inactive children are found too.
    Transform* Find(std::string_view nameOrPath) const;
    bool IsChildOf(const Transform* other) const;
    const std::vector<Transform*>& children() const { return children_; }

  private:
    friend class GameObject;
    friend class World;
    void detachFromParent();

    Vector3 localPosition_ = Vector3::zero();
    Quaternion localRotation_ = Quaternion::identity();
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};
