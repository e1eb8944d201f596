/*
 * Keeps a line's points behind index checks and converts them to world space on request.
 */
#include "platform/render/LineRenderer.h"

#include <cstddef>

#include "platform/engine/Transform.h"

// Existing points keep their values: going from 2 to 4 appends two zero points.
void LineRenderer::setPositionCount(int count) {
    if (count >= 0) {
        positions_.resize(static_cast<std::size_t>(count), Vector3::zero());
    }
}

void LineRenderer::SetPosition(int index, const Vector3& p) {
    if (index >= 0 && index < positionCount()) {
        positions_[static_cast<std::size_t>(index)] = p;
    }
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        return Vector3::zero();
    }
    return positions_[static_cast<std::size_t>(index)];
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    const Transform* t = transform();
    // Without a transform there is nothing to convert by, so the points are returned as stored.
    if (useWorldSpace_ || t == nullptr) {
        return positions_;
    }
    std::vector<Vector3> out;
    out.reserve(positions_.size());
    for (const auto& p : positions_) {
        out.push_back(t->TransformPoint(p));
    }
    return out;
}
