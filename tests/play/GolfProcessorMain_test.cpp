#include "play/GolfProcessorMain.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "support/Harness.h"

namespace {

using _GolfLib::GolfDocment;

// The shared step is the real frame time capped at 0.3 s, whatever the engine's time scale.
TEST(GolfProcessorMainTest, FrameStepIsRealTimeCappedAtPointThree) {
    Harness h;
    GolfDocment::Reset();
    auto* clock = GameObject::Create("MainProcessor")->AddComponent<GolfProcessorMain>();
    EXPECT_EQ(clock->m_TimeMove, 0.0f);
    struct Case {
        float frame;
        float expected;
    };
    const std::vector<Case> cases = {
        {0.25f, 0.25f}, {1.0f, 0.3f}, {0.3f, 0.3f}, {0.5f, 0.3f}, {0.125f, 0.125f},
    };
    for (const Case& c : cases) {
        h.Step(1, c.frame);
        EXPECT_FLOAT_EQ(GolfDocment::gPlay.m_TimeMove, c.expected) << c.frame;
        EXPECT_EQ(clock->m_TimeMove, GolfDocment::gPlay.m_TimeMove);
    }
    Time::setTimeScale(0.5f);
    h.Step(1, 0.25f);
    EXPECT_FLOAT_EQ(GolfDocment::gPlay.m_TimeMove, 0.25f);
    GolfDocment::Reset();
}

}  // namespace
