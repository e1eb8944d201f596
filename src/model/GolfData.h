#pragma once

#include <array>

#include "platform/core/Vector3.h"

namespace _GolfLib {

// A small general holder of three values of each kind; kept for course tools, nothing in play
// reads it.
struct GolfData {
    std::array<bool, 3> m_Ret = {false, false, false};
    std::array<int, 3> m_Num = {0, 0, 0};
    std::array<float, 3> m_Float = {0.0f, 0.0f, 0.0f};
    std::array<Vector3, 3> m_Pos = {};
};

}  // namespace _GolfLib
