#pragma once

#include "platform/core/Vector3.h"

namespace _GolfLib {

// One finished practice shot. Distances are metres on the ground plane; the producer fills
// the whole record before adding it to GolfTempMgr.
struct GolfTempData01 {
    int m_Club = 0;                     // _GOLF_CLUB
    Vector3 m_Shot_Pos = {};            // where the shot was played from
    float m_Shot_DistHole = 0.0f;       // shot position to the cup reference point
    float m_Shot_AngleUp = 0.0f;        // launch angle, degrees
    float m_Shot_AngleSide = 0.0f;      // side angle, degrees
    float m_Shot_HoleCupHeight = 0.0f;  // m, cup reference above the shot position + 0.048
    float m_Shot_SpeedBall = 0.0f;
    float m_Shot_SpeedClub = 0.0f;
    float m_Shot_SpinBack = 0.0f;
    float m_Shot_SpinSide = 0.0f;
    float m_ShotEx_SpeedBall = 0.0f;  // display-model speeds
    float m_ShotEx_SpeedClub = 0.0f;
    Vector3 m_Stop_Pos = {};           // rest position (the cup reference point when holed)
    float m_Stop_DistMove = 0.0f;      // travelled
    float m_Stop_DistRemain = 0.0f;    // left to the cup, 0 when holed
    float m_Stop_DistRemainEx = 0.0f;  // travelled minus the shot's distance to the cup
    float m_Stop_Carry = 0.0f;
    bool m_Tempo_Check = false;  // the tempo values are valid
    float m_Tempo_Ratio = 0.0f;  // back-swing time over down-swing time
    float m_Tempo_TimeBack = 0.0f;
    float m_Tempo_TimeDown = 0.0f;
};

}  // namespace _GolfLib
