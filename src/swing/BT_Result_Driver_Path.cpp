/*
 * Works out the two swing-path values in m_SwingPath_ClubDir. Entry 0 describes the path into the
 * impact; entry 1 is, depending on the variant, derived from entry 0 or measured after the impact.
 * SwingPath_Driver sends a ball hit through SwingPath_DriverHitYes7 to LineAnglePath and an empty
 * swing to SwingPath_DriverHitNo2. The variants start from the impact slots in m_SenData, so the
 * impact search has to run first. Samples come from Sample, which can give null, and are tested
 * before use.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "model/GolfDocment.h"
#include "model/GolfOption.h"
#include "model/GolfQuatData.h"
#include "model/GolfSenData.h"
#include "model/GolfUser.h"
#include "platform/core/Quaternion.h"
#include "services/GolfUtil.h"
#include "swing/BT_Result.h"
#include "swing/BT_ResultDriverMeasure.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfQuatData;
using _GolfLib::GolfSenData;
using _GolfLib::GolfUtil;

namespace {

float Mean(const std::vector<float>& values) {
    float sum = 0.0f;
    for (const float v : values) {
        sum += v;
    }
    // An empty list gives 0 instead of a division by zero, so a caller cannot tell "no samples"
    // from a true mean of 0.
    return values.empty() ? 0.0f : sum / static_cast<float>(values.size());
}

float YawSinceAddress(const GolfQuatData& s) {
    return BT_Result::EulerSinceAddress(s).y;
}

float RollStep(const GolfQuatData& s) {
    return s.m_Move_AngleNum.z;
}

// The axis a hand's swing direction is measured against: left for a right-handed player.
Vector3 HandAxis(const _GolfLib::GolfUser& user) {
    return user.m_Batter_Right ? Vector3::left() : Vector3::right();
}

// The ball-hit path of the other clubs from key slot: the mean line angle of the samples from
// the key back that pass the yaw test (and, with pairTest, do not jump by more than 20 degrees
// from the sample before) against the reference; the second entry is its size less half the
// key's step angle.
void LineAnglePath(BT_Result& r, const _GolfLib::GolfUser& user, int key, bool pairTest) {
    const GolfQuatData* k = r.Sample(key);
    if (k == nullptr) {
        return;
    }
    // A run approach averages more samples under a tighter yaw limit: three within 10 degrees,
    // against one within 20 otherwise.
    const std::size_t needed = r.m_RunApproach ? 3 : 1;
    const float yawLimit = r.m_RunApproach ? 10.0f : 20.0f;
    std::vector<float> lines;
    if (pairTest) {
        for (int back = 0; back <= 19 && lines.size() < needed; ++back) {
            const GolfQuatData* s = r.Sample(key - back);
            const GolfQuatData* p = r.Sample(key - back - 1);
            if (s == nullptr || p == nullptr) {
                continue;
            }
            const float a = BT_Result::LineAngleOf(*s);
            const float b = BT_Result::LineAngleOf(*p);
            // The jump is measured from the slot just before, whether or not that sample passes
            // itself: line angles of 90 and then 115 differ by 25, so the later one is dropped.
            if (std::fabs(a - b) > 20.0f || std::fabs(YawSinceAddress(*s)) > yawLimit) {
                continue;
            }
            lines.push_back(a);
        }
        if (lines.empty()) {
            // When no sample passes, the key's own line angle stands in; an empty list would make
            // the result just minus the reference.
            lines.push_back(BT_Result::LineAngleOf(*k));
        }
    } else {
        // The key counts here without a yaw test and on top of needed, hence the <= in the loop:
        // up to four samples on a run approach and two otherwise.
        lines.push_back(BT_Result::LineAngleOf(*k));
        for (int back = 1; back <= 19 && lines.size() <= needed; ++back) {
            const GolfQuatData* s = r.Sample(key - back);
            if (s != nullptr && std::fabs(YawSinceAddress(*s)) <= yawLimit) {
                lines.push_back(BT_Result::LineAngleOf(*s));
            }
        }
    }
    const float reference = r.m_RunApproach ? 89.0f
                                            : BT_Result::SwingPath_ClubReference(
                                                  GolfDocment::gOption, user.m_BallData.m_Club);
    r.m_SwingPath_ClubDir[0] = Mean(lines) - reference;
    // For a mean of 95, a reference of 89 and a key step of 8 degrees, entry 0 is 6 and entry 1 is
    // 6 - 4 = 2. Entry 1 uses the size only, so an entry 0 of -6 gives 2 as well.
    r.m_SwingPath_ClubDir[1] = std::fabs(r.m_SwingPath_ClubDir[0]) - 0.5f * k->m_Move_Angle;
}

// The face-and-path value of the empty putter swing from a key slot: yaw and roll since the
// address at the key, and at the first of the ten samples after it whose yaw leaves the key's
// by more than 11 degrees (the tenth if none does).
void YawRollPath(BT_Result& r, int key) {
    const GolfQuatData* k = r.Sample(key);
    if (k == nullptr) {
        return;
    }
    const GolfQuatData* after = nullptr;
    for (int i = 1; i <= 10; ++i) {
        const GolfQuatData* s = r.Sample(key + i);
        // Set before the test, so the loop ends with the sample that passed or with the tenth,
        // which may be null.
        after = s;
        if (s != nullptr &&
            std::fabs(GolfUtil::Angle_AxisMove(k->m_Next_PitchYawRoll, s->m_Next_PitchYawRoll).y) >
                11.0f) {
            break;
        }
    }
    const auto v = [](const GolfQuatData* s) {
        return s == nullptr ? 0.0f : s->m_ReadyInfo_AngleNum.y + s->m_ReadyInfo_AngleNum.z;
    };
    r.m_SwingPath_ClubDir[0] = v(k);
    // With 4 at the key and 10 at the later sample entry 1 is 10 - 8 = 2. A missing later sample
    // counts as 0 and gives -8.
    r.m_SwingPath_ClubDir[1] = v(after) - 2.0f * v(k);
}

// The mean line angle of the key and of the samples key - 1 to key - 9 within 30 degrees of the
// address yaw, less the reference.
float ForwardLinePath(const BT_Result& r, int key, float reference) {
    std::vector<float> lines;
    for (int back = 0; back <= 9; ++back) {
        const GolfQuatData* s = r.Sample(key - back);
        // The key itself skips the yaw test, so the list cannot be empty once the caller has
        // checked that the key sample exists.
        if (s != nullptr && (back == 0 || std::fabs(YawSinceAddress(*s)) <= 30.0f)) {
            lines.push_back(BT_Result::LineAngleOf(*s));
        }
    }
    return Mean(lines) - reference;
}

// The mean yaw since the address of the samples key + 11 to key + 20.
float FollowYaw(const BT_Result& r, int key) {
    std::vector<float> yaws;
    for (int i = 11; i <= 20; ++i) {
        if (const GolfQuatData* s = r.Sample(key + i)) {
            yaws.push_back(YawSinceAddress(*s));
        }
    }
    return Mean(yaws);
}

}  // namespace

float BT_Result::SwingPath_ClubReference(const GolfOption& option, int club) {
    // LineAnglePath and SwingPath_DriverHitYes3 to 5 share this lookup, which keeps their entry 0
    // measured from the same club option.
    return BT_ResultDriverMeasure::ClubOption(option, BT_ResultDriverMeasure::kSpinCheck, club,
                                              0.0f);
}

void BT_Result::SwingPath_Putter(GolfUser& user) {
    if (m_SenData->m_BallHit_Mode) {
        SwingPath_PutterHitYes2(user);
    } else {
        SwingPath_PutterHitNo2(user);
    }
}

void BT_Result::SwingPath_Driver(GolfUser& user) {
    if (m_SenData->m_BallHit_Mode) {
        SwingPath_DriverHitYes7(user);
    } else {
        SwingPath_DriverHitNo2(user);
    }
}

void BT_Result::SwingPath_PutterHitYes1(GolfUser&) {
    YawRollPath(*this, m_SenData->m_HitNum_Impact1);
}

void BT_Result::SwingPath_DriverHitNo3(GolfUser& user) {
    SwingPath_PutterHitNo2(user);
}

void BT_Result::SwingPath_PutterHitNo1(GolfUser&) {
    const int key = m_SenData->m_HitNum_Impact1;
    const float reference = GolfDocment::gOption.m_SpinCheck_Putter;
    // The two sides are independent: a missing sample leaves only its own entry unchanged.
    if (const GolfQuatData* s = Sample(key - 5)) {
        m_SwingPath_ClubDir[0] = LineAngleOf(*s) - reference;
    }
    if (const GolfQuatData* s = Sample(key + 5)) {
        m_SwingPath_ClubDir[1] = LineAngleOf(*s) - reference;
    }
}

void BT_Result::SwingPath_DriverHitNo1(GolfUser&) {
    const int key = m_SenData->m_HitNum_Impact1;
    if (const GolfQuatData* s = Sample(key - 1)) {
        m_SwingPath_ClubDir[0] = 0.5f * LineAngleTopOf(*s);
    }
    if (const GolfQuatData* s = Sample(key + 1)) {
        m_SwingPath_ClubDir[1] = 0.5f * LineAngleTopOf(*s);
    }
}

void BT_Result::SwingPath_DriverHitYes1(GolfUser& user) {
    const int key = m_SenData->m_HitNum_Impact3;
    const GolfQuatData* k = Sample(key);
    const GolfQuatData* s = Sample(key - 2);
    if (k == nullptr || s == nullptr) {
        return;
    }
    const Vector3 e = Quaternion::Inverse(k->m_Move_Quaternion).eulerAngles();
    // Turns the earlier position by the x and y angles of the inverse key rotation with z set to
    // 0, so the key's roll is not taken out of it.
    const Vector3 p = Quaternion::Euler(e.x, e.y, 0.0f) * s->m_Next_Pos;
    const float angle = Vector3::Angle({-p.x, -p.y, 0.0f}, HandAxis(user));
    // Vector3::Angle has no sign, so p.y supplies it, mirrored for a left-handed player: p.y = 0.2
    // gives +angle right-handed and -angle left-handed.
    const bool positive = user.m_Batter_Right ? p.y >= 0.0f : p.y < 0.0f;
    m_SwingPath_ClubDir[0] = positive ? angle : -angle;
    // Built on entry 0, which therefore has to be written first.
    m_SwingPath_ClubDir[1] = 1.5f * RollStep(*s) - m_SwingPath_ClubDir[0];
}

void BT_Result::SwingPath_DriverHitYes2(GolfUser&) {
    if (const GolfQuatData* k = Sample(m_SenData->m_HitNum_Impact3)) {
        // A line angle of 93 gives (93 - 85) * 0.75 = 6, and a roll step of 5 then makes entry 1
        // equal to 10.5 - 6 = 4.5.
        m_SwingPath_ClubDir[0] = (LineAngleOf(*k) - 85.0f) * 0.75f;
        m_SwingPath_ClubDir[1] = 2.1f * RollStep(*k) - m_SwingPath_ClubDir[0];
    }
}

void BT_Result::SwingPath_DriverHitYes3(GolfUser& user) {
    if (const GolfQuatData* k = Sample(m_SenData->m_HitNum_Impact3)) {
        m_SwingPath_ClubDir[0] =
            LineAngleOf(*k) - SwingPath_ClubReference(GolfDocment::gOption, user.m_BallData.m_Club);
        m_SwingPath_ClubDir[1] = 2.0f * RollStep(*k) - m_SwingPath_ClubDir[0];
    }
}

void BT_Result::SwingPath_DriverHitYes4(GolfUser& user) {
    GolfSenData& d = *m_SenData;
    const int key = d.m_HitNum_Impact3;
    const GolfQuatData* k = Sample(key);
    if (k == nullptr) {
        return;
    }
    const float e0 = ForwardLinePath(
        *this, key, SwingPath_ClubReference(GolfDocment::gOption, user.m_BallData.m_Club));
    const float y = FollowYaw(*this, key);
    float e1 = 0.0f;
    // A left-handed player's second entry follows the key's roll step. A right-handed one's
    // follows entry 0 and, when that is not positive, the yaw after the impact as well.
    if (!user.m_Batter_Right) {
        e1 = 3.0f * RollStep(*k) - e0;
    } else if (e0 > 0.0f) {
        e1 = -1.02f * e0;
    } else {
        // With e0 = -5 and y = 10, t = 5 - 3 * 1 = 2 and e1 = 1.8. With y = 20, t = 5 - 33 = -28,
        // which is held at -20.
        const float t = std::fabs(e0) - 3.0f * (std::fabs(y) - 9.0f);
        e1 = t > 0.0f ? 0.9f * t : std::max(t, -20.0f);
    }
    // These line angles go into m_LogReturn3 only and do not affect the path; it becomes 0 when no
    // yaw lies between 0 and 30 degrees.
    std::vector<float> lines;
    for (int i = 1; i <= 30; ++i) {
        const GolfQuatData* s = Sample(key + i);
        if (s == nullptr) {
            continue;
        }
        const float yaw = YawSinceAddress(*s);
        if (yaw > 0.0f && yaw < 30.0f) {
            lines.push_back(LineAngleOf(*s));
        }
    }
    m_SwingPath_ClubDir[0] = e0;
    m_SwingPath_ClubDir[1] = e1;
    d.m_LogReturn2 = y;
    d.m_LogReturn3 = Mean(lines);
}

void BT_Result::SwingPath_DriverHitYes5(GolfUser& user) {
    const int key = m_SenData->m_HitNum_Impact3;
    const GolfQuatData* k = Sample(key);
    if (k == nullptr) {
        return;
    }
    m_SwingPath_ClubDir[0] = ForwardLinePath(
        *this, key, SwingPath_ClubReference(GolfDocment::gOption, user.m_BallData.m_Club));
    // The same rule as at the end of LineAnglePath, but here entry 0 averages up to ten samples.
    m_SwingPath_ClubDir[1] = std::fabs(m_SwingPath_ClubDir[0]) - 0.5f * k->m_Move_Angle;
    m_SenData->m_LogReturn2 = FollowYaw(*this, key);
}

void BT_Result::SwingPath_DriverHitYes6(GolfUser& user) {
    LineAnglePath(*this, user, m_SenData->m_HitNum_Impact3, false);
}

void BT_Result::SwingPath_DriverHitYes7(GolfUser& user) {
    // Starts from Impact1 with the pair test on, while SwingPath_DriverHitYes6 starts from Impact3
    // without it.
    LineAnglePath(*this, user, m_SenData->m_HitNum_Impact1, true);
}

void BT_Result::SwingPath_DriverHitNo2(GolfUser& user) {
    const int key = m_SenData->m_HitNum_Impact1;
    const GolfQuatData* k = Sample(key);
    // The pitch difference at the key is turned back out of both positions below. Without a key
    // sample rise is 0 and the positions stay as they are.
    const float rise = k == nullptr ? 0.0f : k->m_Next_PitchYawRoll.x - k->m_Ready_PitchYawRoll.x;
    const Quaternion level = Quaternion::Euler(-rise, 0.0f, 0.0f);
    const Vector3 axis = HandAxis(user);
    const bool right = user.m_Batter_Right;
    // The signed direction of a sample's step in the levelled address-turned frame; the
    // falling side is positive before the impact for a right-handed player.
    const auto direction = [&](const GolfQuatData& s, bool before) {
        const Vector3 p = level * s.m_Prev_PosEx;
        const Vector3 q = level * s.m_Next_PosEx;
        const float dx = q.x - p.x;
        const float dy = q.y - p.y;
        const float theta = Vector3::Angle({dx, dy, 0.0f}, axis);
        const bool rising = dy > 0.0f;
        // A rising step is negative for a right-handed player before the impact and a left-handed
        // one after it; in the other two cases a falling or flat step is. A right-handed falling
        // step at 40 degrees thus gives 20 before the impact and -20 after it.
        const bool negative = before == right ? rising : !rising;
        return 0.5f * (negative ? -theta : theta);
    };
    // Each side needs only its own sample, three slots from the key; if it is missing, that entry
    // keeps its earlier value.
    if (const GolfQuatData* s = Sample(key - 3)) {
        m_SwingPath_ClubDir[0] = direction(*s, true);
    }
    if (const GolfQuatData* s = Sample(key + 3)) {
        m_SwingPath_ClubDir[1] = direction(*s, false);
    }
}
