#pragma once

#include <array>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

// A 4x4 float matrix acting on column vectors (p' = M p), stored column-major: element
// (row, col) is m[col * 4 + row], the layout OpenGL takes as is. Default-constructed it is all
// zeros; identity() is the usual starting point.
struct Matrix4x4 {
    std::array<float, 16> m{};

    static Matrix4x4 zero() { return {}; }
    static Matrix4x4 identity();

    // Element at (row, col); 0 for an index outside 0..3.
    float Get(int row, int col) const;
    float operator()(int row, int col) const { return Get(row, col); }
    // Sets (row, col); an index outside 0..3 is ignored.
    void Set(int row, int col, float value);

    bool operator==(const Matrix4x4& o) const = default;
    // (a * b) applies b first, then a.
    Matrix4x4 operator*(const Matrix4x4& o) const;

    // Full transform with the perspective divide by the resulting w (a w of 0 leaves the point
    // undivided).
    Vector3 MultiplyPoint(const Vector3& p) const;
    // Affine transform: rotation, scale and translation; the bottom row is ignored.
    Vector3 MultiplyPoint3x4(const Vector3& p) const;
    // Rotation and scale only (a direction: no translation).
    Vector3 MultiplyVector(const Vector3& v) const;

    float determinant() const;
    Matrix4x4 transpose() const;
    static Matrix4x4 Transpose(const Matrix4x4& a) { return a.transpose(); }
    // General inverse (cofactors, worked in double). A singular matrix (determinant 0) or one
    // whose inverse does not fit in floats has none and gives the zero matrix, which callers can
    // test for; a nearly singular one gives its true, large inverse.
    Matrix4x4 inverse() const;
    static Matrix4x4 Inverse(const Matrix4x4& a) { return a.inverse(); }

    // The translation column.
    Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }

    static Matrix4x4 Translate(const Vector3& t);
    // Rotation matrix of q (normalised first, so it matches q * v for any non-zero q).
    static Matrix4x4 Rotate(const Quaternion& q);
    static Matrix4x4 Scale(const Vector3& s);
    // Translate(position) * Rotate(rotation) * Scale(scale): scale, then rotate, then move, as a
    // Transform places its local points.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

    // Projection of camera space (+z forward, y up, x right) to clip space: for a point at depth
    // z in [zNear, zFar] the clip w is z and, after the divide, x, y and z run over -1..1
    // (z = -1 at zNear, 1 at zFar). fovY in degrees, aspect = width / height. Gives identity for
    // unusable values (fovY not in (0, 180), aspect not positive, zNear == zFar).
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float zNear, float zFar);
    // Orthographic projection of camera space (+z forward) onto -1..1 in x, y and z; identity
    // when a range is empty.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar);
    // View matrix of a camera at `eye` looking at `target`: maps world points into camera space
    // with +z towards the target, +y as near `up` as possible and +x to the right (left-handed).
    // A target at the eye looks along +z; an `up` along the view falls back to another axis.
    static Matrix4x4 LookAt(const Vector3& eye, const Vector3& target, const Vector3& up);
};
