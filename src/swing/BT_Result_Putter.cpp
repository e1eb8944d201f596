/*
 * Finds the key slots of a putt in the sample ring and derives speed, side angle, path, face
 * rotation and tempo from the samples around them. The searches store their slots in m_SenData,
 * where the measures read them, so the searches run first, and SearchSpeed_Putter before the
 * impact search that scans around its result. The HitYes measures centre on m_HitNum_Impact1, the
 * HitNo measures on m_HitNum_Angle. The side angle has to be ready before the face rotation, and
 * m_Speed_Angle before the ball speeds.
 */
#include <algorithm>
#include <cmath>

#include "model/GolfDocment.h"
#include "model/GolfOption.h"
#include "model/GolfQuatData.h"
#include "model/GolfSenData.h"
#include "model/GolfUser.h"
#include "services/GolfUtil.h"
#include "swing/BT_Result.h"

// The putter forms of the swing analysis: the key samples, speeds, side angle, path, face and
// tempo of a putt.

using _GolfLib::GolfDocment;
using _GolfLib::GolfSenData;
using _GolfLib::GolfUtil;

namespace {

// The division has no guard, so n must be above zero; callers test their sample count first.
float Mean(const float* values, int n) {
    float sum = 0.0f;
    for (int i = 0; i < n; ++i) {
        sum += values[i];
    }
    return sum / static_cast<float>(n);
}

bool Steady(float ratio) {
    return ratio >= 0.9f && ratio <= 1.1f;
}

}  // namespace

void BT_Result::SearchUpDown_Putter(GolfUser&) {
    const int hit = m_SenData->m_HitNum.load();
    float lowest = 1.0f;
    int found = hit;
    for (int k = -30; k <= 30; ++k) {
        const GolfQuatData* s = Sample(hit + k);
        if (s != nullptr && s->m_ReadyInfo_Angle <= 40.0f && s->m_Next_Pos.y < lowest) {
            lowest = s->m_Next_Pos.y;
            found = GolfSenData::Move_GetRangeSlot(hit + k);
        }
    }
    // The stored slot is one past the lowest point: a lowest sample at hit - 4 stores hit - 3, and
    // hit + 1 is stored when no sample qualified.
    m_SenData->m_HitNum_UpDown = GolfSenData::Move_GetRangeSlot(found + 1);
}

void BT_Result::SearchSpeed_Putter(GolfUser&) {
    const int hit = m_SenData->m_HitNum.load();
    float largest = 0.0f;
    int found = hit;
    for (int k = -20; k <= 19; ++k) {
        const GolfQuatData* s = Sample(hit + k);
        // The strict comparison keeps the earliest of equal samples, and the hit slot stays the
        // answer when nothing in the window is above zero.
        if (s != nullptr && s->m_Move_Angle > largest) {
            largest = s->m_Move_Angle;
            found = GolfSenData::Move_GetRangeSlot(hit + k);
        }
    }
    m_SenData->m_HitNum_Speed = found;
}

void BT_Result::SearchAngle_Putter(GolfUser&) {
    const int hit = m_SenData->m_HitNum.load();
    float smallest = 360.0f;
    int found = hit;
    for (int k = -15; k <= 14; ++k) {
        const GolfQuatData* s = Sample(hit + k);
        // The smallest m_ReadyInfo_Angle wins, the earliest on a tie; this slot is the key of the
        // measures when no ball is hit.
        if (s != nullptr && s->m_ReadyInfo_Angle < smallest) {
            smallest = s->m_ReadyInfo_Angle;
            found = GolfSenData::Move_GetRangeSlot(hit + k);
        }
    }
    m_SenData->m_HitNum_Angle = found;
}

void BT_Result::SearchImpact1_Putter_HitYes(GolfUser&) {
    const int speed = m_SenData->m_HitNum_Speed.load();
    for (int k = -12; k <= 11; ++k) {
        const GolfQuatData* s = Sample(speed + k);
        // The first ratio outside 0.9 to 1.15 marks the jump, and the key becomes the slot just
        // before it: a jump at speed - 3 stores speed - 4. That slot is not checked for a sample,
        // so readers of the key must handle null.
        if (s != nullptr && (s->m_Move_AngleRatio > 1.15f || s->m_Move_AngleRatio < 0.9f)) {
            const int before = GolfSenData::Move_GetRangeSlot(speed + k - 1);
            m_SenData->m_HitNum_Impact1 = before;
            m_SenData->m_HitNum_Impact2 = before;
            m_SenData->m_ImpactUse = true;
            m_SenData->m_ImpactRatio = s->m_Move_AngleRatio;
            return;
        }
    }
    m_SenData->m_HitNum_Impact1 = speed;
    m_SenData->m_HitNum_Impact2 = speed;
    m_SenData->m_ImpactUse = false;
    m_SenData->m_ImpactRatio = 1.0f;
}

void BT_Result::SearchImpact1_Putter_HitNo(GolfUser&) {
    const int speed = m_SenData->m_HitNum_Speed.load();
    float smallest = 1000.0f;
    int found = speed;
    for (int k = -12; k <= 11; ++k) {
        if (const GolfQuatData* s = Sample(speed + k)) {
            const Vector3 e = EulerSinceAddress(*s);
            // Without a ball the key is the slot where the x and y angles since the address differ
            // least.
            const float d = std::fabs(e.x - e.y);
            if (d < smallest) {
                smallest = d;
                found = GolfSenData::Move_GetRangeSlot(speed + k);
            }
        }
    }
    m_SenData->m_HitNum_Impact1 = found;
    m_SenData->m_HitNum_Impact2 = found;
    m_SenData->m_ImpactUse = false;
    m_SenData->m_ImpactRatio = 1.0f;
}

void BT_Result::LineAngle_Putter(GolfUser&) {
    const int key = m_SenData->m_BallHit_Mode.load() ? m_SenData->m_HitNum_Impact1.load()
                                                     : m_SenData->m_HitNum_Angle.load();
    FillLineTable(key, m_SenData->m_LineAngle, LineAngleOf);
}

void BT_Result::LineAngleTop_Putter(GolfUser&) {
    const int key = m_SenData->m_BallHit_Mode.load() ? m_SenData->m_HitNum_Impact1.load()
                                                     : m_SenData->m_HitNum_Angle.load();
    FillLineTable(key, m_SenData->m_LineAngleTop, LineAngleTopOf);
}

void BT_Result::Accuracy_Putter(GolfUser&) {
    m_Accuracy = 0;
    m_Accuracy_BallSpeed = 1.0f;
    m_Accuracy_AngleFront = 1.0f;
    m_Accuracy_SpinSide = 1.0f;
    m_SenData->m_BallHit_Accuracy = 0;
}

void BT_Result::SwingPath_PutterHitYes2(GolfUser&) {
    const int key = m_SenData->m_HitNum_Impact1.load();
    float tops[5] = {};
    float rolls[5] = {};
    int n = 0;
    for (int k = 1; k <= 5; ++k) {
        // Only the five slots before the key are read, so the key sample itself stays out of the
        // means. Values are packed to the front, so a gap merely lowers n.
        if (const GolfQuatData* s = Sample(key - k)) {
            tops[n] = LineAngleTopOf(*s);
            rolls[n] = s->m_Move_AngleNum.z;
            ++n;
        }
    }
    if (n > 0) {
        m_SwingPath_ClubDir[0] = Mean(tops, n);
        // Means of 2 for tops and 1.5 for rolls give the entries 2 and 4.5 - 2 = 2.5.
        m_SwingPath_ClubDir[1] = 3.0f * Mean(rolls, n) - m_SwingPath_ClubDir[0];
    }
}

void BT_Result::SwingPath_PutterHitNo2(GolfUser&) {
    const int key = m_SenData->m_HitNum_Angle.load();
    const GolfQuatData* k = Sample(key);
    if (k == nullptr) {
        return;
    }
    const GolfQuatData* after = nullptr;
    // Stops at the first sample turned more than 11 about y. Without one, after holds what slot
    // key + 10 gave, which can be null, and v then answers 0 for it.
    for (int i = 1; i <= 10; ++i) {
        after = Sample(key + i);
        if (after != nullptr &&
            std::fabs(
                GolfUtil::Angle_AxisMove(k->m_Next_PitchYawRoll, after->m_Next_PitchYawRoll).y) >
                11.0f) {
            break;
        }
    }
    auto v = [](const GolfQuatData* s) {
        return s != nullptr ? s->m_ReadyInfo_AngleNum.y + s->m_ReadyInfo_AngleNum.z : 0.0f;
    };
    m_SwingPath_ClubDir[0] = v(k);
    m_SwingPath_ClubDir[1] = v(after) - 2.0f * v(k);
}

void BT_Result::SpeedAngle_Putter_HitYes1(GolfUser&) {
    const int key = m_SenData->m_HitNum_Impact1.load();
    float angles[3] = {};
    int n = 0;
    for (int k = 0; k >= -2; --k) {
        const GolfQuatData* s = Sample(key + k);
        if (s != nullptr && Steady(s->m_Move_AngleRatio)) {
            angles[n++] = s->m_Move_Angle;
        }
    }
    if (n > 0) {
        m_Speed_Angle = Mean(angles, n);
        return;
    }
    // With no steady sample near the key, walks back up to ten slots, nearest first, and takes a
    // single sample instead of a mean.
    for (int k = 0; k >= -9; --k) {
        const GolfQuatData* s = Sample(key + k);
        if (s != nullptr && s->m_Move_Angle <= 1.1f) {
            m_Speed_Angle = s->m_Move_Angle;
            return;
        }
    }
    // No usable sample: the previous swing's speed must not be published for this one.
    m_CheckImpact = false;
}

void BT_Result::SpeedAngle_Putter_HitNo2(GolfUser&) {
    const int key = m_SenData->m_HitNum_Angle.load();
    float angles[3] = {};
    int n = 0;
    for (int k = -1; k <= 1; ++k) {
        const GolfQuatData* s = Sample(key + k);
        if (s != nullptr && Steady(s->m_Move_AngleRatio)) {
            angles[n++] = s->m_Move_Angle;
        }
    }
    if (n > 0) {
        m_Speed_Angle = Mean(angles, n);
        return;
    }
    // The three middle slots have already failed this same test, so only key - 2, tried first, or
    // key + 2 can still answer.
    for (int k = -2; k <= 2; ++k) {
        const GolfQuatData* s = Sample(key + k);
        if (s != nullptr && Steady(s->m_Move_AngleRatio)) {
            m_Speed_Angle = s->m_Move_Angle;
            return;
        }
    }
    // m_Speed_Angle still holds its old value here, so the flag has to mark the swing as unusable.
    m_CheckImpact = false;
}

float BT_Result::SpeedLadder_Putter(float x) {
    int reached = 0;
    for (const float threshold : kPutterLadder) {
        // All thresholds are tested, so their order does not matter, and a value equal to one
        // counts as reached. Five reached give a factor of 0.85.
        if (!(x < threshold)) {
            ++reached;
        }
    }
    return 0.8f + 0.01f * static_cast<float>(reached);
}

void BT_Result::SpeedBall_Putter(GolfUser&) {
    const float x = GolfUtil::ClubRatio_AngleToBall(m_ClubNum) * m_Speed_Angle;
    // The cap comes after all factors: x of 10 with a ladder factor of 0.9 gives 9, then 10.35.
    m_Speed_Ball = std::min(x * SpeedLadder_Putter(x) * 1.15f, 30.0f);
}

void BT_Result::SpeedBallEx_Putter(GolfUser& user) {
    const _GolfLib::GolfOption& option = GolfDocment::gOption;
    const float x = GolfUtil::ClubRatio_AngleToBall(m_ClubNum) * m_Speed_Angle;
    float y = x * SpeedLadder_Putter(x);
    y *= GolfUtil::GreenSpeedFactor(option.m_GreenSpeed);
    if (!m_SenData->m_BallHit_Mode.load()) {
        // The option is a percentage, so 110 raises the speed by a tenth; it applies only when no
        // ball is hit.
        y *= static_cast<float>(option.m_DistanceFactor_HitNo_Putter.load()) * 0.01f;
    }
    m_SpeedEx_World = std::min(y, 30.0f);
    // A putt has no extended ball speed of its own; an earlier drive's must not carry over.
    m_SpeedEx_Ball = 0.0f;
    // Has to follow the reset above: the zero ball speed makes the club speed zero too, though a
    // random number is still drawn.
    SpeedBallEx_Club(user);
}

void BT_Result::AngleSide_Putter(GolfUser& user) {
    if (m_SenData->m_BallHit_Mode.load()) {
        AngleSide_Putter_HitYes1(user);
    } else {
        AngleSide_Putter_HitNo1(user);
    }
    // The limit comes first, then the 0.3 reduction: 60 becomes 40 and ends at 39.7, 5 becomes
    // 4.7, and 0.35 drops to 0.05 and then to zero.
    float a = std::clamp(m_Angle_Side, -40.0f, 40.0f);
    if (std::fabs(a) > 0.3f) {
        a -= std::copysign(0.3f, a);
    }
    if (std::fabs(a) < 0.1f) {
        a = 0.0f;
    }
    m_Angle_Side = a;
}

namespace {

// The putter's raw side angle from the face turn s since the address.
float PutterSide(float s, int level) {
    // The results of all three levels are stored on each call; only the returned value depends on
    // level. A turn of 10 stores -4, -6 and -8, and level 1 returns -6.
    GolfDocment::m_TestLevel_Side[0] = s * -0.4f;
    GolfDocment::m_TestLevel_Side[1] = s * -0.6f;
    GolfDocment::m_TestLevel_Side[2] = s * -0.8f;
    return -(s * BT_Result::AngleSide_LevelFactor(level));
}

}  // namespace

void BT_Result::AngleSide_Putter_HitYes1(GolfUser& user) {
    const GolfQuatData* s = Sample(m_SenData->m_HitNum_Impact1.load());
    if (s == nullptr) {
        m_Angle_Side = 0.0f;
        return;
    }
    m_Angle_Side =
        PutterSide(s->m_ReadyInfo_AngleNum.y + s->m_ReadyInfo_AngleNum.z, user.m_Level.load());
}

void BT_Result::AngleSide_Putter_HitNo1(GolfUser& user) {
    const int key = m_SenData->m_HitNum_Angle.load();
    float turns[3] = {};
    int n = 0;
    // Reads the turn 11 to 13 slots after the key, not at it. If two samples are present with 4
    // and 6, the mean is 5, which gives -2 at level 0.
    for (int k = 11; k <= 13; ++k) {
        if (const GolfQuatData* s = Sample(key + k)) {
            turns[n++] = s->m_ReadyInfo_AngleNum.y + s->m_ReadyInfo_AngleNum.z;
        }
    }
    if (n == 0) {
        m_Angle_Side = 0.0f;
        return;
    }
    m_Angle_Side = PutterSide(Mean(turns, n), user.m_Level.load());
}

void BT_Result::SwingClub_PutterHitYes1(GolfUser&) {
    float r0 = 0.0f;
    float r1 = 0.0f;
    float r2 = 0.0f;
    if (!SwingClub_FaceWindow(m_SenData->m_HitNum_Impact1.load(), 11.0f, r0, r1, r2)) {
        return;
    }
    // The shift makes the middle value equal m_Angle_Side, so AngleSide_Putter must have run
    // before. Rotations of -8, 2 and 12 with a side angle of 1 become -9, 1 and 11.
    m_SwingPath_ClubRot = {r0 - r1 + m_Angle_Side, m_Angle_Side, r2 - r1 + m_Angle_Side};
}

void BT_Result::SwingClub_PutterHitNo2(GolfUser&) {
    float r0 = 0.0f;
    float r1 = 0.0f;
    float r2 = 0.0f;
    if (!SwingClub_FaceWindow(m_SenData->m_HitNum_Angle.load(), 11.0f, r0, r1, r2)) {
        return;
    }
    m_SwingPath_ClubRot = {r0 - r1 + m_Angle_Side, m_Angle_Side, r2 - r1 + m_Angle_Side};
}

// Walks back from the impact in two passes. The first finds where the steady yaw run before the
// impact breaks up, the second starts there and finds where the opposite run before it ends. The
// signs swap for a left-handed player, and the second pass runs only if the first succeeded.
void BT_Result::SwingTempo_Putter4(GolfUser& user) {
    const bool right = user.m_Batter_Right.load();
    m_SwingTempo_Check1 = false;
    m_SwingTempo_Check2 = false;
    m_SwingTempo_Slot1 = 0;
    m_SwingTempo_Slot2 = 0;
    m_SwingTempo_Count1 = 20;
    m_SwingTempo_Count2 = 30;

    // Advances the direction table and stores the sign of the sample's yaw step (0 for none);
    // answers how many of the ten entries equal `sign`.
    auto add = [this](const GolfQuatData& s, int sign) {
        // The index moves before the write, so after a clear the first sign lands in entry 1 and
        // entry 0 is filled tenth.
        m_SwingTempo_TableSlot = m_SwingTempo_TableSlot >= 9 ? 0 : m_SwingTempo_TableSlot + 1;
        const float yaw = s.m_Move_AngleNum.y;
        m_SwingTempo_TableData[static_cast<std::size_t>(m_SwingTempo_TableSlot)] =
            yaw > 0.0f ? 1 : (yaw < 0.0f ? -1 : 0);
        return static_cast<int>(
            std::count(m_SwingTempo_TableData.begin(), m_SwingTempo_TableData.end(), sign));
    };

    SwingTempo_TableDataClear();
    const int impact = m_SenData->m_HitNum_Impact1.load();
    bool armed = false;
    for (int i = 5; i <= 999; ++i) {
        const GolfQuatData* s = Sample(impact - i);
        if (s == nullptr) {
            break;
        }
        ++m_SwingTempo_Count1;
        const int c = add(*s, right ? 1 : -1);
        // The pass arms once all ten entries match, at i = 14 at the earliest. The count must then
        // fall to 4, meaning that six of the last ten samples no longer turn this way, so one
        // stray sample cannot end the run.
        if (armed && c < 5) {
            m_SwingTempo_Slot1 = GolfSenData::Move_GetRangeSlot(impact - i);
            m_SwingTempo_Check1 = true;
            break;
        }
        armed = armed || c == 10;
    }
    if (!m_SwingTempo_Check1) {
        return;
    }

    // Signs left from the first pass would count in the second, so the table starts empty again.
    SwingTempo_TableDataClear();
    armed = false;
    for (int i = 5; i <= 999; ++i) {
        const GolfQuatData* s = Sample(m_SwingTempo_Slot1 - i);
        if (s == nullptr) {
            break;
        }
        ++m_SwingTempo_Count2;
        const int c = add(*s, right ? -1 : 1);
        // Two samples off the direction are enough here, but m_ReadyInfo_Angle must also be below
        // 20; until both hold, the walk goes on.
        if (armed && c < 9 && s->m_ReadyInfo_Angle < 20.0f) {
            m_SwingTempo_Slot2 = GolfSenData::Move_GetRangeSlot(m_SwingTempo_Slot1 - i);
            m_SwingTempo_Check2 = true;
            break;
        }
        armed = armed || c == 10;
    }
}
