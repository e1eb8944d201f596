#pragma once

namespace _GolfLib {

// Flight phase of a golf ball (GolfBall::m_StateMove).
enum class _BALL_STATE_MOVE : int {
    NO = 0,
    FLY = 10,
    BOUND = 11,
    ROLL = 12,
};

}  // namespace _GolfLib
