/*
 * Computes m_Angle_Side, the side angle of a hit, from how the club's orientation changed between
 * address and impact. AngleSide_Driver_HitYes600 picks the impact sample by club class and hands
 * it to one of the numbered variants, which are alternative measures of that turn: Euler
 * differences, raw sensor quaternions, pitch-levelled orientations, or blends of these. The
 * variants return their value and leave the storing to the dispatcher. They read the sample and
 * m_SenData, so both must be filled for the swing before the call.
 */
#include <cmath>

#include "model/GolfDocment.h"
#include "model/GolfOption.h"
#include "model/GolfQuatData.h"
#include "model/GolfSenData.h"
#include "model/GolfUser.h"
#include "platform/core/Quaternion.h"
#include "services/GolfUtil.h"
#include "swing/BT_Result.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfOption;
using _GolfLib::GolfQuatData;
using _GolfLib::GolfUtil;

namespace {

Quaternion Raw(const Vector4& v) {
    return {v.x, v.y, v.z, v.w};
}

// The roll of a rotation, wrapped one step.
float Roll(const Quaternion& q) {
    return GolfUtil::Angle_EulerSigned(q).z;
}

// v moved by step toward zero.
float TowardZero(float v, float step) {
    // Callers use this only for values beyond the step. A smaller v would cross zero, as 1 with
    // step 3 gives -2, and v = 0 comes out as +step.
    return v > 0.0f ? v - step : v + step;
}

// The address and impact orientations turned to a common virtual address pitch (the option's
// angle): each side is pitched three times more so that its wrapped pitch settles.
void Levelled(const GolfQuatData& p, float addressPitch, float t, Quaternion& q, Quaternion& s) {
    // The two angles passed add up to the side's own pitch: (addressPitch + t) - t here, and r +
    // (n - r) = n below. With address pitch 50, t 10, impact pitch 55 and a pitch change of 5, the
    // calls get 60, -10 and 60, -5, so both sides share the first angle.
    q = GolfUtil::Angle_LevelPitch(p.m_Ready_Quaternion, addressPitch + t, -t);
    const float n = p.m_Next_PitchYawRoll.x;
    const float r = n + t - p.m_ReadyInfo_AngleNum.x;
    s = GolfUtil::Angle_LevelPitch(p.m_Next_Quaternion, r, n - r);
}

// The signed angle of the left axis turned by roll, then pitch, against the left axis in the
// x-y plane, positive when it points up.
float FaceAngle(float pitch, float roll) {
    return GolfUtil::Angle_SignedBy(GolfUtil::Angle_FaceLeftAngle(pitch, roll),
                                    GolfUtil::Angle_FaceLeft(pitch, roll).y);
}

}  // namespace

void BT_Result::AngleSide_Driver_HitYes600(GolfUser& user) {
    const GolfOption& o = GolfDocment::gOption;
    const _GolfLib::GolfBall& ball = user.m_BallData;
    const bool wood = ball.ClubType_Driver() || ball.ClubType_Wood();
    const GolfQuatData* p =
        Sample(wood ? m_SenData->m_HitNum_Impact3 : m_SenData->m_HitNum_Impact2);
    // A missing sample stores 0, so the previous swing's angle does not linger.
    if (p == nullptr) {
        m_Angle_Side = 0.0f;
        return;
    }
    // Drivers and woods always read the raw sensor; m_ShotType1 has no effect.
    if (wood) {
        m_Angle_Side = AngleSide_Driver_HitYes_Test08(user, o, *p);
        return;
    }
    // The option is loaded once, so a single value decides the dispatch; a value outside 0 to 7
    // stores 0.
    switch (o.m_ShotType2.load()) {
        case 0:
            m_Angle_Side = AngleSide_Driver_HitYes_Test00(user, o, *p);
            break;
        case 1:
            m_Angle_Side = AngleSide_Driver_HitYes_Test01(user, o, *p);
            break;
        case 2:
            m_Angle_Side = AngleSide_Driver_HitYes_Test02(user, o, *p);
            break;
        case 3:
            m_Angle_Side = AngleSide_Driver_HitYes_Test03(user, o, *p);
            break;
        case 4:
            m_Angle_Side = AngleSide_Driver_HitYes_Test04(user, o, *p);
            break;
        case 5:
            m_Angle_Side = AngleSide_Driver_HitYes_Test05(user, o, *p);
            break;
        case 6:
            m_Angle_Side = AngleSide_Driver_HitYes_Test06(user, o, *p);
            break;
        case 7:
            m_Angle_Side = AngleSide_Driver_HitYes_Test07(user, o, *p);
            break;
        default:
            m_Angle_Side = 0.0f;
            break;
    }
}

float BT_Result::AngleSide_Driver_HitYes_Test00(GolfUser&, const GolfOption&,
                                                const GolfQuatData& p) {
    return -EulerSinceAddress(p).z;
}

float BT_Result::AngleSide_Driver_HitYes_Test01(GolfUser&, const GolfOption&,
                                                const GolfQuatData& p) {
    return -(p.m_ReadyInfo_AngleNum.y + p.m_ReadyInfo_AngleNum.z);
}

float BT_Result::AngleSide_Driver_HitYes_Test02(GolfUser& user, const GolfOption& o,
                                                const GolfQuatData& p) {
    // Plain mean of the two measures: 4 and 6 give 5.
    return (AngleSide_Driver_HitYes_Test00(user, o, p) +
            AngleSide_Driver_HitYes_Test01(user, o, p)) *
           0.5f;
}

float BT_Result::AngleSide_Driver_HitYes_Test03(GolfUser&, const GolfOption& o,
                                                const GolfQuatData& p) {
    Quaternion q;
    Quaternion s;
    Levelled(p, m_SenData->m_Ready_PitchYawRoll.Get().x, o.m_TestReadyAngle, q, s);
    // Inverse(q) * s is the turn from address to impact in the address frame. Quaternion products
    // do not commute, so the order of the operands matters.
    return -Roll(Quaternion::Inverse(q) * s);
}

float BT_Result::AngleSide_Driver_HitYes_Test04(GolfUser&, const GolfOption& o,
                                                const GolfQuatData& p) {
    Quaternion q;
    Quaternion s;
    Levelled(p, m_SenData->m_Ready_PitchYawRoll.Get().x, o.m_TestReadyAngle, q, s);
    const Vector3 d = GolfUtil::Angle_AxisMove(q.eulerAngles(), s.eulerAngles());
    // Sums yaw and roll as Test01 does, but on the levelled orientations, so the address pitch the
    // player chose weighs less.
    return -(d.y + d.z);
}

float BT_Result::AngleSide_Driver_HitYes_Test05(GolfUser& user, const GolfOption& o,
                                                const GolfQuatData& p) {
    return (AngleSide_Driver_HitYes_Test04(user, o, p) +
            AngleSide_Driver_HitYes_Test03(user, o, p)) *
           0.5f;
}

float BT_Result::AngleSide_Driver_HitYes_Test06(GolfUser&, const GolfOption&,
                                                const GolfQuatData& p) {
    // Both face angles use the impact pitch and differ only in the roll they are given: the yaw
    // change since address first, the impact roll second.
    const float a1 = FaceAngle(p.m_Next_PitchYawRoll.x, p.m_ReadyInfo_AngleNum.y);
    const float a2 = FaceAngle(p.m_Next_PitchYawRoll.x, p.m_Next_PitchYawRoll.z);
    const float blend = (a1 * 40.0f + a2 * 60.0f) * 0.01f;
    // Angles on the same side are halved after blending: 5 and 10 blend to 8 and return 4.
    // Opposite signs already cancel in part, so -5 and 10 blend to 4 and return 4. A zero on
    // either side also skips the halving.
    const bool sameSide = (a1 < 0.0f && a2 < 0.0f) || (a1 > 0.0f && a2 > 0.0f);
    return sameSide ? blend * 0.5f : blend;
}

float BT_Result::AngleSide_Driver_HitYes_Test07(GolfUser&, const GolfOption&,
                                                const GolfQuatData& p) {
    // Travel is only the yardstick and is not returned. With travel 2, roll 3 and turn 6 the
    // distances are 1 and 4, so the result is -3; a tie goes to turn.
    const float travel = LineAngleTopOf(p);
    const float roll = EulerSinceAddress(p).z;
    const float turn = p.m_ReadyInfo_AngleNum.y + p.m_ReadyInfo_AngleNum.z;
    // The face measure nearer the travel direction.
    return std::fabs(travel - roll) < std::fabs(travel - turn) ? -roll : -turn;
}

float BT_Result::AngleSide_Driver_HitYes_Test08(GolfUser&, const GolfOption&,
                                                const GolfQuatData& p) {
    // Uses the unprocessed sensor quaternions and takes the x component, where the other rotation
    // measures take z.
    const Quaternion turn = Quaternion::Inverse(Raw(p.m_Ready_Vector4)) * Raw(p.m_Next_Vector4);
    return -GolfUtil::Angle_EulerSigned(turn).x;
}

float BT_Result::AngleSide_Driver_HitYes_Test11(GolfUser&, const GolfOption&,
                                                const GolfQuatData& p) {
    const float s = p.m_ReadyInfo_AngleNum.y + p.m_ReadyInfo_AngleNum.z;
    if (std::fabs(s) < 6.0f) {
        return std::fabs(s);
    }
    // The max adds the yaw step only when it is positive: a sum of 8 gives -10 with a step of 2,
    // but -8 with a step of -2.
    return -std::max(s + p.m_Move_AngleNum.y, s);
}

float BT_Result::AngleSide_Driver_HitYes_Test12(GolfUser& user, const GolfOption&, int slot) {
    // The slot comes from the caller, so it is checked against the ring size before the lookup.
    if (slot < 0 || slot >= _GolfLib::GolfSenData::kMoveDataCount) {
        return 0.0f;
    }
    const GolfQuatData* p = Sample(slot);
    if (p == nullptr) {
        return 0.0f;
    }
    const float z = p->m_ReadyInfo_AngleNum.z;
    const float y = p->m_ReadyInfo_AngleNum.y;
    const float w = p->m_Move_Angle;
    // Small rolls are damped to a fifth and larger ones lose 3 degrees: 2 becomes 0.4, 5 becomes
    // 2.
    const float z1 = std::fabs(z) <= 3.0f ? z * 0.2f : TowardZero(z, 3.0f);
    float offset = 22.44f;
    // The yaw offset grows with the step angle. The tests run upward, so each limit belongs to the
    // lower band, and above 8 the initial 22.44 stays.
    if (w <= 5.0f) {
        offset = 0.44f;
    } else if (w <= 6.0f) {
        offset = 10.44f;
    } else if (w <= 7.0f) {
        offset = 14.94f;
    } else if (w <= 8.0f) {
        offset = 18.44f;
    }
    // The offset is mirrored for a left-handed batter before it meets the yaw.
    if (!user.m_Batter_Right) {
        offset = -offset;
    }
    const float y1 = y + offset;
    // For a right-handed batter with z 5, y -12 and step angle 6.5, y1 is -12 + 14.94 = 2.94, y2
    // is 0.94 and the result is -(2 + 0.94) = -2.94.
    const float y2 = std::fabs(y1) <= 2.0f ? y1 * 0.5f : TowardZero(y1, 2.0f);
    return -(z1 + y2);
}
