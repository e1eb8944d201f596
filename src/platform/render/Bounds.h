#pragma once

#include "platform/core/Vector3.h"

// An axis-aligned box: centre and full size along each axis (metres).
struct Bounds {
    Vector3 center = Vector3::zero();
    Vector3 size = Vector3::zero();

    constexpr Bounds() = default;
    constexpr Bounds(const Vector3& center_, const Vector3& size_) : center(center_), size(size_) {}

    constexpr bool operator==(const Bounds& o) const = default;

    // Half the size.
    constexpr Vector3 extents() const { return size * 0.5f; }
    constexpr Vector3 min() const { return center - extents(); }
    constexpr Vector3 max() const { return center + extents(); }

    constexpr void SetMinMax(const Vector3& lo, const Vector3& hi) {
        center = (lo + hi) * 0.5f;
        size = hi - lo;
    }
    // Inside or on a face.
    constexpr bool Contains(const Vector3& point) const {
        const Vector3 lo = min();
        const Vector3 hi = max();
        return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y &&
               point.z >= lo.z && point.z <= hi.z;
    }
};
