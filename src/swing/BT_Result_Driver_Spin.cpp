/*
 * Derives the ball's back spin and side spin from the ball speed, the club and the side angle.
 * Driver back spin is a club base plus a randomised part that grows with speed. SpinSide_Driver
 * chooses a variant by hit mode and level, lets it write m_Spin_Side, then bounds the result.
 * m_Speed_Ball and the angles the variants read, such as m_Angle_Side, must be set for the current
 * swing first; putts get no spin.
 */
#include <algorithm>
#include <cmath>

#include "model/GolfDocment.h"
#include "model/GolfOption.h"
#include "model/GolfQuatData.h"
#include "model/GolfSenData.h"
#include "model/GolfUser.h"
#include "platform/core/Random.h"
#include "services/GolfUtil.h"
#include "swing/BT_Result.h"
#include "swing/BT_ResultDriverMeasure.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfQuatData;
using _GolfLib::GolfUtil;

namespace {

// Class factor of the side spin; the driver test comes before the wood test.
float ClassFactor(const _GolfLib::GolfBall& ball) {
    if (ball.ClubType_Driver()) {
        return 1.02f;
    }
    if (ball.ClubType_Wood()) {
        return 1.11f;
    }
    if (ball.ClubType_Iron()) {
        return 1.12f;
    }
    if (ball.ClubType_Wedge()) {
        return 1.13f;
    }
    return 1.1f;
}

// The side-spin magnitude M of the ball speed, scaled by the club factor for the clubs that
// have one (drivers and woods do not; an unknown code has factor 0).
float Magnitude(const BT_Result& r, const _GolfLib::GolfBall& ball) {
    // For a driver at ball speed 60 this is 60 * 0.65 * 1.02 * 43, about 1711.
    const float m = r.m_Speed_Ball * 0.65f * ClassFactor(ball) * 43.0f;
    switch (r.m_ClubNum) {
        case 1:
        case 13:
        case 15:
            return m;
        case 23:
            return m * 0.6f;
        case 24:
            return m * 0.55f;
        case 25:
            return m * 0.5f;
        case 26:
            return m * 0.45f;
        case 27:
            return m * 0.4f;
        case 28:
            return m * 0.35f;
        case 29:
            return m * 0.3f;
        case 41:
        case 42:
        case 43:
            return m * 0.2f;
        default:
            return 0.0f;
    }
}

}  // namespace

void BT_Result::SpinBack_Putter(GolfUser&) {
    m_Spin_Back = 0.0f;
}

void BT_Result::SpinSide_Putter(GolfUser&) {
    m_Spin_Side = 0.0f;
}

void BT_Result::SpinBack_Driver(GolfUser&) {
    const float base = GolfUtil::ClubRatio_SpinBackBase(m_ClubNum);
    // At ball speed 60 the speed part is 9, so this term lies between 900 and 990 before the club
    // ratio.
    const float grow = m_Random.Range(100.0f, 110.0f) * (m_Speed_Ball * 0.15f) *
                       GolfUtil::ClubRatio_SpinBackRatio(m_ClubNum);
    float spin = m_RunApproach ? base * 0.15f + grow * 0.15f : base + grow;
    // Results outside the limits are redrawn from a narrow range just inside them, so very slow or
    // very fast shots still vary a little.
    if (spin < 500.0f) {
        spin = m_Random.Range(490.0f, 500.0f);
    }
    if (spin > 9000.0f) {
        spin = m_Random.Range(8900.0f, 9000.0f);
    }
    m_Spin_Back = spin;
}

void BT_Result::SpinSide_Driver(GolfUser& user) {
    m_Spin_Side = 0.0f;
    // The level decides only when there is no ball: level 0 takes the spin from the club's roll,
    // other levels from the side angle and the club direction.
    if (m_SenData->m_BallHit_Mode) {
        SpinSide_Driver_HitYes105(user);
    } else if (user.m_Level == 0) {
        SpinSide_Driver_HitNo01(user);
    } else {
        SpinSide_Driver_HitNo03(user);
    }
    float s = m_Spin_Side;
    // Large spins are redrawn within 100 of the limit and keep their sign.
    if (s > 3000.0f) {
        s = m_Random.Range(2900.0f, 3000.0f);
    } else if (s < -3000.0f) {
        s = m_Random.Range(-3000.0f, -2900.0f);
    }
    // A spin too small to curve the ball is kept small but never 0: exactly 0 turns slightly
    // negative.
    if (s > 0.0f && s < 50.0f) {
        s = m_Random.Range(20.0f, 50.0f);
    } else if (s > -50.0f && s <= 0.0f) {
        s = m_Random.Range(-50.0f, -20.0f);
    }
    m_Spin_Side = s;
}

void BT_Result::SpinSide_Driver_HitYes105(GolfUser& user) {
    const _GolfLib::GolfBall& ball = user.m_BallData;
    const float check = SwingPath_ClubReference(GolfDocment::gOption, m_ClubNum);
    float d = check - m_SenData->m_LineAngle[10];
    if (ball.ClubType_Driver() || ball.ClubType_Wood()) {
        // Drivers and woods are forgiven most of a small path error: 4 counts as 0.4, while 8
        // counts as 3 and -8 as -3.
        d = std::fabs(d) >= 5.0f ? (d > 0.0f ? d - 5.0f : d + 5.0f) : d * 0.1f;
    }
    // The clamp keeps a * 0.1 within -1 to 1, so Magnitude is the ceiling before the level share.
    // An angle of 6 with d = 2 gives 0.4; at magnitude 1000 and level 1 the spin is 180.
    const float a = std::clamp(m_Angle_Side - d, -10.0f, 10.0f);
    const int level = user.m_Level;
    const float l = level == 0 ? 0.2f : (level == 1 ? 0.45f : 0.7f);
    m_Spin_Side = a * 0.1f * Magnitude(*this, ball) * l;
}

void BT_Result::SpinSide_Driver_HitNo01(GolfUser&) {
    const GolfQuatData* s = Sample(m_SenData->m_HitNum_Angle);
    // A missing sample gives an angle of 0 and so no spin, which SpinSide_Driver then turns into a
    // small negative one.
    const float a = s == nullptr ? 0.0f : -0.5f * EulerSinceAddress(*s).z;
    const float side = a * GolfUtil::ClubRatio_SpinSide(m_ClubNum) *
                       m_Random.Range(100.0f, 110.0f) * (m_Speed_Ball * 0.02f);
    const float size = std::fabs(a);
    // Small angles are damped further. A roll of -8 gives a = 4, which is not below 4, so the
    // factor is 0.7; from 7 up it stays 1.
    float factor = 1.0f;
    if (size < 3.0f) {
        factor = 0.5f;
    } else if (size < 4.0f) {
        factor = 0.6f;
    } else if (size < 5.0f) {
        factor = 0.7f;
    } else if (size < 6.0f) {
        factor = 0.8f;
    } else if (size < 7.0f) {
        factor = 0.9f;
    }
    m_Spin_Side = factor * side * 0.2f;
}

void BT_Result::SpinSide_Driver_HitNo03(GolfUser& user) {
    // Angle and club direction are added before the clamp, so 7 and 6 count as 10, not 13.
    const float a = std::clamp(m_Angle_Side + m_SwingPath_ClubDir[0], -10.0f, 10.0f);
    const int level = user.m_Level;
    const float l = level == 0 ? 0.2f : (level == 1 ? 0.4f : 0.6f);
    m_Spin_Side = a * 0.1f * Magnitude(*this, user.m_BallData) * l;
}
