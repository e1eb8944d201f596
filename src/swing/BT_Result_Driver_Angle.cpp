/*
 * Works out the launch angles: the putter's fixed vertical angle, and both angles for the other
 * clubs. Their vertical angle is a club base plus a random accuracy offset, or an approach range,
 * which a tuning option may replace before the cap and floor apply. The side angle comes from ring
 * samples chosen by ball-hit mode, player level and swing type, then is scaled and clamped. The
 * helper forms pass their results through m_Angle_Front and m_Angle_Side, so the accuracy class,
 * approach flag, angular speed and key sample must be settled before these steps run.
 */
#include <algorithm>
#include <array>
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
using _GolfLib::GolfUtil;

namespace {

// The cap of the front angle by club code, and the random range that replaces an angle above it.
float FrontCap(int club) {
    switch (club) {
        case 1:
        case 27:
            return 30.0f;
        case 13:
        case 15:
        case 23:
        case 24:
        case 25:
            return 25.0f;
        case 26:
            return 28.0f;
        case 28:
            return 33.0f;
        case 29:
            return 36.0f;
        // Wedges 41 to 43 take this cap, as does any code not listed above.
        default:
            return 60.0f;
    }
}

}  // namespace

void BT_Result::AngleFront_Putter(GolfUser&) {
    m_Angle_Front = 0.0f;
}

void BT_Result::AngleFront_Driver(GolfUser& user) {
    if (m_RunApproach) {
        AngleFront_DriverRunYes(user);
    } else {
        m_Angle_Front = GolfUtil::ClubAngleFront(m_ClubNum) + AngleFront_DriverAccuracy(user);
    }
    const _GolfLib::GolfOption& o = GolfDocment::gOption;
    // The option replaces the whole computed angle, accuracy offset or approach draw included, but
    // the cap and floor below still apply to it.
    if (o.m_FrontUse && BT_ResultDriverMeasure::ClubRow(m_ClubNum) >= 0) {
        m_Angle_Front = BT_ResultDriverMeasure::ClubOption(o, BT_ResultDriverMeasure::kAngleFront,
                                                           m_ClubNum, m_Angle_Front);
    }
    const float cap = FrontCap(m_ClubNum);
    if (m_Angle_Front > cap) {
        // An angle over the cap is redrawn from the two degrees beneath it: with club 26, an angle
        // of 31 becomes a value between 26 and 28.
        m_Angle_Front = m_Random.Range(cap - 2.0f, cap);
    }
    // This also lifts the 0 that the approach form leaves for an unlisted club.
    if (m_Angle_Front < 2.0f) {
        m_Angle_Front = 2.0f;
    }
}

// The angle is drawn from a band set by the club alone; neither the club's base angle nor
// m_Accuracy takes part.
void BT_Result::AngleFront_DriverRunYes(GolfUser&) {
    float lo = 0.0f;
    float hi = 0.0f;
    switch (m_ClubNum) {
        case 1:
        case 13:
        case 15:
            lo = 10.0f, hi = 12.0f;
            break;
        case 23:
        case 24:
            lo = 12.0f, hi = 14.0f;
            break;
        case 25:
        case 26:
        case 27:
            lo = 14.0f, hi = 16.0f;
            break;
        case 28:
        case 29:
            lo = 16.0f, hi = 18.0f;
            break;
        case 41:
            lo = 18.0f, hi = 20.0f;
            break;
        case 42:
            lo = 20.0f, hi = 24.0f;
            break;
        case 43:
            lo = 24.0f, hi = 28.0f;
            break;
        default:
            m_Angle_Front = 0.0f;
            return;
    }
    m_Angle_Front = m_Random.Range(lo, hi);
}

void BT_Result::AngleFront_DriverRunNo(GolfUser& user) {
    m_Angle_Front = GolfUtil::ClubAngleFront(m_ClubNum) + AngleFront_DriverAccuracy(user);
}

float BT_Result::AngleFront_DriverAccuracy(GolfUser& user) {
    // Leaving before the draw means a putter takes nothing from the random source.
    if (user.m_BallData.ClubType_Putter()) {
        return 0.0f;
    }
    // Offset ranges of the classes -5 (and below) to 5 (and above): a positive class (a steep
    // club at impact) lowers the launch, a negative one raises it.
    struct Range {
        float lo, hi;
    };
    static constexpr std::array<Range, 11> kOffsets = {{{2.5f, 3.0f},
                                                        {2.0f, 2.5f},
                                                        {1.5f, 2.0f},
                                                        {1.0f, 1.5f},
                                                        {0.5f, 1.0f},
                                                        {-0.5f, 0.5f},
                                                        {-1.0f, -0.5f},
                                                        {-1.5f, -1.0f},
                                                        {-2.0f, -1.5f},
                                                        {-2.5f, -2.0f},
                                                        {-3.0f, -2.5f}}};
    // Adding 5 turns the class into an index: class 3 gives index 8, an offset between -2 and -1.5
    // degrees. The clamp comes first, so class -9 reads index 0 instead of running off the table.
    const Range r = kOffsets[static_cast<std::size_t>(std::clamp(m_Accuracy, -5, 5) + 5)];
    return m_Random.Range(r.lo, r.hi);
}

void BT_Result::AngleSide_Driver(GolfUser& user) {
    const int level = user.m_Level;
    float a = 0.0f;
    if (m_SenData->m_BallHit_Mode) {
        AngleSide_Driver_HitYes600(user);
        a = m_Angle_Side;
        // The band is chosen once, from the unscaled reading. A reading of 10 becomes 8, while 20
        // is kept as it is and only meets the final clamp.
        if (std::fabs(a) < 5.0f) {
            a *= AngleSide_LevelFactor(level);
        } else if (std::fabs(a) < 15.0f) {
            a *= 0.8f;
        }
    } else {
        // Level 0 is tested first, so it uses the travel direction even for a running approach.
        if (level == 0) {
            AngleSide_Driver_HitNo02(user);
            a = m_Angle_Side;
        } else if (m_RunApproach || m_Speed_Angle < 3.0f) {
            AngleSide_Driver_HitNo_RunYes(user);
            a = m_Angle_Side;
        } else {
            AngleSide_Driver_HitNo_RunNo(user);
            a = m_Angle_Side * 0.5f;
        }
        // For a full swing this comes on top of the halving above: at level 1 a side angle of 20
        // becomes 10, then 4 degrees.
        a *= level == 0 ? 0.3f : (level == 1 ? 0.4f : 0.8f);
    }
    m_Angle_Side = std::clamp(a, -30.0f, 30.0f);
}

void BT_Result::AngleSide_Driver_HitNo02(GolfUser& user) {
    // The offset is measured over the key sample and the two before it, then mirrored by
    // handedness: 4 degrees off square gives -4 for a right-handed batter and 4 for a left-handed
    // one.
    const float m = BT_ResultDriverMeasure::TravelOffset(*this, m_SenData->m_HitNum_UpDown, -2, 0);
    m_Angle_Side = user.m_Batter_Right ? -m : m;
}

void BT_Result::AngleSide_Driver_HitNo_RunYes(GolfUser&) {
    // Approach swings read the roll 9 to 11 samples after the key, which is 45 to 55 ms later; the
    // full-swing form below reads 10 to 20 ms before it. If those samples are all missing, the
    // side angle is 0.
    m_Angle_Side = -BT_ResultDriverMeasure::SmallRollMean(*this, m_SenData->m_HitNum_UpDown, 9, 11);
}

void BT_Result::AngleSide_Driver_HitNo_RunNo(GolfUser&) {
    m_Angle_Side =
        -BT_ResultDriverMeasure::SmallRollMean(*this, m_SenData->m_HitNum_UpDown, -4, -2);
}
