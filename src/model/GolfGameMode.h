#pragma once

namespace _GolfLib {

// Game mode: golf modes below 200, gateball modes from 201.
enum class _GAME_MODE : int {
    NO = 0,
    GAME_STROKE = 1,
    GAME_LONG = 2,
    PUTTING_PRACTICE = 31,
    STROKE_PUTTING = 41,
    STROKE_APPROACH = 42,
    MINI_BOAT1 = 100,
    MINI_ARCHERY1 = 101,
    MINI_PUTSHORT = 102,
    MINI_PUTLONG = 103,
    GATEBALL_PRACTICE1 = 201,
    GATEBALL_COURT1 = 211,
    GATEBALL_COURT2 = 212,  // court match against the computer
};

}  // namespace _GolfLib
