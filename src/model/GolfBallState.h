#pragma once

namespace _GolfLib {

// State of a player's ball (GolfBall::m_State); it drives the play components and the HUD.
enum class _BALL_STATE : int {
    NO = 0,
    READY = 10,  // waiting for the shot
    MOVE = 11,   // launched and moving
    STOP = 12,   // at rest; the stop phase runs
};

}  // namespace _GolfLib
