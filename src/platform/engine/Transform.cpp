/*
 * Stores position, rotation and scale relative to the parent and works out world values on demand
 * by walking up the chain, so moving a parent needs no update below it. World setters convert back
 * to local values. A child's parent_ and its parent's children_ must agree: SetParent changes both
 * after its refusals, while the sibling methods only reorder the list.
 */
#include "platform/engine/Transform.h"

#include <algorithm>

#include "platform/core/Matrix4x4.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace {
// A scale of 0 can't be undone; giving 0 for that axis avoids the infinity or NaN of a division by
// zero.
float SafeDivide(float a, float b) {
    return b != 0.0f ? a / b : 0.0f;
}
}  // namespace

Transform::Transform() = default;

Vector3 Transform::position() const {
    return parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(const Vector3& p) {
    localPosition_ = parent_ != nullptr ? parent_->InverseTransformPoint(p) : p;
}

Quaternion Transform::rotation() const {
    return parent_ != nullptr ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(const Quaternion& q) {
    // Solves parent * local = q for local, hence the inverse on the left.
    localRotation_ = parent_ != nullptr ? Quaternion::Inverse(parent_->rotation()) * q : q;
}

Vector3 Transform::lossyScale() const {
    // Multiplies axis by axis and ignores rotation, so it is only approximate when a rotated child
    // sits under an unevenly scaled parent.
    return parent_ != nullptr ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    // Scale, then rotation, then offset: with scale 2, no rotation and position (5,0,0), the local
    // point (1,0,0) becomes (7,0,0).
    const Vector3 v = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
    return parent_ != nullptr ? parent_->TransformPoint(v) : v;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    // The steps of TransformPoint are undone in reverse, so the ancestors come first: 7 - 5 = 2,
    // and 2 / 2 = 1.
    const Vector3 inParent = parent_ != nullptr ? parent_->InverseTransformPoint(world) : world;
    const Vector3 v = Quaternion::Inverse(localRotation_) * (inParent - localPosition_);
    return {SafeDivide(v.x, localScale_.x), SafeDivide(v.y, localScale_.y),
            SafeDivide(v.z, localScale_.z)};
}

Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
    // Position and scale are left out, so the direction keeps its length.
    return Quaternion::Inverse(rotation()) * world;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    return parent_ != nullptr ? parent_->localToWorldMatrix() * local : local;
}

void Transform::Rotate(const Vector3& eulerDegrees, bool worldSpace) {
    const Quaternion q = Quaternion::Euler(eulerDegrees);
    if (worldSpace) {
        // A turn about world axes multiplies on the left; one about the object's own axes, below,
        // on the right.
        setRotation(q * rotation());
    } else {
        localRotation_ = localRotation_ * q;
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion q = Quaternion::AngleAxis(degrees, axis);
    // Turns the offset from the point: at (3,0,0), 180 degrees about the y axis through (1,0,0)
    // turns the offset (2,0,0) into (-2,0,0) and gives (-1,0,0).
    setPosition(point + q * (position() - point));
    setRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
    const Vector3 dir = worldTarget - position();
    // This is a squared length, so targets closer than 1e-6 give no usable direction and leave the
    // rotation alone.
    if (dir.sqrMagnitude() < 1e-12f) {
        return;
    }
    setRotation(Quaternion::LookRotation(dir, worldUp));
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_ != nullptr) {
        t = t->parent_;
    }
    return t;
}

bool Transform::IsChildOf(const Transform* other) const {
    // The walk starts at this transform, which therefore counts as its own child; SetParent needs
    // that to refuse a move under itself.
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == other) {
            return true;
        }
    }
    return false;
}

// Only unlinks the two sides; the scene handle and the active state are left to the caller.
void Transform::detachFromParent() {
    if (parent_ != nullptr) {
        std::erase(parent_->children_, this);
        parent_ = nullptr;
    }
}

bool Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) {
        return true;
    }
    GameObject* go = gameObject();
    // All refusals come before the first change, so a failed move leaves the hierarchy untouched.
    if (go->dying_) {
        World::refuse("'" + go->name() + "' keeps its parent: it is being destroyed");
        return false;
    }
    if (parent != nullptr && !World::takesChildren(*parent)) {
        World::refuse("'" + go->name() + "' not moved under '" + parent->gameObject()->name() +
                      "', which is being destroyed");
        return false;
    }
    if (parent != nullptr && parent->IsChildOf(this)) {
        World::refuse("'" + go->name() + "' not moved under '" + parent->gameObject()->name() +
                      "', which is itself or below it");
        return false;
    }
    // Read before the links change, since these values depend on the old parent.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    // A root keeps its own scene; an object leaving a parent takes its old root's scene.
    if (parent_ != nullptr) {
        // Must come before the detach, after which sceneHandle() would stop at this object and
        // return its own old value.
        go->scene_ = go->sceneHandle();
    }
    detachFromParent();
    if (parent != nullptr) {
        parent_ = parent;
        parent->children_.push_back(this);
    }
    if (worldPositionStays) {
        setPosition(worldPos);
        setRotation(worldRot);
        // World scale 6 under a parent of scale 2 gives a local scale of 3; a parent axis of 0
        // gives 0.
        const Vector3 ps = parent_ != nullptr ? parent_->lossyScale() : Vector3::one();
        localScale_ = {SafeDivide(worldScale.x, ps.x), SafeDivide(worldScale.y, ps.y),
                       SafeDivide(worldScale.z, ps.z)};
    }
    // Comes after the relinking, so the refresh sees the new parent.
    World::get().refreshActive(go);
    return true;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= static_cast<int>(children_.size())) {
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (parent_ == nullptr) {
        return 0;
    }
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_ == nullptr) {
        return;
    }
    auto& s = parent_->children_;
    std::erase(s, this);
    // The size is taken after the erase, so the largest index means the end: in A, B, C, moving A
    // to 2 gives B, C, A, and an index of 5 does the same.
    const int clamped = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + clamped, this);
}

void Transform::SetAsLastSibling() {
    if (parent_ != nullptr) {
        SetSiblingIndex(static_cast<int>(parent_->children_.size()));
    }
}

Transform* Transform::Find(std::string_view nameOrPath) const {
    if (nameOrPath.empty()) {
        return nullptr;
    }
    const auto slash = nameOrPath.find('/');
    const std::string_view head = nameOrPath.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject()->name() == head) {
            if (slash == std::string_view::npos) {
                return child;
            }
            // A dead end moves on to the next child of that name, so "A/B" is found even if only
            // the second "A" has a "B". Inactive children count, unlike in GameObject::Find.
            if (Transform* found = child->Find(nameOrPath.substr(slash + 1))) {
                return found;
            }
        }
    }
    return nullptr;
}
