/*
 * Checks vector angles, projections and limited steps on small cases with known results, with
 * emphasis on inputs where the plain formula breaks down: zero, tiny, huge and parallel vectors.
 */
#include "platform/core/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Vector3, AngleIsUnsignedDegreesAndZeroWithoutLength) {
    struct Case {
        Vector3 a;
        Vector3 b;
        float degrees;
    };
    // Without length there is no direction, so the angle is 0 by convention. 3e-8 * 3e-8 = 9e-16
    // falls under the limit, and 1e20 squared is 1e40, beyond the float maximum of about 3.4e38.
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 3.0f}, 0.0f},
        {{1.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}, 180.0f},
        {{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, 90.0f},
        {{1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, 45.0f},
        {{2.0f, 2.0f, 2.0f}, {1.0f, 1.0f, 1.0f}, 0.0f},     // rounding past 1 is clamped, no NaN
        {{3e-8f, 0.0f, 0.0f}, {0.0f, 3e-8f, 0.0f}, 0.0f},   // length product below 1e-15
        {{1e20f, 0.0f, 0.0f}, {0.0f, 0.0f, 1e20f}, 90.0f},  // squares overflow float
    };
    for (const Case& c : cases) {
        const float angle = Vector3::Angle(c.a, c.b);
        EXPECT_NEAR(angle, c.degrees, 2e-3f) << c.a.x << " " << c.b.x;
        EXPECT_FALSE(std::isnan(angle));
    }
    // Just above the length threshold the angle is measured.
    EXPECT_NEAR(Vector3::Angle({4e-8f, 0.0f, 0.0f}, {0.0f, 4e-8f, 0.0f}), 90.0f, 1e-3f);
}

TEST(Vector3, ProjectionsAndSignedAngle) {
    const Vector3 v(3.0f, 4.0f, 5.0f);
    // The target's length cancels out: dot 8 over squared length 4 gives 2, times (0, 2, 0) is (0,
    // 4, 0).
    EXPECT_EQ(Vector3::Project(v, {0.0f, 2.0f, 0.0f}), Vector3(0.0f, 4.0f, 0.0f));
    EXPECT_EQ(Vector3::Project(v, Vector3::zero()), Vector3::zero());
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::up()), Vector3(3.0f, 0.0f, 5.0f));
    // Forward cross right points along up, which makes the angle positive; swapping the two flips
    // the sign.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f,
                1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::right(), Vector3::forward(), Vector3::up()), -90.0f,
                1e-4f);
    EXPECT_EQ(Vector3::ClampMagnitude({0.0f, 10.0f, 0.0f}, 2.0f), Vector3(0.0f, 2.0f, 0.0f));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), {0.0f, 0.0f, 10.0f}, 4.0f),
              Vector3(0.0f, 0.0f, 4.0f));
    // The step of 4 exceeds the distance of 1, so the result stops at the target.
    EXPECT_EQ(Vector3::MoveTowards(Vector3::zero(), {0.0f, 0.0f, 1.0f}, 4.0f),
              Vector3(0.0f, 0.0f, 1.0f));
}

}  // namespace
