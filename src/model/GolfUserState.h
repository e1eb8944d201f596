#pragma once

namespace _GolfLib {

// A player's place in the current hole or game (GolfUser::m_State).
enum class _USER_STATE : int {
    NO = 0,     // not yet in play, or cleared by a game start
    PLAY = 10,  // chosen by the turn order
    HALT = 11,
    HOLD = 12,
    HOLEIN = 20,  // holed out on this hole
    GIVEUP = 21,
};

}  // namespace _GolfLib
