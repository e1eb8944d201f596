/*
 * Builds, combines, inverts and applies 4x4 transforms whose floats lie column after column, so
 * elements 12 to 14 hold the translation. The builders start from identity or zeros and write just
 * the elements that differ, and TRS and LookAt both take their rotation part from Rotate. Points
 * then go through the Multiply functions, of which MultiplyPoint alone divides by w, as a
 * Perspective matrix needs. The determinant and the inverse share one cofactor expansion in
 * double. Unusable input raises no error: the projections answer with identity, the inverse with
 * zeros.
 */
#include "platform/core/Matrix4x4.h"

#include <cmath>

#include "platform/core/Mathf.h"

namespace {

// Both indices need checking, not just the flat one: (4, 0) would map to m[4], which is inside the
// array but belongs to (0, 1).
bool ValidIndex(int row, int col) {
    return row >= 0 && row < 4 && col >= 0 && col < 4;
}

// Inverse of a column-major matrix, unscaled (the adjugate), in double; returns the
// determinant. The expansion is written for row-major storage: read column-major it inverts the
// transpose, and the inverse of the transpose, stored row-major, is the inverse column-major.
double Adjugate(const std::array<float, 16>& f, std::array<double, 16>& inv) {
    // Widened before any product is taken: four floats multiplied together can leave the float
    // range at either end, but stay within that of a double.
    std::array<double, 16> a{};
    for (int i = 0; i < 16; ++i) {
        a[i] = f[i];
    }
    // The s terms are 2x2 minors of elements 0 to 7 and the c terms those of elements 8 to 15. The
    // determinant pairs each s with the c that uses the other two positions, and the cofactors
    // below reuse the same twelve values.
    const double s0 = a[0] * a[5] - a[4] * a[1];
    const double s1 = a[0] * a[6] - a[4] * a[2];
    const double s2 = a[0] * a[7] - a[4] * a[3];
    const double s3 = a[1] * a[6] - a[5] * a[2];
    const double s4 = a[1] * a[7] - a[5] * a[3];
    const double s5 = a[2] * a[7] - a[6] * a[3];
    const double c5 = a[10] * a[15] - a[14] * a[11];
    const double c4 = a[9] * a[15] - a[13] * a[11];
    const double c3 = a[9] * a[14] - a[13] * a[10];
    const double c2 = a[8] * a[15] - a[12] * a[11];
    const double c1 = a[8] * a[14] - a[12] * a[10];
    const double c0 = a[8] * a[13] - a[12] * a[9];
    const double det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    // Signs and transposition are already worked in, so dividing by det is all that remains. The
    // first two entries of each group of four use the c minors, the last two the s minors.
    inv[0] = a[5] * c5 - a[6] * c4 + a[7] * c3;
    inv[1] = -a[1] * c5 + a[2] * c4 - a[3] * c3;
    inv[2] = a[13] * s5 - a[14] * s4 + a[15] * s3;
    inv[3] = -a[9] * s5 + a[10] * s4 - a[11] * s3;
    inv[4] = -a[4] * c5 + a[6] * c2 - a[7] * c1;
    inv[5] = a[0] * c5 - a[2] * c2 + a[3] * c1;
    inv[6] = -a[12] * s5 + a[14] * s2 - a[15] * s1;
    inv[7] = a[8] * s5 - a[10] * s2 + a[11] * s1;
    inv[8] = a[4] * c4 - a[5] * c2 + a[7] * c0;
    inv[9] = -a[0] * c4 + a[1] * c2 - a[3] * c0;
    inv[10] = a[12] * s4 - a[13] * s2 + a[15] * s0;
    inv[11] = -a[8] * s4 + a[9] * s2 - a[11] * s0;
    inv[12] = -a[4] * c3 + a[5] * c1 - a[6] * c0;
    inv[13] = a[0] * c3 - a[1] * c1 + a[2] * c0;
    inv[14] = -a[12] * s3 + a[13] * s1 - a[14] * s0;
    inv[15] = a[8] * s3 - a[9] * s1 + a[10] * s0;
    return det;
}

}  // namespace

Matrix4x4 Matrix4x4::identity() {
    Matrix4x4 r;
    r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
    return r;
}

float Matrix4x4::Get(int row, int col) const {
    return ValidIndex(row, col) ? m[col * 4 + row] : 0.0f;
}

void Matrix4x4::Set(int row, int col, float value) {
    if (ValidIndex(row, col)) {
        m[col * 4 + row] = value;
    }
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            float s = 0.0f;
            for (int k = 0; k < 4; ++k) {
                // Column col of the result is this matrix applied to column col of o, which is why
                // o acts first.
                s += m[k * 4 + row] * o.m[col * 4 + k];
            }
            r.m[col * 4 + row] = s;
        }
    }
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    const Vector3 a = MultiplyPoint3x4(p);
    // The bottom row gives w, which is 1 for an affine matrix, so the divide then changes nothing.
    // A negative w divides too: a point behind a Perspective camera comes out with x and y
    // mirrored.
    const float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
    return w != 0.0f ? a / w : a;
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
            m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            r.m[row * 4 + col] = m[col * 4 + row];
        }
    }
    return r;
}

float Matrix4x4::determinant() const {
    std::array<double, 16> adj{};
    // Narrowing can turn a tiny determinant into 0 although an inverse exists: a uniform scale of
    // 1e-20 has determinant 1e-60.
    return static_cast<float>(Adjugate(m, adj));
}

Matrix4x4 Matrix4x4::inverse() const {
    std::array<double, 16> adj{};
    // Takes the double directly, not determinant(), so that such small scales still invert.
    const double det = Adjugate(m, adj);
    if (det == 0.0 || !std::isfinite(det)) {
        return zero();
    }
    Matrix4x4 r;
    for (int i = 0; i < 16; ++i) {
        const double v = adj[i] / det;
        // Tested after narrowing, since 1e39 is finite as a double but not as a float. One bad
        // element rejects the whole matrix, so no partly filled inverse is returned.
        if (!std::isfinite(static_cast<float>(v))) {
            return zero();
        }
        r.m[i] = static_cast<float>(v);
    }
    return r;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& t) {
    Matrix4x4 r = identity();
    r.m[12] = t.x;
    r.m[13] = t.y;
    r.m[14] = t.z;
    return r;
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& rotation) {
    const Quaternion q = rotation.normalized();
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 r = identity();
    // These formulas hold for a unit quaternion only. A quarter turn about y has y = w = 0.7071,
    // so yy and wy are 0.5: m[0] and m[10] become 0, m[8] becomes 1 and m[2] becomes -1, which
    // turns +z into +x.
    r.m[0] = 1.0f - 2.0f * (yy + zz);
    r.m[1] = 2.0f * (xy + wz);
    r.m[2] = 2.0f * (xz - wy);
    r.m[4] = 2.0f * (xy - wz);
    r.m[5] = 1.0f - 2.0f * (xx + zz);
    r.m[6] = 2.0f * (yz + wx);
    r.m[8] = 2.0f * (xz + wy);
    r.m[9] = 2.0f * (yz - wx);
    r.m[10] = 1.0f - 2.0f * (xx + yy);
    return r;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& s) {
    Matrix4x4 r;
    r.m[0] = s.x;
    r.m[5] = s.y;
    r.m[10] = s.z;
    r.m[15] = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation,
                         const Vector3& scale) {
    Matrix4x4 r = Rotate(rotation);
    for (int row = 0; row < 3; ++row) {
        // Scaling the columns of the rotation equals multiplying by Scale on the right, without
        // two full products. Scaling rows instead would apply the scale after the rotation.
        r.m[row] *= scale.x;
        r.m[4 + row] *= scale.y;
        r.m[8 + row] *= scale.z;
    }
    r.m[12] = position.x;
    r.m[13] = position.y;
    r.m[14] = position.z;
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovYDegrees, float aspect, float zNear, float zFar) {
    // The range tests are negated so that a NaN angle or aspect fails them and gives identity too.
    if (!(fovYDegrees > 0.0f && fovYDegrees < 180.0f) || !(aspect > 0.0f) || zNear == zFar) {
        return identity();
    }
    const float f = 1.0f / std::tan(fovYDegrees * Mathf::Deg2Rad * 0.5f);
    const float depth = zFar - zNear;
    Matrix4x4 r;
    r.m[0] = f / aspect;
    r.m[5] = f;
    // With zNear 1 and zFar 3, m[10] is 2 and m[14] is -3: depth 1 gives -1 / 1 = -1 and depth 3
    // gives 3 / 3 = 1. Depth 2 gives 0.5, so the mapping is not linear. m[15] must stay 0 for w to
    // be exactly z.
    r.m[10] = (zFar + zNear) / depth;
    r.m[11] = 1.0f;
    r.m[14] = -2.0f * zFar * zNear / depth;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) {
    if (left == right || bottom == top || zNear == zFar) {
        return identity();
    }
    Matrix4x4 r = identity();
    // A range of 0 to 10 gives scale 0.2 and offset -1, so 0 lands on -1 and 10 on 1. A reversed
    // range is accepted and flips its axis.
    r.m[0] = 2.0f / (right - left);
    r.m[5] = 2.0f / (top - bottom);
    r.m[10] = 2.0f / (zFar - zNear);
    r.m[12] = -(right + left) / (right - left);
    r.m[13] = -(top + bottom) / (top - bottom);
    r.m[14] = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Matrix4x4 Matrix4x4::LookAt(const Vector3& eye, const Vector3& target, const Vector3& up) {
    Vector3 forward = target - eye;
    if (forward.normalized() == Vector3::zero()) {
        forward = Vector3::forward();
    }
    // The camera's own rotation, then its rigid inverse: transposed rotation, turned translation.
    const Matrix4x4 rot = Rotate(Quaternion::LookRotation(forward, up));
    Matrix4x4 view = rot.transpose();
    // The eye is turned into camera axes first, then negated, so that the eye itself maps to the
    // origin. An eye at (0, 0, -10) looking at the origin with y up gives m[14] = 10, placing the
    // target 10 units ahead.
    const Vector3 t = view.MultiplyVector(eye);
    view.m[12] = -t.x;
    view.m[13] = -t.y;
    view.m[14] = -t.z;
    return view;
}
