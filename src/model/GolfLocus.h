#pragma once

#include "platform/core/Vector3.h"

namespace _GolfLib {

// One sampled point of a long-drive flight trace.
struct GolfLocus {
    int m_Slot = 0;           // not set
    float m_Times = 0.0f;     // not set
    Vector3 m_Pos = {};       // ball position
    Vector3 m_LineTop = {};   // plot point of the top view: x sideways, y forward, z 0
    Vector3 m_LineSide = {};  // plot point of the side view: x forward, y height, z 0
};

}  // namespace _GolfLib
