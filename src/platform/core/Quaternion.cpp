/*
 * Builds rotations from angles, axes and directions, applies and blends them, and reads angles
 * back out. LookRotation goes through an orthonormal basis and falls back to FromToRotation when
 * that basis cannot be formed, while Slerp and RotateTowards share one spherical blend. The blends
 * and the conversions back to angles normalise; the product, Inverse and Angle do not, so a long
 * chain of products drifts from unit length unless the caller normalises it.
 */
#include "platform/core/Quaternion.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Mathf.h"

namespace {

// Angles within this of the [0, 360) ends stay where they are (a tiny negative extraction of an
// intended 0 is not turned into 359.99...).
constexpr float kNegativeFlip = -0.0001f * Mathf::Rad2Deg;
constexpr float kPositiveFlip = 360.0f + kNegativeFlip;

// Adds or removes one turn at most, which is enough for the asin and atan2 results passed in, all
// within -180 to 180. -90 becomes 270, while -0.003 stays.
float MakePositive(float degrees) {
    if (degrees < kNegativeFlip) {
        degrees += 360.0f;
    } else if (degrees > kPositiveFlip) {
        degrees -= 360.0f;
    }
    return degrees;
}

float ToDegrees(double radians) {
    return static_cast<float>(radians * static_cast<double>(Mathf::Rad2Deg));
}

// Rotation whose matrix has the orthonormal columns r, u, f (a proper rotation).
Quaternion FromBasis(const Vector3& r, const Vector3& u, const Vector3& f) {
    const float m00 = r.x, m01 = u.x, m02 = f.x;
    const float m10 = r.y, m11 = u.y, m12 = f.y;
    const float m20 = r.z, m21 = u.z, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch divides by four times one component of q, chosen so that it cannot be near zero.
    // A positive trace means w * w > 0.25; otherwise the largest diagonal entry marks the largest
    // of x, y and z. A half turn about y has the diagonal (-1, 1, -1), so the third branch gets s
    // = 4 and y = 1.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion e = b;
    float c = Quaternion::Dot(a, b);
    // q and -q are the same rotation, so flipping b when the dot product is negative selects the
    // shorter arc.
    if (c < 0.0f) {
        e = {-b.x, -b.y, -b.z, -b.w};
        c = -c;
    }
    float wa = 1.0f - t;
    float wb = t;
    // Close rotations blend linearly: sin(theta) would be too small to divide by.
    if (c < 0.9995f) {
        // theta is the angle between the quaternions, half the angle of the turn, so the 0.9995
        // limit is a turn of about 3.6 degrees.
        const float theta = std::acos(std::min(c, 1.0f));
        const float s = std::sin(theta);
        wa = std::sin((1.0f - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    return Quaternion(wa * a.x + wb * e.x, wa * a.y + wb * e.y, wa * a.z + wb * e.z,
                      wa * a.w + wb * e.w)
        .normalized();
}

}  // namespace

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(const Vector3& v) const {
    // q v q^-1 written out; dividing by the squared norm keeps it exact for non-unit q.
    const float n = sqrMagnitude();
    // The negated test also catches a NaN norm, which `n <= 0` would let through.
    if (!(n > 0.0f)) {
        return v;
    }
    const Vector3 u(x, y, z);
    // A quarter turn about y has u = (0, 0.7071, 0) and w = 0.7071: for v = +z the first two terms
    // vanish and the cross term gives +x.
    const Vector3 r = v * (w * w - Vector3::Dot(u, u)) + u * (2.0f * Vector3::Dot(u, v)) +
                      Vector3::Cross(u, v) * (2.0f * w);
    return r / n;
}

Quaternion Quaternion::normalized() const {
    const float m = std::sqrt(sqrMagnitude());
    if (!(m > 1e-6f) || !std::isfinite(m)) {
        return identity();
    }
    return {x / m, y / m, z / m, w / m};
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    const float n = q.sqrMagnitude();
    if (!(n > 0.0f) || !std::isfinite(n)) {
        return identity();
    }
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 a = axis.normalized();
    // An exact comparison is enough, because normalized() returns exactly zero for a vector that
    // is too short.
    if (a == Vector3::zero()) {
        return identity();
    }
    // Half the angle, because q acts on both sides of v in q v q^-1.
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {a.x * s, a.y * s, a.z * s, std::cos(half)};
}

// The product Qy * Qx * Qz multiplied out. Angles are not wrapped: a yaw of 360 gives w = -1, the
// same rotation as identity but not equal to it under operator==.
Quaternion Quaternion::Euler(float x, float y, float z) {
    const float hx = x * Mathf::Deg2Rad * 0.5f;
    const float hy = y * Mathf::Deg2Rad * 0.5f;
    const float hz = z * Mathf::Deg2Rad * 0.5f;
    const float cx = std::cos(hx), sx = std::sin(hx);
    const float cy = std::cos(hy), sy = std::sin(hy);
    const float cz = std::cos(hz), sz = std::sin(hz);
    return {sx * cy * cz + cx * sy * sz, cx * sy * cz - sx * cy * sz, cx * cy * sz - sx * sy * cz,
            cx * cy * cz + sx * sy * sz};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    const float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    // Near 1 acos turns rounding into visible angles, so turns below about 0.16 degrees count as
    // 0. RotateTowards relies on that exact 0. Both inputs must be unit.
    return d > 0.999999f ? 0.0f : 2.0f * std::acos(d) * Mathf::Rad2Deg;
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = forward.normalized();
    if (f == Vector3::zero()) {
        return identity();
    }
    // `up` need not be unit or perpendicular to f. Crossing f with the unit r afterwards gives the
    // corrected up, already unit length.
    const Vector3 r = Vector3::Cross(up, f).normalized();
    if (r == Vector3::zero()) {
        // Up along forward (or no up): any roll is as good; take the shortest turn from +z.
        return FromToRotation(Vector3::forward(), f);
    }
    return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a == Vector3::zero() || b == Vector3::zero()) {
        return identity();
    }
    const float d = Vector3::Dot(a, b);
    if (d > 1.0f - 1e-6f) {
        return identity();
    }
    // Here both the cross product and 1 + d approach zero, so the general formula below would have
    // nothing to normalise.
    if (d < -1.0f + 1e-6f) {
        // Opposite directions: half a turn about any axis perpendicular to `from`.
        Vector3 axis = Vector3::Cross(a, Vector3::right());
        // `from` lies along x, so the cross product with right() vanishes; up() is then
        // perpendicular to it.
        if (axis.sqrMagnitude() < 1e-6f) {
            axis = Vector3::Cross(a, Vector3::up());
        }
        axis = axis.normalized();
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    // (sin, 1 + cos) of the full angle points the same way as (sin, cos) of half of it, so
    // normalising halves the angle without trigonometry. At 90 degrees both parts are 1 and become
    // 0.7071.
    const Vector3 c = Vector3::Cross(a, b);
    return Quaternion(c.x, c.y, c.z, 1.0f + d).normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    const float u = Mathf::Clamp01(t);
    // The negative weight has the effect of flipping b, as in SlerpUnclamped.
    const float sb = Dot(a, b) < 0.0f ? -u : u;
    const float sa = 1.0f - u;
    return Quaternion(sa * a.x + sb * b.x, sa * a.y + sb * b.y, sa * a.z + sb * b.z,
                      sa * a.w + sb * b.w)
        .normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to,
                                     float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) {
        return to;
    }
    // With 90 degrees between them and maxDegrees 30, t is 1/3. A negative maxDegrees gives a
    // negative t and turns away from `to`.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
    const Quaternion q = normalized();
    // Rounding can leave w just past 1, where acos would return NaN.
    const float w1 = Mathf::Clamp(q.w, -1.0f, 1.0f);
    degrees = 2.0f * std::acos(w1) * Mathf::Rad2Deg;
    const float s = std::sqrt(std::max(0.0f, 1.0f - w1 * w1));
    // Near 0 or 360 degrees the vector part is too small to give an axis, so +x stands in.
    axis = s < 1e-6f ? Vector3::right() : Vector3(q.x / s, q.y / s, q.z / s);
}

Vector3 Quaternion::eulerAngles() const {
    // Worked in double: near a vertical pose the atan2 arguments are differences of nearly
    // equal products, which float would turn into noise. The result is rounded to float once.
    const double dx = x;
    const double dy = y;
    const double dz = z;
    const double dw = w;
    const double n = std::sqrt(dx * dx + dy * dy + dz * dz + dw * dw);
    if (!(n > 0.0) || !std::isfinite(n)) {
        return Vector3::zero();
    }
    const double qx = dx / n, qy = dy / n, qz = dz / n, qw = dw / n;
    const double sinPitch = std::clamp(2.0 * (qw * qx - qy * qz), -1.0, 1.0);
    const double pitch = std::asin(sinPitch);
    double yaw = 0.0;
    double roll = 0.0;
    if (std::fabs(sinPitch) > 1.0 - 1e-12) {
        // Gimbal lock: only yaw - roll (pitch up) or yaw + roll (pitch down) is defined. The
        // whole turn about the vertical goes to yaw and roll is 0.
        const double r01 = 2.0 * (qx * qy - qw * qz);
        const double r00 = 1.0 - 2.0 * (qy * qy + qz * qz);
        // With pitch up, r00 and r01 are the cosine and sine of yaw - roll; with pitch down, the
        // cosine and minus the sine of yaw + roll, hence the sign change. Yaw 50 with roll 20 at
        // pitch 90 comes back as yaw 30, roll 0.
        yaw = std::atan2(sinPitch > 0.0 ? r01 : -r01, r00);
    } else {
        // Both arguments carry the factor cos(pitch), which is positive here and so cancels in
        // atan2; the same holds for roll.
        yaw = std::atan2(2.0 * (qx * qz + qw * qy), 1.0 - 2.0 * (qx * qx + qy * qy));
        roll = std::atan2(2.0 * (qx * qy + qw * qz), 1.0 - 2.0 * (qx * qx + qz * qz));
    }
    return {MakePositive(ToDegrees(pitch)), MakePositive(ToDegrees(yaw)),
            MakePositive(ToDegrees(roll))};
}
