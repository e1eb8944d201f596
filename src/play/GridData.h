#pragma once

#include <array>

#include "platform/core/Vector3.h"

namespace _GolfLib {

// One row of the green-reading grid: its six terrain samples, left to right, each 0.048 m
// (the ball's radius) above the ground.
struct GridData {
    static constexpr int kPosCount = 6;

    std::array<Vector3, kPosCount> m_Pos = {};
};

}  // namespace _GolfLib
