#include <gtest/gtest.h>

#include <Eigen/Geometry>
#include <cmath>
#include <vector>

#include "services/GolfUtil.h"

namespace {

using _GolfLib::GolfUtil;

constexpr double kDeg = 3.14159265358979323846 / 180.0;

Eigen::Quaterniond ToEigen(const Quaternion& q) {
    return {q.w, q.x, q.y, q.z};
}

// The rotation of Euler angles yaw about y, then pitch about x, then roll about z.
Eigen::Quaterniond EigenEuler(const Vector3& e) {
    return Eigen::AngleAxisd(static_cast<double>(e.y) * kDeg, Eigen::Vector3d::UnitY()) *
           Eigen::AngleAxisd(static_cast<double>(e.x) * kDeg, Eigen::Vector3d::UnitX()) *
           Eigen::AngleAxisd(static_cast<double>(e.z) * kDeg, Eigen::Vector3d::UnitZ());
}

// The turn between two poses about one axis comes out on that axis, wrapped once.
TEST(GolfUtilSensorTest, QuaternionMoveGivesTheTurnBetweenTwoPoses) {
    struct Case {
        Vector3 from;  // Euler angles of q1
        Vector3 turn;  // Euler angles of the turn applied in q1's frame
        Vector3 expected;
    };
    const std::vector<Case> cases = {
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}},     {{0, 0, 0}, {0, 0, 30}, {0, 0, 30}},
        {{0, 0, 0}, {0, 0, -30}, {0, 0, -30}}, {{10, 40, 0}, {0, 0, 25}, {0, 0, 25}},
        {{0, 90, 0}, {0, 30, 0}, {0, 30, 0}},  {{0, 0, 0}, {0, 200, 0}, {0, -160, 0}},
        {{0, 0, 0}, {20, 0, 0}, {20, 0, 0}},
    };
    for (const Case& c : cases) {
        const Quaternion q1 = Quaternion::Euler(c.from);
        const Quaternion q2 = q1 * Quaternion::Euler(c.turn);
        const Vector3 move = GolfUtil::Angle_QuaternionMove(q1, q2);
        EXPECT_NEAR(move.x, c.expected.x, 1e-3) << c.turn.x << " " << c.turn.y << " " << c.turn.z;
        EXPECT_NEAR(move.y, c.expected.y, 1e-3) << c.turn.x << " " << c.turn.y << " " << c.turn.z;
        EXPECT_NEAR(move.z, c.expected.z, 1e-3) << c.turn.x << " " << c.turn.y << " " << c.turn.z;
    }
}

// Against a second implementation: composing the answer's angles gives q1^-1 q2 again, and
// every angle lies in -180 .. 180.
TEST(GolfUtilSensorTest, QuaternionMoveAgreesWithEigen) {
    for (float a = -170.0f; a <= 170.0f; a += 34.0f) {
        for (float b = -80.0f; b <= 80.0f; b += 40.0f) {
            const Quaternion q1 = Quaternion::Euler(b, a, 0.5f * a);
            const Quaternion q2 = Quaternion::Euler(0.5f * b, -a, 3.0f);
            const Vector3 move = GolfUtil::Angle_QuaternionMove(q1, q2);
            for (float v : {move.x, move.y, move.z}) {
                EXPECT_GE(v, -180.0f);
                EXPECT_LE(v, 180.0f);
            }
            const Eigen::Quaterniond want = ToEigen(q1).inverse() * ToEigen(q2);
            EXPECT_LT(want.angularDistance(EigenEuler(move)) / kDeg, 0.01) << a << " " << b;
        }
    }
}

// The sensor's x, y and z axes are the club's z, x and y axes.
TEST(GolfUtilSensorTest, ChangeSenserSwapsTheSensorAxesIntoClubAxes) {
    struct Case {
        Quaternion sensor;
        Vector3 expected;  // club pitch, yaw, roll
    };
    const float h = std::sqrt(0.5f);
    const std::vector<Case> cases = {
        {{0.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 0.0f}},
        {{h, 0.0f, 0.0f, h}, {0.0f, 0.0f, 90.0f}},    // about sensor x: roll
        {{0.0f, h, 0.0f, h}, {90.0f, 0.0f, 0.0f}},    // about sensor y: pitch
        {{0.0f, 0.0f, h, h}, {0.0f, 90.0f, 0.0f}},    // about sensor z: yaw
        {{0.0f, 0.0f, -h, h}, {0.0f, -90.0f, 0.0f}},  // wrapped once below 0
    };
    for (const Case& c : cases) {
        const Vector3 e =
            GolfUtil::Angle_ChangeSenser(c.sensor.x, c.sensor.y, c.sensor.z, c.sensor.w);
        EXPECT_NEAR(e.x, c.expected.x, 1e-3);
        EXPECT_NEAR(e.y, c.expected.y, 1e-3);
        EXPECT_NEAR(e.z, c.expected.z, 1e-3);
    }
}

// Over an angle grid the sensor angles agree with Eigen: composing them gives the swapped
// quaternion (up to sign), and the club direction is Eigen's back vector turned by it.
TEST(GolfUtilSensorTest, SensorAnglesAgreeWithEigenOverAnAngleGrid) {
    for (float p = -85.0f; p <= 85.0f; p += 17.0f) {
        for (float y = -170.0f; y <= 170.0f; y += 34.0f) {
            for (float r = -170.0f; r <= 170.0f; r += 34.0f) {
                const Eigen::Quaterniond club = EigenEuler({p, y, r});
                // The sensor quaternion whose swap (y, z, x, w) is the club pose.
                const Vector3 e = GolfUtil::Angle_ChangeSenser(
                    static_cast<float>(club.z()), static_cast<float>(club.x()),
                    static_cast<float>(club.y()), static_cast<float>(club.w()));
                const Eigen::Quaterniond back = EigenEuler(e);
                ASSERT_NEAR(std::fabs(back.dot(club)), 1.0, 1e-5) << p << " " << y << " " << r;
                for (float c : {e.x, e.y, e.z}) {
                    ASSERT_GE(c, -180.0f);
                    ASSERT_LE(c, 180.0f);
                }
                const Vector3 pos = GolfUtil::Angle_QuaternionPos(Quaternion::Euler(e));
                const Eigen::Vector3d expected = club * Eigen::Vector3d(0.0, 0.0, -1.0);
                ASSERT_NEAR(pos.x, expected.x(), 1e-5);
                ASSERT_NEAR(pos.y, expected.y(), 1e-5);
                ASSERT_NEAR(pos.z, expected.z(), 1e-5);
            }
        }
    }
}

// Pitch at the vertical: the extraction clamps, so no NaN, and the direction stays exact.
TEST(GolfUtilSensorTest, ChangeSenserAtTheVerticalGivesNoNaN) {
    for (float p : {-90.0f, -89.999f, 90.0f}) {
        const Quaternion club = Quaternion::Euler(p, 30.0f, 20.0f);
        const Vector3 e = GolfUtil::Angle_ChangeSenser(club.z, club.x, club.y, club.w);
        EXPECT_FALSE(std::isnan(e.x) || std::isnan(e.y) || std::isnan(e.z)) << p;
        const Vector3 pos = GolfUtil::Angle_QuaternionPos(Quaternion::Euler(e));
        const Vector3 want = club * Vector3{0.0f, 0.0f, -1.0f};
        EXPECT_NEAR(pos.y, want.y, 1e-4) << p;
    }
}

TEST(GolfUtilSensorTest, SmallHelpersTable) {
    const Vector3 back = GolfUtil::Angle_QuaternionPos(Quaternion::identity());
    EXPECT_EQ(back, Vector3(0.0f, 0.0f, -1.0f));
    EXPECT_EQ(GolfUtil::Angle_ChangeSign({190.0f, -190.0f, 600.0f}),
              Vector3(-170.0f, 170.0f, 240.0f));
    EXPECT_EQ(GolfUtil::Angle_Abs({-1.5f, 2.0f, -0.0f}), Vector3(1.5f, 2.0f, 0.0f));
    // Only the upper reduction, never a lower one.
    EXPECT_EQ(GolfUtil::Angle_PitchYawRoll(Vector3{180.0f, 181.0f, -200.0f}),
              Vector3(180.0f, -179.0f, -200.0f));
    const Vector3 e = GolfUtil::Angle_PitchYawRoll(Quaternion::Euler(0.0f, -30.0f, 0.0f));
    EXPECT_NEAR(e.y, -30.0f, 1e-3);
    // Pitch 90 turns the back vector up; yaw 90 then turns it to -x; roll is ignored.
    const Vector3 up = GolfUtil::Angle_PitchYawRollPos({90.0f, 0.0f, 45.0f});
    EXPECT_NEAR(up.y, 1.0f, 1e-6);
    const Vector3 side = GolfUtil::Angle_PitchYawRollPos({0.0f, 90.0f, 0.0f});
    EXPECT_NEAR(side.x, -1.0f, 1e-6);
    EXPECT_NEAR(side.z, 0.0f, 1e-6);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::zero(), {1.0f, 2.0f, 3.0f}), 0.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right(), Vector3::left()), 180.0f);
    const Quaternion q = Quaternion::Euler(10.0f, 20.0f, 30.0f);
    EXPECT_EQ(Quaternion::Angle(q, {-q.x, -q.y, -q.z, -q.w}), 0.0f);
}

// The developer extraction normalises first and reads a turn about z as its second angle.
TEST(GolfUtilSensorTest, ChangePitchYawRollNormalisesAndUsesItsOwnAxes) {
    const float h = std::sqrt(0.5f);
    const Vector3 about = GolfUtil::Angle_ChangePitchYawRoll({0.0f, 0.0f, 2.0f * h, 2.0f * h});
    EXPECT_NEAR(about.x, 0.0f, 1e-4);
    EXPECT_NEAR(about.y, 90.0f, 1e-4);
    EXPECT_NEAR(about.z, 0.0f, 1e-4);
    const Vector3 x = GolfUtil::Angle_ChangePitchYawRoll({h, 0.0f, 0.0f, h});
    EXPECT_NEAR(x.z, 90.0f, 1e-4);
    EXPECT_EQ(GolfUtil::Angle_ChangePitchYawRoll({0.0f, 0.0f, 0.0f, 0.0f}), Vector3::zero());
}

}  // namespace
