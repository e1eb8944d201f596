/*
 * Converts quaternions and Euler angles into signed degrees or into a direction vector. Most
 * conversions take the platform's Euler angles and bring them into a signed range, while
 * Angle_ChangePitchYawRoll works the angles out from the quaternion itself.
 */
#include <cmath>

#include "platform/core/EulerWrap.h"
#include "platform/core/Mathf.h"
#include "services/GolfUtil.h"

namespace _GolfLib {

namespace {

constexpr Vector3 kBack{0.0f, 0.0f, -1.0f};

// 350 becomes -10, while 180 and anything below it, negatives included, stay as they are.
float ReduceAbove180(float degrees) {
    return degrees > 180.0f ? degrees - 360.0f : degrees;
}

}  // namespace

Vector3 GolfUtil::Angle_ChangeSenser(float x, float y, float z, float w) {
    return WrapAngles180Once(Quaternion(y, z, x, w).eulerAngles());
}

Vector3 GolfUtil::Angle_QuaternionPos(const Quaternion& q) {
    return q * kBack;
}

// Inverse(q1) * q2 is the turn that leads from q1 to q2, seen in q1's own frame; equal inputs give
// no turn.
Vector3 GolfUtil::Angle_QuaternionMove(const Quaternion& q1, const Quaternion& q2) {
    return WrapAngles180Once((Quaternion::Inverse(q1) * q2).eulerAngles());
}

Vector3 GolfUtil::Angle_Abs(const Vector3& e) {
    return {std::fabs(e.x), std::fabs(e.y), std::fabs(e.z)};
}

Vector3 GolfUtil::Angle_ChangeSign(const Vector3& e) {
    return WrapAngles180Once(e);
}

Vector3 GolfUtil::Angle_ChangePitchYawRoll(const Quaternion& q) {
    const float n = std::sqrt(q.sqrMagnitude());
    // Written as a negated test so that a NaN length is caught along with zero before the
    // division.
    if (!(n > 0.0f)) {
        return Vector3::zero();
    }
    const float x = q.x / n, y = q.y / n, z = q.z / n, w = q.w / n;
    constexpr float kToDegrees = 180.0f / 3.1415927f;
    // A quarter turn about z (z = w = 0.7071) gives atan2(1, 0), so the result is (0, 90, 0).
    return {std::asin(2.0f * (w * y - z * x)) * kToDegrees,
            std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (y * y + z * z)) * kToDegrees,
            std::atan2(2.0f * (y * z + w * x), 1.0f - 2.0f * (x * x + y * y)) * kToDegrees};
}

Vector3 GolfUtil::Angle_PitchYawRoll(const Quaternion& q) {
    return Angle_PitchYawRoll(q.eulerAngles());
}

Vector3 GolfUtil::Angle_PitchYawRoll(const Vector3& e) {
    return {ReduceAbove180(e.x), ReduceAbove180(e.y), ReduceAbove180(e.z)};
}

// Pitch is applied before yaw, and swapping the two would give another direction. e.z has no
// influence.
Vector3 GolfUtil::Angle_PitchYawRollPos(const Vector3& e) {
    const Vector3 pitched = Quaternion::AngleAxis(e.x, Vector3::right()) * kBack;
    return Quaternion::AngleAxis(e.y, Vector3::up()) * pitched;
}

}  // namespace _GolfLib
