/*
 * Records where a moving object has been, using game time to expire points and distance to space
 * them.
 */
#include "platform/render/TrailRenderer.h"

#include <cstddef>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        return Vector3::zero();
    }
    return points_[static_cast<std::size_t>(index)].position;
}

void TrailRenderer::LateUpdate() {
    const float now = Time::time();
    std::erase_if(points_, [&](const Point& p) { return now - p.time > time_; });
    const Transform* t = transform();
    if (!emitting_ || t == nullptr) {
        return;
    }
    const Vector3 here = t->position();
    // The empty test has to come first, because back() on an empty vector is undefined; it also
    // lets the first point in at any distance.
    if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance_) {
        points_.push_back({here, now});
    }
}
