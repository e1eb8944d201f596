#pragma once

#include "platform/core/Vector3.h"

// A rotation as a quaternion (x, y, z, w), w the scalar part. Products are Hamilton products;
// q * v rotates v by q (q v q^-1). Euler angles are degrees, composed yaw about y, then pitch
// about x, then roll about z: Euler(x, y, z) = Qy(y) * Qx(x) * Qz(z).
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    constexpr bool operator==(const Quaternion& o) const = default;

    // Hamilton product: (a * b) applies b first, then a.
    Quaternion operator*(const Quaternion& o) const;
    // Rotates a vector.
    Vector3 operator*(const Vector3& v) const;

    float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    // Unit quaternion, or identity for a quaternion too short to normalise.
    Quaternion normalized() const;

    // Conjugate over squared norm; identity for a zero quaternion.
    static Quaternion Inverse(const Quaternion& q);
    static float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Rotation of `degrees` about `axis` (normalised here; a zero axis gives identity).
    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    // Composition of Euler angles in degrees as described above.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& e) { return Euler(e.x, e.y, e.z); }
    // Angle in degrees between two rotations, 0 to 180 (q and -q are the same rotation).
    static float Angle(const Quaternion& a, const Quaternion& b);
    // Rotation whose forward (+z) points along `forward` with `up` as near to up as possible.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up());
    // Rotation that turns direction `from` onto direction `to`.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    // Spherical blend along the shorter arc, t clamped to [0, 1]; the result is unit.
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    // Normalised linear blend along the shorter arc, t clamped to [0, 1].
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    // Turns `from` towards `to` by at most `maxDegrees` (never past `to`).
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
    // Angle in degrees (0 to 360) and unit axis of this rotation; identity gives 0 about +x.
    void ToAngleAxis(float& degrees, Vector3& axis) const;

    // Euler extraction (the inverse of Euler) as (pitch, yaw, roll) in degrees, each in
    // [0, 360) except that a value less than 0.0057 below 0 is kept as it is. The quaternion is
    // normalised first and the asin argument clamped, so a near-vertical pose gives no NaN; at
    // the vertical itself roll is 0 and the whole turn about the vertical is yaw.
    Vector3 eulerAngles() const;
};
