/*
 * Puts one slot into its state for the start of a match. The same ball position goes into the
 * move, shot and tee-shot records, so a later step finds the same spot whichever it reads. The
 * slot's m_GateBall_Start and m_GateBall_Finish are not set here.
 */
#include "gateball/GateBallMatchStart.h"

#include "model/GolfBall.h"
#include "model/GolfBallStateMove.h"
#include "model/GolfClub.h"
#include "model/GolfLevel.h"
#include "model/GolfTee.h"
#include "model/GolfUser.h"
#include "model/GolfUserState.h"

void GateBall_StartSlot(_GolfLib::GolfUser& user, const Vector3& tee, const Vector3& ball) {
    using namespace _GolfLib;
    user.HoleShot_Count = 0;
    user.HoleShot_Score = 0;
    user.m_State = static_cast<int>(_USER_STATE::NO);
    user.Tee_Type = static_cast<int>(_GOLF_TEE::WHITE);
    user.Tee_Pos = tee;
    user.m_Level = static_cast<int>(_GOLF_LEVEL::PRO);
    GolfBall& b = user.GetBallData();
    b.m_PutPract_ShotPos = ball;
    b.SetClub(static_cast<int>(_GOLF_CLUB::PUTTER));
    b.Move_SetData(static_cast<int>(_BALL_STATE_MOVE::NO), ball, 0.0f);
    b.Shot_SetArea(0);
    b.Shot_SetPos(ball);
    b.Shot_SetTime(0.0f);
    b.TeeShot_SetArea(0);
    b.TeeShot_SetPos(ball);
    b.Stop_Clear();
    b.StopEvent_Clear();
    user.m_GateBall_SparkUse = false;
    // -1 names no ball; the launch accepts only numbers from 0 up to the slot limit.
    user.m_GateBall_SparkNum = -1;
    user.m_GateBall_OutLine1 = false;
    user.m_GateBall_OutLine2 = false;
    user.m_GateBall_HitBonus = 0;
}
