/*
 * Tests a random source whose draws come from a seeded generator unless scripted values are
 * queued, in which case those are used first. Both the generator and the queue are static state
 * shared by the whole process, so the fixture resets them around each test. Seeded tests check
 * repeatability and ranges; scripted ones check how a queued number is fitted into the range asked
 * for.
 */
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace {

class RandomTest : public testing::Test {
  protected:
    void SetUp() override {
        Random::ClearScript();
        Random::InitState(12345u);
    }
    // Values left in the queue would otherwise be handed to the next code that draws.
    void TearDown() override { Random::ClearScript(); }
};

// A mixed run of every kind of draw, so all of them follow the seed.
std::vector<double> MixedRun() {
    std::vector<double> out;
    for (int i = 0; i < 200; ++i) {
        out.push_back(Random::value());
        out.push_back(Random::Range(-5.0f, 5.0f));
        out.push_back(Random::Range(0, 1000));
        // Taken once and then split, so that both coordinates belong to the same point.
        const Vector2 p = Random::insideUnitCircle();
        out.push_back(p.x);
        out.push_back(p.y);
    }
    return out;
}

TEST_F(RandomTest, SameSeedGivesSameDraws) {
    Random::InitState(7u);
    const std::vector<double> first = MixedRun();
    Random::InitState(7u);
    EXPECT_EQ(MixedRun(), first);
    Random::InitState(8u);
    // One differing number among the 1000 is enough for the runs to be unequal.
    EXPECT_NE(MixedRun(), first);
}

TEST_F(RandomTest, GeneratedDrawsStayInTheirRanges) {
    std::array<int, 10> seen{};
    for (int i = 0; i < 100000; ++i) {
        const int k = Random::Range(0, 10);
        ASSERT_GE(k, 0);
        ASSERT_LT(k, 10);
        // The ASSERTs above leave the test before a bad k could index outside the array.
        ++seen[static_cast<std::size_t>(k)];
        // The upper bound is excluded for negative ranges too, leaving only -3 and -2.
        const int n = Random::Range(-3, -1);
        ASSERT_TRUE(n == -3 || n == -2) << n;
        const float f = Random::Range(2.0f, 3.0f);
        ASSERT_GE(f, 2.0f);
        // Unlike the int form, the float form may return its upper bound.
        ASSERT_LE(f, 3.0f);
        const float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        ASSERT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f + 1e-6f);
    }
    // Every value below the top is reached, roughly evenly.
    for (const int count : seen) {
        // The expected count is 100000 / 10 = 10000, with a standard deviation near 95, so the
        // margin of 1000 fails only for a real bias.
        EXPECT_GT(count, 9000);
        EXPECT_LT(count, 11000);
    }
    // The full int range has a span of 2^32 - 1 and must not overflow.
    for (int i = 0; i < 1000; ++i) {
        ASSERT_LT(Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
                  std::numeric_limits<int>::max());
    }
}

TEST_F(RandomTest, DegenerateIntRangesGiveMinAndStillDraw) {
    Random::InitState(3u);
    // Discards the first draw, so that second holds what the generator gives after one step.
    Random::value();
    const float second = Random::value();
    Random::InitState(3u);
    EXPECT_EQ(Random::Range(5, 5), 5);
    // Matches only if the empty range above used up one draw; otherwise this would be the first
    // number of the seed.
    EXPECT_EQ(Random::value(), second);
    EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST_F(RandomTest, ScriptedDrawsAreClampedIntoEachRange) {
    // Float draws reach both ends and clamp beyond them.
    Random::Script({2.0, 3.0, -5.0, 7.0, 2.5});
    EXPECT_EQ(Random::Range(2.0f, 3.0f), 2.0f);
    EXPECT_EQ(Random::Range(2.0f, 3.0f), 3.0f);
    EXPECT_EQ(Random::Range(2.0f, 3.0f), 2.0f);
    EXPECT_EQ(Random::Range(2.0f, 3.0f), 3.0f);
    EXPECT_EQ(Random::Range(3.0f, 2.0f), 2.5f);  // reversed bounds clamp the same way

    // NaN fails ordinary comparisons and could slip through a plain clamp, so its result of 0 is
    // pinned here.
    Random::Script({-1.0, 2.0, 0.25, std::nan("")});
    EXPECT_EQ(Random::value(), 0.0f);
    EXPECT_EQ(Random::value(), 1.0f);
    EXPECT_EQ(Random::value(), 0.25f);
    EXPECT_EQ(Random::value(), 0.0f);

    // Int draws never give the top: 10 becomes 9; fractions take their floor.
    Random::Script({9.0, 10.0, -4.0, 3.7, -0.5, 1e12, 4.0});
    EXPECT_EQ(Random::Range(0, 10), 9);
    EXPECT_EQ(Random::Range(0, 10), 9);
    EXPECT_EQ(Random::Range(0, 10), 0);
    EXPECT_EQ(Random::Range(0, 10), 3);
    // Floor takes -0.5 to -1, where a cast to int would give 0.
    EXPECT_EQ(Random::Range(-3, 3), -1);
    // 1e12 does not fit an int, so it has to be clamped before the conversion.
    EXPECT_EQ(Random::Range(0, 10), 9);
    // An empty range also takes its scripted value, which is why none is left below.
    EXPECT_EQ(Random::Range(7, 7), 7);
    EXPECT_EQ(Random::ScriptedLeft(), 0);
}

TEST_F(RandomTest, ScriptsQueueInOrderAndLeaveTheGeneratorAlone) {
    Random::InitState(99u);
    const int a = Random::Range(0, 1000000);
    const int b = Random::Range(0, 1000000);

    Random::InitState(99u);
    Random::Script({1.0});
    // A second script is appended to the first and does not replace it.
    Random::Script({2.0, 3.0});
    EXPECT_EQ(Random::ScriptedLeft(), 3);
    EXPECT_EQ(Random::Range(0, 10), 1);
    EXPECT_EQ(Random::Range(0, 10), 2);
    EXPECT_EQ(Random::ScriptedLeft(), 1);
    Random::ClearScript();
    EXPECT_EQ(Random::ScriptedLeft(), 0);
    // The two scripted draws did not advance the generator, so it still starts with a and b.
    EXPECT_EQ(Random::Range(0, 1000000), a);
    EXPECT_EQ(Random::Range(0, 1000000), b);
}

}  // namespace
