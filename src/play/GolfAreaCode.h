#pragma once

namespace _GolfLib {

// Surface codes of the ground under a point (GolfArea::m_Area). The terrain queries produce
// the surfaces, out-of-bounds and gateball codes below; the putting, hole-in, approach,
// bridge and mini-game results (30 to 41, 50 to 52, 60, 100 to 104, 1000) are numbers their
// own rules keep in the same field.
enum class _GOLF_AREA : int {
    NO = 0,
    GREEN = 1,
    FAIR = 2,
    ROUGH = 3,
    BUNKER1 = 4,
    BUNKER2 = 5,
    ROAD = 6,
    WATER = 7,
    HOLECUP = 8,
    HAZARD = 9,
    APRON = 10,
    OB = 20,
    OB_ROAD = 21,
    OB_BUNKER = 22,
    OB_STONE = 23,
    OB_WATER = 24,
    OB_HAZARD = 25,
    OB_OUT = 26,
    GB_GREEN = 200,
    GB_LINE1 = 201,
    GB_LINE2 = 202,  // named for the line material; the queries report GB_LINE1 for it
    GB_OUT1 = 203,
    GB_OUT2 = 204,
    MINI_GAME_SCORE = 1000,
};

}  // namespace _GolfLib
