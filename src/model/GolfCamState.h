#pragma once

namespace _GolfLib {

// Step of the play camera's follow sequence (GolfObjectMgr::m_Cam_State).
enum class _GOLF_CAM_STATE : int {
    STEP1_DELAY = 0,
    STEP1_MOVE_BALL = 1,
    STEP1_STOP_BALL = 2,
    STEP2_MOVE_BALL = 100,
    STEP2_STOP_BALL = 101,
    STEP2_STOP_HOLE = 102,
    STEP3_MOVE_BALL = 200,
    STEP3_MOVE_HOLE = 201,
    STEP3_STOP_BALL = 202,
    STEP3_STOP_HOLE = 203,
    STEP3_FIXED = 204,
};

}  // namespace _GolfLib
