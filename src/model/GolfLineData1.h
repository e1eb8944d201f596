#pragma once

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace _GolfLib {

// One point of the swing line: a club direction with its orientation.
struct GolfLineData1 {
    float m_Angle1 = 0.0f;    // degrees
    float m_ArmSpace = 1.0f;  // arm space factor
    Vector3 m_Pos1 = {};      // club direction
    Quaternion m_Quaternion1 = Quaternion::identity();
};

}  // namespace _GolfLib
