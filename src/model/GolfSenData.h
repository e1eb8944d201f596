#pragma once

#include <atomic>

namespace _GolfLib {

// The motion record shared with the sensor worker thread; the swing-capture work fills in the
// motion ring and the rest of its fields. Values both threads touch are atomics.
struct GolfSenData {
    static constexpr int kMoveDataCount = 10000;  // samples in the motion ring, 50 s at 200/s

    std::atomic<int> m_ShotCount{0};    // swing counter, raised at each arming
    std::atomic<int> m_Ready_State{0};  // 0 not armed, 1 armed, 2 address taken
    float m_Cam_KeyRot = 0.0f;          // degrees, camera turn asked by the gateball screens
};

}  // namespace _GolfLib
