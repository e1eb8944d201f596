/*
 * Reads motion samples from the shared ring by slot and turns them into angles and speeds for the
 * swing measures. Sample is the gate: a null answer means that the slot holds nothing usable for
 * the current shot. SwingClub_FaceWindow walks the ring through Sample and converts what it finds
 * with EulerSinceAddress, while SpeedBallEx_Club works from a ball speed that must already be set.
 */
#include <cmath>

#include "model/GolfQuatData.h"
#include "model/GolfSenData.h"
#include "model/GolfUser.h"
#include "platform/core/EulerWrap.h"
#include "platform/core/Random.h"
#include "services/GolfUtil.h"
#include "swing/BT_Result.h"

// The shared measures and putter forms the driver forms build on, until the pipeline's own
// definitions replace this file.

using _GolfLib::GolfQuatData;
using _GolfLib::GolfSenData;

const GolfQuatData* BT_Result::Sample(int slot) const {
    const GolfQuatData* s = m_SenData->Move_GetData(GolfSenData::Move_GetRangeSlot(slot));
    // The ring can still hold samples of an earlier shot, so the shot number has to match too;
    // callers must be ready for null.
    if (s == nullptr || s->m_ShotState == -1 || s->m_ShotNum != m_SenData->m_ShotCount) {
        return nullptr;
    }
    return s;
}

float BT_Result::LineAngleOf(const GolfQuatData& s) {
    // Heights are dropped on both sides, so only the horizontal direction of the move from
    // previous to next position counts.
    const Vector3 a = Vector3{s.m_Ready_Pos.x, 0.0f, s.m_Ready_Pos.z}.normalized();
    const Vector3 b =
        Vector3{s.m_Next_Pos.x - s.m_Prev_Pos.x, 0.0f, s.m_Next_Pos.z - s.m_Prev_Pos.z}
            .normalized();
    return Vector3::Angle(a, b);
}

float BT_Result::LineAngleTopOf(const GolfQuatData& s) {
    const float dx = s.m_Next_PosEx.x - s.m_Prev_PosEx.x;
    const float dy = s.m_Next_PosEx.y - s.m_Prev_PosEx.y;
    const float theta = Vector3::Angle({dx, dy, 0.0f}, Vector3::left());
    // The sign is taken from dy, because the angle to left alone does not tell an upward step from
    // a downward one.
    return dy > 0.0f ? -theta : theta;
}

Vector3 BT_Result::EulerSinceAddress(const GolfQuatData& s) {
    return WrapAngles180Once(s.m_ReadyInfo_Quaternion.eulerAngles());
}

bool BT_Result::SwingClub_FaceWindow(int s, float theta, float& r0, float& r1, float& r2) const {
    const GolfQuatData* k = Sample(s);
    if (k == nullptr) {
        return false;
    }
    // Walks up to ten slots one way and answers the first sample turned more than theta from k
    // about y, or else the furthest one present. Gaps are skipped; with no neighbour at all it
    // answers k, so that edge equals r1.
    const auto edge = [&](int dir) {
        const GolfQuatData* last = k;
        for (int i = 1; i <= 10; ++i) {
            const GolfQuatData* x = Sample(s + dir * i);
            if (x == nullptr) {
                continue;
            }
            last = x;
            if (std::fabs(_GolfLib::GolfUtil::Angle_AxisMove(k->m_Next_PitchYawRoll,
                                                             x->m_Next_PitchYawRoll)
                              .y) > theta) {
                break;
            }
        }
        return last;
    };
    r0 = -EulerSinceAddress(*edge(-1)).z;
    r1 = -EulerSinceAddress(*k).z;
    r2 = -EulerSinceAddress(*edge(1)).z;
    return true;
}

float BT_Result::AngleSide_LevelFactor(int level) {
    return level == 0 ? 0.4f : (level == 1 ? 0.6f : 0.8f);
}

void BT_Result::SpeedBallEx_Club(GolfUser& user) {
    const _GolfLib::GolfBall& ball = user.m_BallData;
    float lo = 1.01f;
    float hi = 1.05f;
    if (ball.ClubType_Driver()) {
        lo = 1.45f, hi = 1.49f;
    } else if (ball.ClubType_Wood()) {
        lo = 1.36f, hi = 1.40f;
    } else if (ball.ClubType_Iron()) {
        lo = 1.30f, hi = 1.34f;
    }
    // A ball speed of 58 with a drawn driver ratio of 1.45 gives 40, and 42 after the factor 1.05.
    m_SpeedEx_Club = m_SpeedEx_Ball / m_Random.Range(lo, hi) * 1.05f;
}

void BT_Result::SwingTempo_TableDataClear() {
    m_SwingTempo_TableData.fill(0);
    m_SwingTempo_TableSlot = 0;
}

void BT_Result::SearchImpact1_Putter_HitYes(GolfUser&) {}
void BT_Result::SearchImpact1_Putter_HitNo(GolfUser&) {}
void BT_Result::SwingPath_PutterHitYes2(GolfUser&) {}
void BT_Result::SwingPath_PutterHitNo2(GolfUser&) {}
void BT_Result::SpeedAngle_Putter_HitYes1(GolfUser&) {}
void BT_Result::SpeedAngle_Putter_HitNo2(GolfUser&) {}
void BT_Result::SwingClub_PutterHitYes1(GolfUser&) {}
void BT_Result::SwingClub_PutterHitNo2(GolfUser&) {}
