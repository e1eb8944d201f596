#include "gateball/HelpTextBlink.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Each step from a clock value: shown below the show time, hidden from it up to the cycle
// time, and the clock restarts (the text left as it was) once it reaches the cycle time.
TEST(HelpTextBlinkTest, ShowsHidesAndRestartsAtItsBoundaries) {
    struct Case {
        float clock;
        float dt;
        std::optional<bool> show;
        float after;
    };
    constexpr float kShow = 0.9f;
    constexpr float kCycle = 1.0f;
    const Case cases[] = {
        {0.0f, 0.5f, true, 0.5f},
        {0.4f, 0.25f, true, 0.65f},
        {0.65f, 0.25f, false, 0.9f},  // at the show time: hidden
        {0.9f, 0.05f, false, 0.95f},
        {0.75f, 0.25f, std::nullopt, 0.0f},  // at the cycle time: restarted
        {0.95f, 0.5f, std::nullopt, 0.0f},
    };
    for (const Case& c : cases) {
        float clock = c.clock;
        EXPECT_EQ(HelpTextBlink::Step(clock, c.dt, kShow, kCycle), c.show) << c.clock;
        EXPECT_FLOAT_EQ(clock, c.after) << c.clock;
    }
}

}  // namespace
