/*
 * Checks the float quaternion code against double-precision Eigen, so that an error shared by two
 * of its own methods cannot hide itself. Poses are built with Euler or AngleAxis, converted by
 * ToEigen where needed, and compared by component or by the angle left between two rotations.
 * Grids of angles drive the composition and extraction tests, while the later tests use chosen
 * poses with known answers. The last test covers the separate one-step wrapping of Euler angles.
 * The tests share helpers but no state, so they can run in any order.
 */
#include "platform/core/Quaternion.h"

#include <gtest/gtest.h>

#include <Eigen/Geometry>
#include <cmath>
#include <vector>

#include "platform/core/EulerWrap.h"
#include "platform/core/Mathf.h"

namespace {

// Radians per degree, held in double so that the reference side adds no float rounding of its own.
constexpr double kDeg = 3.14159265358979323846 / 180.0;

// Eigen's constructor takes w first, while the braces used for Quaternion here put w last. Passing
// the components in storage order would give a different rotation.
Eigen::Quaterniond ToEigen(const Quaternion& q) {
    return {q.w, q.x, q.y, q.z};
}

// Yaw about y, then pitch about x, then roll about z: the game's composition.
Eigen::Quaterniond EigenEuler(double x, double y, double z) {
    // The rightmost factor acts first on a vector: roll, then pitch, then yaw about fixed axes.
    // Swapping factors changes the pose as soon as two of the angles are non-zero.
    return Eigen::AngleAxisd(y * kDeg, Eigen::Vector3d::UnitY()) *
           Eigen::AngleAxisd(x * kDeg, Eigen::Vector3d::UnitX()) *
           Eigen::AngleAxisd(z * kDeg, Eigen::Vector3d::UnitZ());
}

// Degrees between two rotations (q and -q coincide).
double GapDegrees(const Eigen::Quaterniond& a, const Eigen::Quaterniond& b) {
    // Both sides are normalised because the angular distance is only meaningful for unit
    // quaternions, and some tests pass scaled ones.
    return a.normalized().angularDistance(b.normalized()) / kDeg;
}

double GapDegrees(const Quaternion& a, const Quaternion& b) {
    return GapDegrees(ToEigen(a), ToEigen(b));
}

// Components equal up to sign (q and -q are the same rotation).
void ExpectSameQuaternion(const Quaternion& q, const Eigen::Quaterniond& e, double tol) {
    // The sign of the four-component dot tells whether the two lie in the same half of the sphere.
    // For q = (0, 0, 0, -1) against the identity the dot is -1, so s flips e and w is compared as
    // -1 with -1.
    const double dot = static_cast<double>(q.w) * e.w() + static_cast<double>(q.x) * e.x() +
                       static_cast<double>(q.y) * e.y() + static_cast<double>(q.z) * e.z();
    const double s = dot < 0.0 ? -1.0 : 1.0;
    EXPECT_NEAR(q.x, s * e.x(), tol);
    EXPECT_NEAR(q.y, s * e.y(), tol);
    EXPECT_NEAR(q.z, s * e.z(), tol);
    EXPECT_NEAR(q.w, s * e.w(), tol);
}

void ExpectNear(const Vector3& v, const Eigen::Vector3d& e, double tol) {
    EXPECT_NEAR(v.x, e.x(), tol);
    EXPECT_NEAR(v.y, e.y(), tol);
    EXPECT_NEAR(v.z, e.z(), tol);
}

// Pitch over the whole circle with the vertical neighbourhood packed in; yaw and roll in 30s.
std::vector<float> PitchGrid() {
    std::vector<float> g;
    // Steps of 15 give 25 values and include -90 and 90 themselves; the list below adds 12, making
    // 37.
    for (int a = -180; a <= 180; a += 15) {
        g.push_back(static_cast<float>(a));
    }
    // The values close in on the vertical from both sides, where extraction changes its method of
    // splitting yaw and roll. 270 and 450 are -90 and 90 given one turn away.
    for (const float a : {89.0f, 89.9f, 89.99f, 90.01f, 90.1f, -89.0f, -89.9f, -89.99f, -90.01f,
                          -90.1f, 270.0f, 450.0f}) {
        g.push_back(a);
    }
    return g;
}

std::vector<float> CoarseGrid() {
    std::vector<float> g;
    // 13 values, so a full grid with PitchGrid is 37 * 13 * 13 = 6253 poses.
    for (int a = -180; a <= 180; a += 30) {
        g.push_back(static_cast<float>(a));
    }
    return g;
}

// The lower end of an extracted angle: tiny negatives are kept rather than turned into 360.
constexpr float kLowestAngle = -0.0001f * Mathf::Rad2Deg;

TEST(Quaternion, EulerMatchesEigenYawPitchRoll) {
    for (const float x : PitchGrid()) {
        for (const float y : CoarseGrid()) {
            for (const float z : CoarseGrid()) {
                SCOPED_TRACE(testing::Message() << x << ", " << y << ", " << z);
                ExpectSameQuaternion(Quaternion::Euler(x, y, z), EigenEuler(x, y, z), 2e-6);
            }
        }
    }
}

TEST(Quaternion, ExtractionInvertsCompositionOverTheGrid) {
    for (const float x : PitchGrid()) {
        for (const float y : CoarseGrid()) {
            for (const float z : CoarseGrid()) {
                SCOPED_TRACE(testing::Message() << x << ", " << y << ", " << z);
                const Quaternion q = Quaternion::Euler(x, y, z);
                // The angles need not equal the inputs: pitch 120 with yaw and roll 0 is the same
                // pose as pitch 60 with yaw and roll 180. That is why the rotations are compared
                // below and not the numbers.
                const Vector3 e = q.eulerAngles();
                for (const float a : {e.x, e.y, e.z}) {
                    // The lower limit is about -0.0057 degrees, so a tiny negative left by
                    // rounding passes.
                    EXPECT_GE(a, kLowestAngle);
                    EXPECT_LT(a, 360.0f);
                }
                EXPECT_LT(GapDegrees(Quaternion::Euler(e), q), 1e-4);
                // Recomposes through Eigen as well: if Euler and eulerAngles shared a wrong
                // convention, the check above would still pass.
                EXPECT_LT(GapDegrees(EigenEuler(e.x, e.y, e.z), EigenEuler(x, y, z)), 1e-3);
            }
        }
    }
}

TEST(Quaternion, ExtractionGivesBackAnglesAwayFromTheVertical) {
    // Between -90 and 90 a pose has one set of angles, up to full turns. At the vertical itself
    // yaw and roll turn about the same line and only their combination is fixed, so those pitches
    // stay out.
    for (const float x : {-89.0f, -60.0f, -15.0f, 0.0f, 15.0f, 45.0f, 89.0f}) {
        for (const float y : CoarseGrid()) {
            for (const float z : CoarseGrid()) {
                SCOPED_TRACE(testing::Message() << x << ", " << y << ", " << z);
                const Vector3 e = Quaternion::Euler(x, y, z).eulerAngles();
                // Compare as wrapped differences so 360 and 0 (or -180 and 180) agree.
                EXPECT_NEAR(Mathf::DeltaAngle(e.x, x), 0.0f, 2e-3f);
                EXPECT_NEAR(Mathf::DeltaAngle(e.y, y), 0.0f, 2e-3f);
                EXPECT_NEAR(Mathf::DeltaAngle(e.z, z), 0.0f, 2e-3f);
            }
        }
    }
    // Negative angles come back one turn higher: -30 + 360 = 330, -90 + 360 = 270 and -10 + 360 =
    // 350.
    const Vector3 e = Quaternion::Euler(-30.0f, -90.0f, -10.0f).eulerAngles();
    EXPECT_NEAR(e.x, 330.0f, 1e-3f);
    EXPECT_NEAR(e.y, 270.0f, 1e-3f);
    EXPECT_NEAR(e.z, 350.0f, 1e-3f);
    EXPECT_EQ(Quaternion::identity().eulerAngles(), Vector3::zero());
}

TEST(Quaternion, NearVerticalAndNonUnitPosesGiveNoNaN) {
    std::vector<Quaternion> poses;
    for (const float x : {90.0f + 1e-7f, 90.0f - 1e-7f, -90.0f + 1e-7f, -90.0f - 1e-7f, 90.0f}) {
        for (const float y : {0.0f, 37.0f, -120.0f}) {
            for (const float z : {0.0f, 15.0f, 200.0f}) {
                const Quaternion q = Quaternion::Euler(x, y, z);
                poses.push_back(q);
                for (const float s : {1.0001f, 0.9999f, 3.0f}) {
                    // Scaling keeps the rotation but not the length. At pitch 90 the sine term 2
                    // (w x - y z) is 1, and a scale of 3 makes it 9, far outside what an arcsine
                    // accepts unless the quaternion is normalised first.
                    poses.push_back({q.x * s, q.y * s, q.z * s, q.w * s});
                }
            }
        }
    }
    // 2 (w x - y z) of this one is above 1 in float before normalising.
    poses.push_back({0.70710683f, 0.0f, 0.0f, 0.70710683f});
    // Exactly vertical, with a turn about the vertical: Euler(90, 90, 0), Euler(-90, 90, 0) and
    // Euler(90, 180, 0).
    poses.push_back({0.5f, 0.5f, -0.5f, 0.5f});
    // The sine term here is 2 (-0.25 - 0.25) = -1, straight at the other pole.
    poses.push_back({-0.5f, 0.5f, 0.5f, 0.5f});
    // With w and x at 0 the sine term comes from y z alone: -2 * 0.7071 * -0.7071 is about 1.
    poses.push_back({0.0f, 0.70710677f, -0.70710677f, 0.0f});
    for (const Quaternion& q : poses) {
        SCOPED_TRACE(testing::Message() << q.x << ", " << q.y << ", " << q.z << ", " << q.w);
        const Vector3 e = q.eulerAngles();
        ASSERT_FALSE(std::isnan(e.x) || std::isnan(e.y) || std::isnan(e.z));
        // Pitch -90 is returned near 270, so both poles are tested through the wrapped difference.
        EXPECT_TRUE(std::fabs(Mathf::DeltaAngle(e.x, 90.0f)) < 0.1f ||
                    std::fabs(Mathf::DeltaAngle(e.x, -90.0f)) < 0.1f)
            << e.x;
        // Yaw and roll are split so that they still compose to the same rotation.
        EXPECT_LT(GapDegrees(Quaternion::Euler(e), q), 1e-3);
    }
}

TEST(Quaternion, ProductsInversesAndRotationMatchEigen) {
    const Quaternion qs[] = {
        Quaternion::Euler(10.0f, 20.0f, 30.0f),
        Quaternion::Euler(-75.0f, 160.0f, -5.0f),
        Quaternion::AngleAxis(33.0f, Vector3(1.0f, -2.0f, 0.5f)),
        {0.3f, -1.2f, 0.4f, 2.0f},  // not unit: products and inverses are still exact algebra
    };
    const Vector3 vs[] = {{1.0f, 0.0f, 0.0f}, {0.0f, -3.0f, 2.0f}, {0.5f, 0.25f, -8.0f}};
    for (const Quaternion& a : qs) {
        const Eigen::Quaterniond ea = ToEigen(a);
        // The inverse is the conjugate divided by the squared length. For the last entry that is
        // 0.09 + 1.44 + 0.16 + 4 = 5.69, so a bare conjugate passes for the unit entries and fails
        // there.
        ExpectSameQuaternion(Quaternion::Inverse(a), ea.inverse(), 1e-6);
        for (const Quaternion& b : qs) {
            // Both orders of each pair are covered, so a product with its factors swapped would
            // fail.
            const Eigen::Quaterniond p = ea * ToEigen(b);
            const Quaternion q = a * b;
            // Same sign here: a product is not up to sign.
            EXPECT_NEAR(q.x, p.x(), 1e-5);
            EXPECT_NEAR(q.y, p.y(), 1e-5);
            EXPECT_NEAR(q.z, p.z(), 1e-5);
            EXPECT_NEAR(q.w, p.w(), 1e-5);
        }
        for (const Vector3& v : vs) {
            // q v q^-1, which for a non-unit q is the rotation of its normalised form.
            const Eigen::Vector3d ev = ea.normalized() * Eigen::Vector3d(v.x, v.y, v.z);
            ExpectNear(a * v, ev, 1e-5);
        }
    }
    // A zero quaternion has no inverse and no direction; the identity stands in for a division by
    // zero.
    EXPECT_EQ(Quaternion::Inverse({0.0f, 0.0f, 0.0f, 0.0f}), Quaternion::identity());
    EXPECT_EQ(Quaternion(0.0f, 0.0f, 0.0f, 0.0f).normalized(), Quaternion::identity());
}

TEST(Quaternion, AngleAxisFollowsTheHalfAngleForm) {
    // The axis has length 2 on purpose: left unnormalised it would give z = 2 sin 45 = 1.41 in
    // place of 0.707.
    const Quaternion q = Quaternion::AngleAxis(90.0f, Vector3(0.0f, 0.0f, 2.0f));
    EXPECT_NEAR(q.z, std::sin(Mathf::PI / 4.0f), 1e-6f);
    EXPECT_NEAR(q.w, std::cos(Mathf::PI / 4.0f), 1e-6f);
    // A positive quarter turn about z carries x onto y, which fixes the sense of rotation.
    const Vector3 r = q * Vector3::right();
    ExpectNear(r, Eigen::Vector3d(0.0, 1.0, 0.0), 1e-6);
    EXPECT_EQ(Quaternion::AngleAxis(45.0f, Vector3::zero()), Quaternion::identity());

    float degrees = 0.0f;
    Vector3 axis;
    // The axis went in with length 3 and must come back as a unit vector.
    Quaternion::AngleAxis(120.0f, Vector3(0.0f, 3.0f, 0.0f)).ToAngleAxis(degrees, axis);
    EXPECT_NEAR(degrees, 120.0f, 1e-4f);
    ExpectNear(axis, Eigen::Vector3d(0.0, 1.0, 0.0), 1e-6);
}

TEST(Quaternion, AngleBetweenRotations) {
    const Quaternion q = Quaternion::Euler(20.0f, 40.0f, 60.0f);
    // The dot here is about -1; without dropping its sign, twice the arccosine would report 360
    // degrees.
    EXPECT_EQ(Quaternion::Angle(q, {-q.x, -q.y, -q.z, -q.w}), 0.0f);
    EXPECT_EQ(Quaternion::Angle(q, q), 0.0f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0.0f, 90.0f, 0.0f)),
                90.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0.0f, 180.0f, 0.0f)),
                180.0f, 1e-3f);
    // Within the 0.999999 dot threshold the rotations count as equal.
    EXPECT_EQ(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0.1f, 0.0f, 0.0f)), 0.0f);
    // The threshold lies at 2 acos(0.999999), about 0.162 degrees, so 0.1 counts as equal and 0.2
    // is measured.
    EXPECT_GT(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0.2f, 0.0f, 0.0f)), 0.0f);
}

TEST(Quaternion, LookRotationPointsForwardWithUpKeptUp) {
    // With roll 0 the right vector stays level, so yaw-and-pitch poses are look rotations.
    for (const float x : {-80.0f, -30.0f, 0.0f, 45.0f, 85.0f}) {
        for (const float y : CoarseGrid()) {
            SCOPED_TRACE(testing::Message() << x << ", " << y);
            const Quaternion pose = Quaternion::Euler(x, y, 0.0f);
            const Vector3 f = pose * Vector3::forward();
            // The factor 5 shows that only the direction of the forward vector matters.
            EXPECT_LT(GapDegrees(Quaternion::LookRotation(f * 5.0f), pose), 1e-3);
        }
    }
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
    // Looking straight up: forward still lands on the view direction.
    const Quaternion up = Quaternion::LookRotation(Vector3::up(), Vector3::up());
    // Only forward is checked: with the view parallel to up, the roll about it is not determined
    // by the inputs.
    ExpectNear(up * Vector3::forward(), Eigen::Vector3d(0.0, 1.0, 0.0), 1e-6);
}

TEST(Quaternion, FromToRotationTurnsOneDirectionOntoAnother) {
    // The pairs include a direction with itself and the opposites along x, where the cross product
    // vanishes and gives no axis to turn about.
    const Vector3 dirs[] = {{1.0f, 0.0f, 0.0f},  {-1.0f, 0.0f, 0.0f}, {0.0f, 2.0f, 0.0f},
                            {0.0f, 0.0f, -1.0f}, {1.0f, 1.0f, 1.0f},  {-0.3f, 0.2f, 5.0f}};
    for (const Vector3& a : dirs) {
        for (const Vector3& b : dirs) {
            // A rotation keeps length, so unit vectors are compared; the lengths of a and b must
            // not affect the result.
            const Vector3 r = Quaternion::FromToRotation(a, b) * a.normalized();
            const Vector3 n = b.normalized();
            ExpectNear(r, Eigen::Vector3d(n.x, n.y, n.z), 1e-5);
        }
    }
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity());
}

TEST(Quaternion, SlerpTakesTheShortArcAtConstantRate) {
    const Quaternion a = Quaternion::Euler(0.0f, 10.0f, 0.0f);
    const Quaternion b = Quaternion::Euler(0.0f, 110.0f, 0.0f);
    // The same rotation as b on the far side of the sphere: its dot with a is -cos 50, about
    // -0.64, so an unflipped blend would go the long way round.
    const Quaternion negB = {-b.x, -b.y, -b.z, -b.w};
    EXPECT_LT(GapDegrees(Quaternion::Slerp(a, b, 0.0f), a), 1e-4);
    EXPECT_LT(GapDegrees(Quaternion::Slerp(a, b, 1.0f), b), 1e-4);
    // A quarter of the 100 degrees from 10 to 110 gives 35. A normalised linear blend would reach
    // only about 33.75, so this tells the two apart.
    EXPECT_LT(GapDegrees(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0.0f, 35.0f, 0.0f)),
              1e-3);
    EXPECT_LT(GapDegrees(Quaternion::Slerp(a, negB, 0.25f), Quaternion::Euler(0.0f, 35.0f, 0.0f)),
              1e-3);
    // Factors above 1 are clamped and stop at b.
    EXPECT_LT(GapDegrees(Quaternion::Slerp(a, b, 2.0f), b), 1e-4);
    // The step is in degrees: 10 + 30 = 40. The 500 below exceeds the gap of 100 and must stop at
    // b.
    EXPECT_LT(GapDegrees(Quaternion::RotateTowards(a, b, 30.0f), Quaternion::Euler(0, 40.0f, 0)),
              1e-3);
    EXPECT_LT(GapDegrees(Quaternion::RotateTowards(a, b, 500.0f), b), 1e-4);
}

TEST(EulerWrap, WrapsEachComponentOneStepOnly) {
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    // One turn is added or taken away only beyond 180 in size, so 600 becomes 240 and stays out of
    // range, while 180 and -180 are left as they are.
    const Case cases[] = {
        {{190.0f, -190.0f, 600.0f}, {-170.0f, 170.0f, 240.0f}},
        {{180.0f, -180.0f, 0.0f}, {180.0f, -180.0f, 0.0f}},
        {{540.0f, -540.0f, 359.5f}, {180.0f, -180.0f, -0.5f}},
        {{-600.0f, 181.0f, -181.0f}, {-240.0f, -179.0f, 179.0f}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WrapAngles180Once(c.in), c.out);
    }
}

}  // namespace
