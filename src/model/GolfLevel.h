#pragma once

namespace _GolfLib {

// Skill level of a player (GolfUser::m_Level); MAX is the count.
enum class _GOLF_LEVEL : int {
    LOW = 0,
    AMA = 1,
    PRO = 2,
    MAX = 3,
};

}  // namespace _GolfLib
