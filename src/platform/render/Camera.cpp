/*
 * Maps points between world space, viewport units and screen pixels, and builds the matrices for
 * the same view. The mappings meet in camera space, using the transform's pose and the view's half
 * height at a given depth: WorldToViewportPoint divides by that half height and ViewportToCamera
 * multiplies by it, so the two must change together. The screen versions add pixelRect, which is
 * worked out afresh from the Screen size on each call. LateUpdate stands apart from this and
 * measures velocity.
 */
#include "platform/render/Camera.h"

#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/os/Screen.h"
#include "platform/render/RenderRegistry.h"

Camera::Camera() {
    RenderRegistry::Track(*this);
}

void Camera::LateUpdate() {
    const Vector3 now = transform()->position();
    const float dt = Time::deltaTime();
    // The first call has no earlier position to compare with, and a zero dt cannot be divided by,
    // so both give zero. Moving 0.5 m in 0.02 s gives 25 m/s.
    velocity_ = measured_ && dt > 0.0f ? (now - lastPosition_) / dt : Vector3::zero();
    lastPosition_ = now;
    measured_ = true;
}

void Camera::setFieldOfView(float degrees) {
    // NaN would poison every mapping; keep the last good value.
    if (std::isnan(degrees)) {
        return;
    }
    // The limits keep the half angle between 0 and 90 degrees, so its tangent stays positive and
    // finite.
    fieldOfView_ = Mathf::Clamp(degrees, 0.00001f, 179.0f);
}

Rect Camera::pixelRect() const {
    const auto w = static_cast<float>(Screen::Width());
    const auto h = static_cast<float>(Screen::Height());
    // The edges are clamped, not the size, so a rect hanging off the screen is cut: x from -0.25
    // to 0.5 on 800 pixels gives 0 to 400.
    const float x0 = Mathf::Clamp01(rect_.xMin());
    const float x1 = Mathf::Clamp01(rect_.xMax());
    const float y0 = Mathf::Clamp01(rect_.yMin());
    const float y1 = Mathf::Clamp01(rect_.yMax());
    return Rect::MinMaxRect(x0 * w, y0 * h, x1 * w, y1 * h);
}

float Camera::aspect() const {
    if (aspect_ > 0.0f) {
        return aspect_;
    }
    const Rect r = pixelRect();
    return r.height > 0.0f && r.width > 0.0f ? r.width / r.height : 1.0f;
}

Vector3 Camera::position() const {
    const Transform* t = transform();
    return t != nullptr ? t->position() : Vector3::zero();
}

Quaternion Camera::rotation() const {
    const Transform* t = transform();
    return t != nullptr ? t->rotation() : Quaternion::identity();
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // The pose is undone in reverse: move the camera to the origin first, then turn.
    return Matrix4x4::Rotate(Quaternion::Inverse(rotation())) * Matrix4x4::Translate(-position());
}

Matrix4x4 Camera::projectionMatrix() const {
    const float a = aspect();
    if (orthographic_) {
        const float s = orthographicSize_;
        return Matrix4x4::Ortho(-s * a, s * a, -s, s, nearClipPlane_, farClipPlane_);
    }
    return Matrix4x4::Perspective(fieldOfView_, a, nearClipPlane_, farClipPlane_);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 p = Quaternion::Inverse(rotation()) * (world - position());
    const float a = aspect();
    float halfHeight = 0.0f;  // half the view height at the point's depth
    if (orthographic_) {
        halfHeight = orthographicSize_;
    } else {
        // With 90 degrees and z = 10 the half height is 10, so p.y = 5 lands at 0.75. Behind the
        // camera it is negative, which mirrors x and y through the centre.
        halfHeight = p.z * std::tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f);
    }
    // A point in the camera's own plane (or a degenerate orthographic size) has no image;
    // it is answered at the centre rather than at infinity.
    if (halfHeight == 0.0f) {
        return {0.5f, 0.5f, p.z};
    }
    const float ndcX = p.x / (halfHeight * a);
    const float ndcY = p.y / halfHeight;
    return {ndcX * 0.5f + 0.5f, ndcY * 0.5f + 0.5f, p.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    const Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    const Rect r = pixelRect();
    const float vx = r.width != 0.0f ? (screen.x - r.x) / r.width : 0.0f;
    const float vy = r.height != 0.0f ? (screen.y - r.y) / r.height : 0.0f;
    return {vx, vy, screen.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToCamera(const Vector3& viewport) const {
    const float ndcX = viewport.x * 2.0f - 1.0f;
    const float ndcY = viewport.y * 2.0f - 1.0f;
    const float halfHeight = orthographic_
                                 ? orthographicSize_
                                 : viewport.z * std::tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f);
    return {ndcX * halfHeight * aspect(), ndcY * halfHeight, viewport.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    return position() + rotation() * ViewportToCamera(viewport);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane_});
    if (orthographic_) {
        return {origin, rotation() * Vector3::forward()};
    }
    // Taken at depth 1 rather than at the near plane, so a near distance of 0 still gives a
    // direction.
    return {origin, rotation() * ViewportToCamera({viewport.x, viewport.y, 1.0f})};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

Camera* Camera::main() {
    for (Camera* c : RenderRegistry::Cameras()) {
        if (c->gameObject()->CompareTag("MainCamera")) {
            return c;
        }
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    return RenderRegistry::Cameras();
}
