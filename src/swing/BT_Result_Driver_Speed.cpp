/*
 * Turns the club's step angle near impact into ball speeds. The SpeedAngle methods search the
 * samples around a key slot for one whose step ratio is close to 1 and store its angle in
 * m_Speed_Angle; several of them clear m_CheckImpact when the search fails. SpeedBall_Driver and
 * SpeedBallEx_Driver then scale that angle by club, player level and a reduction for slow swings,
 * so a SpeedAngle method has to run first. m_BallHit_Mode selects the variant and the factors for
 * swings with or without a real ball.
 */
#include <vector>

#include "model/GolfDocment.h"
#include "model/GolfOption.h"
#include "model/GolfQuatData.h"
#include "model/GolfSenData.h"
#include "model/GolfUser.h"
#include "services/GolfUtil.h"
#include "swing/BT_Result.h"
#include "swing/BT_ResultDriverMeasure.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfQuatData;
using _GolfLib::GolfUtil;

namespace {

// A ratio within ten percent of 1, limits included, marks a sample whose step angle can be used; a
// NaN ratio fails both comparisons.
bool Steady(const GolfQuatData& s) {
    return s.m_Move_AngleRatio >= 0.9f && s.m_Move_AngleRatio <= 1.1f;
}

// The mean step angle of the steady samples at key + offsets, stopping once `most` passed;
// false with none.
bool MeanSteady(const BT_Result& r, int key, std::initializer_list<int> offsets, float& out,
                std::size_t most = 100) {
    // Missing and unsteady samples are left out of the mean instead of counting as 0. When `most`
    // cuts the search short, the order of the offsets decides which samples count.
    std::vector<float> angles;
    for (const int k : offsets) {
        const GolfQuatData* s = r.Sample(key + k);
        if (s != nullptr && Steady(*s)) {
            angles.push_back(s->m_Move_Angle);
            if (angles.size() >= most) {
                break;
            }
        }
    }
    // On failure out keeps its value, and the early return avoids dividing by zero.
    if (angles.empty()) {
        return false;
    }
    float sum = 0.0f;
    for (const float a : angles) {
        sum += a;
    }
    out = sum / static_cast<float>(angles.size());
    return true;
}

// The step angle of the first steady sample from key + first, one sample at a time by step,
// ten samples in all; false with none.
bool FirstSteady(const BT_Result& r, int key, int step, float& out) {
    // The key itself is tried first: with key 500 and step -1 the slots are 500 down to 491.
    for (int i = 0; i < 10; ++i) {
        const GolfQuatData* s = r.Sample(key + i * step);
        if (s != nullptr && Steady(*s)) {
            out = s->m_Move_Angle;
            return true;
        }
    }
    return false;
}

// The speed-angle result: the found value, or none, which rejects the swing rather than
// keep the previous swing's speed.
void Publish(BT_Result& r, bool found, float value) {
    if (found) {
        // A found value leaves m_CheckImpact as it was, so an earlier rejection stands.
        r.m_Speed_Angle = value;
    } else {
        // m_Speed_Angle still holds the old value here, so callers have to look at m_CheckImpact
        // before using it.
        r.m_CheckImpact = false;
    }
}

// Distance factor of the ball's club class for the mode, as a fraction; 1 for another class.
float DistanceFactor(const _GolfLib::GolfBall& ball, bool hit) {
    const _GolfLib::GolfOption& o = GolfDocment::gOption;
    int percent = 100;
    if (ball.ClubType_Driver()) {
        percent = hit ? o.m_DistanceFactor_HitYes_Driver : o.m_DistanceFactor_HitNo_Driver;
    } else if (ball.ClubType_Wood()) {
        percent = hit ? o.m_DistanceFactor_HitYes_Wood : o.m_DistanceFactor_HitNo_Wood;
    } else if (ball.ClubType_Iron()) {
        percent = hit ? o.m_DistanceFactor_HitYes_Iron : o.m_DistanceFactor_HitNo_Iron;
    } else if (ball.ClubType_Wedge()) {
        percent = hit ? o.m_DistanceFactor_HitYes_Wedge : o.m_DistanceFactor_HitNo_Wedge;
    }
    // The options hold whole percents: 85 becomes 0.85.
    return static_cast<float>(percent) * 0.01f;
}

}  // namespace

void BT_Result::SpeedAngle_Putter(GolfUser& user) {
    if (m_SenData->m_BallHit_Mode) {
        SpeedAngle_Putter_HitYes1(user);
    } else {
        SpeedAngle_Putter_HitNo2(user);
    }
}

void BT_Result::SpeedAngle_Driver(GolfUser& user) {
    if (m_SenData->m_BallHit_Mode) {
        SpeedAngle_Driver_HitYes1(user);
    } else {
        SpeedAngle_Driver_HitNo1(user);
    }
}

void BT_Result::SpeedAngle_Driver_HitYes1(GolfUser&) {
    const int key = m_SenData->m_HitNum_Impact1;
    // Starts one sample before the impact, so the impact sample itself is not used, and takes the
    // nearest of nine within five percent of 1, a tighter limit than Steady.
    for (int k = 1; k <= 9; ++k) {
        const GolfQuatData* s = Sample(key - k);
        if (s != nullptr && s->m_Move_AngleRatio >= 0.95f && s->m_Move_AngleRatio <= 1.05f) {
            Publish(*this, true, s->m_Move_Angle);
            return;
        }
    }
    Publish(*this, false, 0.0f);
}

void BT_Result::SpeedAngle_Driver_HitYes2(GolfUser&) {
    const int key = m_SenData->m_HitNum_Impact1;
    const auto open = [](float r) { return r > 0.9f && r < 1.1f; };
    const GolfQuatData* k = Sample(key);
    // This variant reports failure as a speed of 0 and leaves m_CheckImpact alone. Its limits are
    // exclusive, unlike those of Steady.
    if (k == nullptr) {
        m_Speed_Angle = 0.0f;
    } else if (open(k->m_Move_AngleRatio)) {
        m_Speed_Angle = k->m_Move_Angle;
    } else {
        const GolfQuatData* before = Sample(key - 1);
        // The earlier angle is carried one step forward by its own ratio: 20 with ratio 1.05 gives
        // 21.
        m_Speed_Angle = before != nullptr && open(before->m_Move_AngleRatio)
                            ? before->m_Move_AngleRatio * before->m_Move_Angle
                            : 0.0f;
    }
}

void BT_Result::SpeedAngle_Driver_HitYes3(GolfUser&) {
    const int key = m_SenData->m_HitNum_Speed;
    float v = 0.0f;
    // Averages the two steady samples nearest the key, looking backward. If only key - 2 with 18
    // and key - 5 with 20 are steady, the result is 19; a single steady sample is used alone.
    const bool found = MeanSteady(*this, key, {0, -1, -2, -3, -4, -5, -6, -7, -8, -9}, v, 2) ||
                       FirstSteady(*this, key, -1, v);
    Publish(*this, found, v);
}

void BT_Result::SpeedAngle_Driver_HitNo1(GolfUser&) {
    const int key = m_SenData->m_HitNum_Speed;
    float v = 0.0f;
    // The three samples around the key are averaged first. Only when none of them is steady does
    // the search go back, as far as key - 9.
    const bool found = MeanSteady(*this, key, {-1, 0, 1}, v) || FirstSteady(*this, key, -1, v);
    Publish(*this, found, v);
}

void BT_Result::SpeedAngle_Putter_HitNo1(GolfUser&) {
    const int key = m_SenData->m_HitNum_Speed;
    float v = 0.0f;
    // Same average as the driver's, but the fallback looks forward from the key, as far as key +
    // 9.
    const bool found = MeanSteady(*this, key, {-1, 0, 1}, v) || FirstSteady(*this, key, 1, v);
    Publish(*this, found, v);
}

void BT_Result::SpeedBall_Driver(GolfUser& user) {
    float v = GolfUtil::ClubRatio_AngleToBall(m_ClubNum) * m_Speed_Angle;
    if (!m_SenData->m_BallHit_Mode) {
        v *= 0.9f;
    }
    // The speeds for levels 0, 1 and 2 are recorded before v takes the level factor and the
    // slow-swing reduction; moving these lines down would apply the factors twice.
    GolfDocment::m_TestLevel_Speed[0] = v * 1.04f;
    GolfDocment::m_TestLevel_Speed[1] = v * 1.02f;
    GolfDocment::m_TestLevel_Speed[2] = v;
    const int level = user.m_Level;
    if (level == 0) {
        v *= 1.04f;
    } else if (level == 1) {
        v *= 1.02f;
    }
    // The band is chosen after the level factor. At level 0, 24.5 becomes 25.48 and falls in the
    // band below 30, giving about 21.66. An approach has one reduction, below 20, and other swings
    // have four.
    if (m_RunApproach) {
        if (v < 20.0f) {
            v *= 0.7f;
        }
    } else if (v < 20.0f) {
        v *= 0.75f;
    } else if (v < 25.0f) {
        v *= 0.8f;
    } else if (v < 30.0f) {
        v *= 0.85f;
    } else if (v < 35.0f) {
        v *= 0.9f;
    }
    m_Speed_Ball = v;
}

void BT_Result::SpeedBallEx_Driver(GolfUser& user) {
    const _GolfLib::GolfOption& o = GolfDocment::gOption;
    const _GolfLib::GolfBall& ball = user.m_BallData;
    // The option ratios are looked up by the ball's club code, while the trim below switches on
    // m_ClubNum.
    const int ballClub = ball.m_Club;
    const bool hit = m_SenData->m_BallHit_Mode;
    const float b =
        BT_ResultDriverMeasure::ClubOption(o, BT_ResultDriverMeasure::kBallRatio, ballClub, 4.83f);
    float w =
        BT_ResultDriverMeasure::ClubOption(o, BT_ResultDriverMeasure::kWorldRatio, ballClub, 6.18f);
    // Without a ball only the world ratio is trimmed; the ball ratio b stays as configured.
    if (!hit) {
        switch (m_ClubNum) {
            case 13:
            case 23:
            case 24:
            case 26:
            case 27:
            case 28:
            case 29:
                w *= 0.92f;
                break;
            case 15:
            case 41:
            case 42:
            case 43:
                w *= 0.96f;
                break;
            case 25:
                w *= 0.9f;
                break;
            default:
                break;
        }
        // This trim stacks on the one above: 0.96 twice leaves 0.9216 of the ratio.
        if (ball.ClubType_Wedge() && m_Speed_Angle < 4.0f) {
            w *= 0.96f;
        }
    }
    const float d = DistanceFactor(ball, hit);
    // m_SpeedEx_Ball takes neither the level factor nor the slow-swing reduction, which apply to
    // the world speed alone.
    m_SpeedEx_Ball = b * m_Speed_Angle * d;
    float world = w * m_Speed_Angle * d;
    const int level = user.m_Level;
    if (level == 0) {
        world *= 1.04f;
    } else if (level == 1) {
        world *= 1.02f;
    }
    // Speeds of 35 and above and approaches pass unchanged. The tests run upward and one factor
    // applies: 18 becomes 18 * 0.84 = 15.12.
    if (world < 35.0f && !m_RunApproach) {
        if (world < 15.0f) {
            world *= 0.8f;
        } else if (world < 20.0f) {
            world *= 0.84f;
        } else if (world < 25.0f) {
            world *= 0.88f;
        } else if (world < 30.0f) {
            world *= 0.92f;
        } else {
            world *= 0.96f;
        }
    }
    m_SpeedEx_World = world;
    SpeedBallEx_Club(user);
}
