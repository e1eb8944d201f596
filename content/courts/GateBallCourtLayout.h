#pragma once

#include "platform/core/Vector3.h"

// Where things stand on the two gateball courts, the official court layout mirrored into
// this frame (x right, z forward, court centred on the origin, long side along x). Gate 1 is
// crossed towards -z, gate 2 towards +x, gate 3 towards -x; the start area lies outside the
// court line behind gate 1, and its centre is the start point (the WHITE tee).
struct GateBallCourtLayout {
    float halfX = 10.0f;  // m, court line
    float halfZ = 7.5f;
    Vector3 gate1 = Vector3::zero();
    Vector3 gate2 = Vector3::zero();
    Vector3 gate3 = Vector3::zero();
    Vector3 pole = Vector3::zero();
    Vector3 startMin = Vector3::zero();  // start area corners on the ground
    Vector3 startMax = Vector3::zero();

    Vector3 startPoint() const { return (startMin + startMax) * 0.5f; }

    static constexpr float kGateWidth = 0.22f;      // m between the posts
    static constexpr float kLineWidth = 0.05f;      // m, court and outer lines
    static constexpr float kOuterLine = 1.0f;       // m from the court line to the outer line
    static constexpr float kTerrainMargin = 15.0f;  // m of ground beyond the court line

    // Court type 0: 20 x 15 m; any other type: 25 x 20 m.
    static const GateBallCourtLayout& ForCourtType(int courtType);
};
