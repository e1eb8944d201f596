/*
 * Pins down the edge behaviour of the Mathf helpers: rounding and conversion to int, clamped and
 * unclamped blends, and wrapping of ranges and angles. The tests are independent calls with fixed
 * inputs.
 */
#include "platform/core/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(Mathf, RoundingHalvesGoToEvenAndIntConversionsSaturate) {
    struct Case {
        float in;
        int round;
        int floor;
        int ceil;
    };
    // Halves go to the even neighbour, so 0.5 gives 0 but 1.5 gives 2. 2.4999998f is the float
    // just below 2.5.
    constexpr Case kCases[] = {
        {0.5f, 0, 0, 1},     {1.5f, 2, 1, 2},     {2.5f, 2, 2, 3},       {-0.5f, 0, -1, 0},
        {-1.5f, -2, -2, -1}, {-2.5f, -2, -3, -2}, {2.4999998f, 2, 2, 3}, {-3.0f, -3, -3, -3},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.round) << c.in;
        EXPECT_EQ(Mathf::FloorToInt(c.in), c.floor) << c.in;
        EXPECT_EQ(Mathf::CeilToInt(c.in), c.ceil) << c.in;
    }
    // NaN gives 0 and values out of range stop at the int limits, since a plain cast of either is
    // undefined in C++.
    EXPECT_EQ(Mathf::RoundToInt(std::nanf("")), 0);
    EXPECT_EQ(Mathf::RoundToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::FloorToInt(-Mathf::Infinity), std::numeric_limits<int>::min());
}

TEST(Mathf, SignClampAndBlends) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.001f), -1.0f);
    EXPECT_EQ(Mathf::Clamp01(1.2f), 1.0f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Lerp(10.0f, 20.0f, 1.5f), 20.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(10.0f, 20.0f, 1.5f), 25.0f);
    EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 12.5f), 0.25f);
    // An empty range gives 0 instead of dividing by zero.
    EXPECT_EQ(Mathf::InverseLerp(3.0f, 3.0f, 7.0f), 0.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    // A step of 3 would pass the target, so it lands on 10 exactly.
    EXPECT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, -1.0f), 0.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
    // The true result, 2147483648, does not fit an int, so it saturates.
    EXPECT_EQ(Mathf::Abs(std::numeric_limits<int>::min()), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::Rad2Deg, 57.29578f);
}

TEST(Mathf, RepeatPingPongAndAngles) {
    EXPECT_EQ(Mathf::Repeat(370.0f, 360.0f), 10.0f);
    EXPECT_EQ(Mathf::Repeat(-10.0f, 360.0f), 350.0f);
    EXPECT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
    // The wave repeats every 4, so 5 counts as 1; 3 is on the way back, at 4 - 3.
    EXPECT_EQ(Mathf::PingPong(5.0f, 2.0f), 1.0f);
    struct Case {
        float from;
        float to;
        float delta;
    };
    // Results take the short way round, with a half turn kept positive: 181 becomes 181 - 360 =
    // -179.
    constexpr Case kCases[] = {
        {350.0f, 10.0f, 20.0f},  {10.0f, 350.0f, -20.0f}, {0.0f, 180.0f, 180.0f},
        {0.0f, 181.0f, -179.0f}, {-720.0f, 90.0f, 90.0f},
    };
    for (const Case& c : kCases) {
        EXPECT_NEAR(Mathf::DeltaAngle(c.from, c.to), c.delta, 1e-4f) << c.from << " " << c.to;
    }
    // The blend runs on past 350 and is not wrapped, so halfway is 360 and not 0.
    EXPECT_NEAR(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f, 1e-4f);
    EXPECT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
}

}  // namespace
