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
    return Eigen::AngleAxisd(e.y * kDeg, Eigen::Vector3d::UnitY()) *
           Eigen::AngleAxisd(e.x * kDeg, Eigen::Vector3d::UnitX()) *
           Eigen::AngleAxisd(e.z * kDeg, Eigen::Vector3d::UnitZ());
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

}  // namespace
