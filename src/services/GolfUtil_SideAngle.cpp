/*
 * Builds single-axis rotations and uses them to measure sideways angles and to level a pitch.
 * Angle_LevelPitch feeds its own signed Euler reading back into further X turns.
 */
#include "services/GolfUtil.h"

namespace _GolfLib {

Quaternion GolfUtil::Angle_RotX(float degrees) {
    return Quaternion::Euler(degrees, 0.0f, 0.0f);
}

Quaternion GolfUtil::Angle_RotY(float degrees) {
    return Quaternion::Euler(0.0f, degrees, 0.0f);
}

Quaternion GolfUtil::Angle_RotZ(float degrees) {
    return Quaternion::Euler(0.0f, 0.0f, degrees);
}

Vector3 GolfUtil::Angle_EulerSigned(const Quaternion& q) {
    return Angle_ChangeSign(q.eulerAngles());
}

// A sign of exactly zero negates the value, just as a negative one does.
float GolfUtil::Angle_SignedBy(float value, float sign) {
    return sign > 0.0f ? value : -value;
}

Vector3 GolfUtil::Angle_FaceLeft(float pitch, float roll) {
    return Angle_RotX(pitch) * (Angle_RotZ(roll) * Vector3::left());
}

// Dropping z measures the angle within the XY plane; the result is unsigned, 0 to 180.
float GolfUtil::Angle_FaceLeftAngle(float pitch, float roll) {
    const Vector3 h = Angle_FaceLeft(pitch, roll);
    return Vector3::Angle({h.x, h.y, 0.0f}, Vector3::left());
}

// A line straight up (dx 0, dy 1) gives -90 and one straight down gives 90.
float GolfUtil::Angle_LineTop(const Vector3& prevPosEx, const Vector3& nextPosEx) {
    const float dx = nextPosEx.x - prevPosEx.x;
    const float dy = nextPosEx.y - prevPosEx.y;
    const float a = Vector3::Angle({dx, dy, 0.0f}, Vector3::left());
    return dy > 0.0f ? -a : a;
}

Quaternion GolfUtil::Angle_LevelPitch(const Quaternion& q, float firstTurn, float target) {
    Quaternion r = q * Angle_RotX(-firstTurn);
    // With roll present, a local X turn does not change the Euler x by the same amount, so the
    // excess is measured again each round. A reading of 12 with target 10 turns by -2.
    for (int i = 0; i < 3; ++i) {
        r = r * Angle_RotX(-(Angle_EulerSigned(r).x - target));
    }
    return r;
}

}  // namespace _GolfLib
