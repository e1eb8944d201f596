#include <gtest/gtest.h>

#include <Eigen/Geometry>
#include <algorithm>
#include <cmath>
#include <vector>

#include "services/GolfUtil.h"

namespace {

using _GolfLib::GolfUtil;

constexpr double kDeg = 3.14159265358979323846 / 180.0;

Eigen::Quaterniond ToEigen(const Quaternion& q) {
    return {q.w, q.x, q.y, q.z};
}

Eigen::Vector3d ToEigen(const Vector3& v) {
    return {v.x, v.y, v.z};
}

Eigen::Quaterniond About(double degrees, const Eigen::Vector3d& axis) {
    return Eigen::Quaterniond(Eigen::AngleAxisd(degrees * kDeg, axis));
}

// Yaw about y, then pitch about x, then roll about z, all about fixed axes: Ry Rx Rz.
Eigen::Quaterniond EigenEuler(const Vector3& e) {
    return About(e.y, Eigen::Vector3d::UnitY()) * About(e.x, Eigen::Vector3d::UnitX()) *
           About(e.z, Eigen::Vector3d::UnitZ());
}

double AngleOf(const Eigen::Vector3d& a, const Eigen::Vector3d& b) {
    return std::acos(std::clamp(a.normalized().dot(b.normalized()), -1.0, 1.0)) / kDeg;
}

// The one-axis turns are Eigen's turns about the fixed axes.
TEST(GolfUtilSideAngleTest, SingleAxisTurnsAgreeWithEigen) {
    for (float a : {-170.0f, -45.0f, 0.0f, 12.5f, 90.0f, 179.0f}) {
        EXPECT_LT(
            ToEigen(GolfUtil::Angle_RotX(a)).angularDistance(About(a, Eigen::Vector3d::UnitX())),
            1e-5)
            << a;
        EXPECT_LT(
            ToEigen(GolfUtil::Angle_RotY(a)).angularDistance(About(a, Eigen::Vector3d::UnitY())),
            1e-5)
            << a;
        EXPECT_LT(
            ToEigen(GolfUtil::Angle_RotZ(a)).angularDistance(About(a, Eigen::Vector3d::UnitZ())),
            1e-5)
            << a;
    }
}

// The signed triple composes back into the rotation it came from, each angle in -180 .. 180.
TEST(GolfUtilSideAngleTest, SignedEulerComposesBackAndLiesInTheHalfTurn) {
    for (float y = -170.0f; y <= 170.0f; y += 42.5f) {
        for (float x = -80.0f; x <= 80.0f; x += 40.0f) {
            const Quaternion q = Quaternion::Euler(x, y, 0.7f * y);
            const Vector3 e = GolfUtil::Angle_EulerSigned(q);
            for (float v : {e.x, e.y, e.z}) {
                EXPECT_GE(v, -180.0f);
                EXPECT_LE(v, 180.0f);
            }
            EXPECT_LT(ToEigen(q).angularDistance(EigenEuler(e)) / kDeg, 0.01) << x << " " << y;
        }
    }
}

TEST(GolfUtilSideAngleTest, SignedByKeepsThePositiveAndTurnsZeroNegative) {
    EXPECT_EQ(GolfUtil::Angle_SignedBy(5.0f, 1e-6f), 5.0f);
    EXPECT_EQ(GolfUtil::Angle_SignedBy(5.0f, 0.0f), -5.0f);
    EXPECT_EQ(GolfUtil::Angle_SignedBy(5.0f, -3.0f), -5.0f);
    EXPECT_EQ(GolfUtil::Angle_SignedBy(-5.0f, -3.0f), 5.0f);
}

// H(a, c) is the left vector turned by roll then pitch, the same as R(a, 0, c) applied to it;
// h is its angle to the left vector with z dropped.
TEST(GolfUtilSideAngleTest, FaceLeftAgreesWithEigen) {
    const Eigen::Vector3d left(-1.0, 0.0, 0.0);
    for (float a : {-60.0f, 0.0f, 25.0f, 80.0f}) {
        for (float c : {-150.0f, -15.0f, 0.0f, 40.0f, 170.0f}) {
            const Eigen::Vector3d want =
                About(a, Eigen::Vector3d::UnitX()) * (About(c, Eigen::Vector3d::UnitZ()) * left);
            const Vector3 h = GolfUtil::Angle_FaceLeft(a, c);
            EXPECT_LT((ToEigen(h) - want).norm(), 1e-5) << a << " " << c;
            EXPECT_LT((ToEigen(Quaternion::Euler(a, 0.0f, c) * Vector3::left()) - want).norm(),
                      1e-5);
            const double flat = AngleOf({want.x(), want.y(), 0.0}, left);
            EXPECT_NEAR(GolfUtil::Angle_FaceLeftAngle(a, c), flat, 2e-3) << a << " " << c;
        }
    }
}

TEST(GolfUtilSideAngleTest, LineTopIsNegativeForARisingStep) {
    struct Case {
        Vector3 prev;
        Vector3 next;
        float expected;
    };
    const std::vector<Case> cases = {
        {{0, 0, 0}, {-1, 1, 5}, -45.0f},  // rising: negative, z ignored
        {{0, 0, 0}, {-1, -1, 0}, 45.0f}, {{1, 1, 0}, {1, 1, 0}, 0.0f},  // no step
        {{0, 0, 0}, {1, 0, 0}, 180.0f},                                 // level step to the right
        {{0, 0, 0}, {-2, 0, 0}, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(GolfUtil::Angle_LineTop(c.prev, c.next), c.expected, 1e-3) << c.expected;
    }
}

// Levelling turns only about the rotation's own x axis and brings its wrapped pitch to the
// target.
TEST(GolfUtilSideAngleTest, LevelPitchTurnsAboutTheOwnXAxisToTheTarget) {
    for (float target : {-50.0f, -20.0f, 10.0f}) {
        const Quaternion q = Quaternion::Euler(-35.0f, 40.0f, 12.0f);
        const Quaternion r =
            GolfUtil::Angle_LevelPitch(q, GolfUtil::Angle_EulerSigned(q).x - target, target);
        EXPECT_NEAR(GolfUtil::Angle_EulerSigned(r).x, target, 0.05) << target;
        const Eigen::AngleAxisd turn(ToEigen(q).inverse() * ToEigen(r));
        if (std::fabs(turn.angle()) > 1e-6) {
            EXPECT_NEAR(std::fabs(turn.axis().x()), 1.0, 1e-4) << target;
        }
    }
}

}  // namespace
