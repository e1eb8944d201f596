#pragma once

namespace _GolfLib {

// Fixed sizes and dimensions of the game model.
struct GolfDef {
    static constexpr int USER_MAX = 10;  // player slots
    // Player counts a setup screen offers.
    static constexpr int USER_CNT02 = 2;
    static constexpr int USER_CNT04 = 4;
    static constexpr int USER_CNT06 = 6;
    static constexpr int USER_CNT08 = 8;
    static constexpr int USER_CNT10 = 10;
    static constexpr int TEAM_MAX = 2;
    static constexpr int HOLE_MAX = 18;  // entries of every per-hole table
    // Hole counts a course setup offers.
    static constexpr int HOLE_CNT03 = 3;
    static constexpr int HOLE_CNT06 = 6;
    static constexpr int HOLE_CNT09 = 9;
    static constexpr int HOLE_CNT12 = 12;
    static constexpr int HOLE_CNT15 = 15;
    static constexpr int HOLE_CNT18 = 18;
    static constexpr int HOLE_CUP_MAX = 10;
    static constexpr int HOLE_GUIDE_MAX = 10;
    static constexpr float BALL_RADIUS = 0.048f;   // m, golf ball
    static constexpr float BALL_RADIUS2 = 0.035f;  // m, gateball ball
    static constexpr float TEE_HEIGHT = 0.06f;     // m
    static constexpr float TEE_HEIGHTEX = 0.217f;  // m
};

}  // namespace _GolfLib
