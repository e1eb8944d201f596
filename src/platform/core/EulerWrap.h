#pragma once

#include "platform/core/Vector3.h"

// One-step wrap of an Euler triple (degrees) towards -180..180: each component above 180 has 360
// subtracted, then each component below -180 has 360 added. Applied once, never repeated, so
// (190, -190, 600) becomes (-170, 170, 240); callers rely on that for angles already in 0..360.
constexpr float WrapAngle180Once(float degrees) {
    if (degrees > 180.0f) {
        degrees -= 360.0f;
    }
    if (degrees < -180.0f) {
        degrees += 360.0f;
    }
    return degrees;
}

constexpr Vector3 WrapAngles180Once(const Vector3& e) {
    return {WrapAngle180Once(e.x), WrapAngle180Once(e.y), WrapAngle180Once(e.z)};
}
