/*
 * Checks Matrix4x4 against independent answers: transforms composed by hand from vectors and
 * quaternions, inverses computed by Eigen, and camera views worked out from geometry. The two
 * ExpectNear overloads compare vectors and matrices component by component, and a shared set of
 * poses feeds both the placement and the inverse tests. Exact equality is kept for results that
 * must not carry rounding, such as the identity or zero matrix returned for input that has no
 * proper answer.
 */
#include "platform/core/Matrix4x4.h"

#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <cmath>

#include "platform/core/Mathf.h"

namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float tol) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// Compares the stored elements one by one, so a failure names the flat index and not a row and
// column.
void ExpectNear(const Matrix4x4& a, const Matrix4x4& b, float tol) {
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(a.m[static_cast<std::size_t>(i)], b.m[static_cast<std::size_t>(i)], tol)
            << "element " << i;
    }
}

struct Pose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

// The last pose mirrors x and squeezes z to a hundredth. Its determinant is about -0.01, so a
// small or negative one must still count as invertible.
const Pose kPoses[] = {
    {{1.0f, 2.0f, 3.0f}, Quaternion::Euler(10.0f, 20.0f, 30.0f), {1.0f, 1.0f, 1.0f}},
    {{-5.0f, 0.5f, 40.0f}, Quaternion::Euler(-80.0f, 170.0f, 5.0f), {2.0f, 0.5f, 3.0f}},
    {{0.0f, 0.0f, 0.0f}, Quaternion::AngleAxis(90.0f, Vector3::up()), {-1.0f, 1.0f, 0.01f}},
};

TEST(Matrix4x4, TrsPlacesPointsAsATransformDoes) {
    const Vector3 points[] = {{0.0f, 0.0f, 0.0f}, {1.0f, -2.0f, 0.5f}, {10.0f, 3.0f, -7.0f}};
    for (const Pose& p : kPoses) {
        const Matrix4x4 m = Matrix4x4::TRS(p.position, p.rotation, p.scale);
        EXPECT_EQ(m.GetPosition(), p.position);
        for (const Vector3& local : points) {
            // The order is scale, then rotation, then position; changing it would give other
            // points as soon as the scale is uneven or the rotation is not identity.
            const Vector3 world = p.position + p.rotation * Vector3::Scale(p.scale, local);
            ExpectNear(m.MultiplyPoint(local), world, 1e-4f);
            ExpectNear(m.MultiplyPoint3x4(local), world, 1e-4f);
            // A vector is a direction, so the position is left out.
            ExpectNear(m.MultiplyVector(local), p.rotation * Vector3::Scale(p.scale, local), 1e-4f);
        }
        // Parent * child is the child placed inside the parent.
        const Matrix4x4 child =
            Matrix4x4::TRS({0.0f, 1.0f, 0.0f}, Quaternion::identity(), Vector3::one());
        ExpectNear((m * child).MultiplyPoint(Vector3::zero()),
                   m.MultiplyPoint(Vector3(0.0f, 1.0f, 0.0f)), 1e-4f);
    }
}

TEST(Matrix4x4, InverseMatchesEigenAndRoundTrips) {
    for (const Pose& p : kPoses) {
        const Matrix4x4 m = Matrix4x4::TRS(p.position, p.rotation, p.scale);
        ExpectNear(m * m.inverse(), Matrix4x4::identity(), 1e-5f);
        ExpectNear(m.inverse().MultiplyPoint(m.MultiplyPoint({3.0f, -1.0f, 2.0f})),
                   {3.0f, -1.0f, 2.0f}, 1e-4f);
    }
    // A general matrix, perspective row included.
    Matrix4x4 g;
    const float values[16] = {2.0f, -1.0f, 0.5f, 0.1f, 0.0f,  3.0f, 1.0f, -0.2f,
                              1.0f, 0.0f,  4.0f, 0.3f, -2.0f, 5.0f, 1.5f, 1.0f};
    Eigen::Matrix4d e;
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            // Both matrices are filled by row and column through their own setters, so the
            // comparison does not depend on how either stores its elements. The values are listed
            // column by column, which makes 0.1, -0.2, 0.3 and 1 the bottom row.
            g.Set(row, col, values[col * 4 + row]);
            e(row, col) = values[col * 4 + row];
        }
    }
    const Eigen::Matrix4d ei = e.inverse();
    const Matrix4x4 gi = Matrix4x4::Inverse(g);
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            EXPECT_NEAR(gi(row, col), ei(row, col), 1e-5) << row << ", " << col;
        }
    }
    EXPECT_NEAR(g.determinant(), e.determinant(), 1e-4);
    // These two elements of g differ, -2 at (0, 3) and 0.1 at (3, 0), so returning g unchanged
    // would fail.
    EXPECT_EQ(Matrix4x4::Transpose(g).Get(0, 3), g.Get(3, 0));

    // No inverse: the zero matrix.
    EXPECT_EQ(Matrix4x4::TRS(Vector3::one(), Quaternion::identity(), {1.0f, 0.0f, 1.0f}).inverse(),
              Matrix4x4::zero());
    EXPECT_EQ(Matrix4x4::zero().inverse(), Matrix4x4::zero());
}

TEST(Matrix4x4, BadIndicesReadZeroAndWriteNothing) {
    Matrix4x4 m = Matrix4x4::identity();
    // Row and column must be checked separately: with columns stored one after another, row 4 of
    // column 0 would land on index 4, inside the array but in the next column.
    m.Set(4, 0, 9.0f);
    m.Set(0, -1, 9.0f);
    EXPECT_EQ(m, Matrix4x4::identity());
    EXPECT_EQ(m.Get(-1, 0), 0.0f);
    EXPECT_EQ(m(0, 4), 0.0f);
    EXPECT_EQ(m(3, 3), 1.0f);
}

TEST(Matrix4x4, CameraMatricesLookAlongPlusZ) {
    // A camera 10 m behind the origin looking at it.
    const Matrix4x4 view = Matrix4x4::LookAt({0.0f, 0.0f, -10.0f}, Vector3::zero(), Vector3::up());
    // View space has +z ahead of the camera, so a point 10 m in front gets z = 10 and not -10.
    ExpectNear(view.MultiplyPoint3x4(Vector3::zero()), {0.0f, 0.0f, 10.0f}, 1e-5f);
    ExpectNear(view.MultiplyPoint3x4({1.0f, 2.0f, 0.0f}), {1.0f, 2.0f, 10.0f}, 1e-5f);

    // From +x looking back at the origin, world +z is on the camera's right (left-handed).
    const Matrix4x4 side = Matrix4x4::LookAt({10.0f, 0.0f, 0.0f}, Vector3::zero(), Vector3::up());
    ExpectNear(side.MultiplyPoint3x4({0.0f, 0.0f, 1.0f}), {1.0f, 0.0f, 10.0f}, 1e-5f);

    // The view matrix is the inverse of the camera's own pose.
    const Vector3 eye(3.0f, 4.0f, -2.0f);
    const Vector3 target(-1.0f, 0.5f, 6.0f);
    const Matrix4x4 pose =
        Matrix4x4::TRS(eye, Quaternion::LookRotation(target - eye), Vector3::one());
    ExpectNear(Matrix4x4::LookAt(eye, target, Vector3::up()), pose.inverse(), 1e-5f);
    // Looking straight down still gives a rigid view.
    const Matrix4x4 down = Matrix4x4::LookAt({0.0f, 5.0f, 0.0f}, Vector3::zero(), Vector3::up());
    ExpectNear(down.MultiplyPoint3x4(Vector3::zero()), {0.0f, 0.0f, 5.0f}, 1e-5f);

    const float nearZ = 0.3f;
    const float farZ = 1000.0f;
    const Matrix4x4 proj = Matrix4x4::Perspective(60.0f, 16.0f / 9.0f, nearZ, farZ);
    // MultiplyPoint divides by w, which brings the near plane to -1 and the far plane to 1.
    EXPECT_NEAR(proj.MultiplyPoint({0.0f, 0.0f, nearZ}).z, -1.0f, 1e-5f);
    EXPECT_NEAR(proj.MultiplyPoint({0.0f, 0.0f, farZ}).z, 1.0f, 1e-5f);
    // The top edge of a 60 degree view at depth d is d * tan(30 degrees); the side edge is that
    // times the aspect.
    const float d = 20.0f;
    // At depth 20 the top edge is 20 * 0.577 = 11.55 and the side edge 11.55 * 16 / 9 = 20.53;
    // that corner must map to x = 1, y = 1.
    const float top = d * std::tan(30.0f * Mathf::Deg2Rad);
    ExpectNear(proj.MultiplyPoint({top * 16.0f / 9.0f, top, d}),
               {1.0f, 1.0f, proj.MultiplyPoint({0.0f, 0.0f, d}).z}, 1e-5f);
    // A zero aspect, a zero field of view and equal planes would each divide by zero, so the
    // result is the identity.
    EXPECT_EQ(Matrix4x4::Perspective(60.0f, 0.0f, nearZ, farZ), Matrix4x4::identity());
    EXPECT_EQ(Matrix4x4::Perspective(0.0f, 1.0f, nearZ, farZ), Matrix4x4::identity());
    EXPECT_EQ(Matrix4x4::Perspective(60.0f, 1.0f, 1.0f, 1.0f), Matrix4x4::identity());
}

}  // namespace
