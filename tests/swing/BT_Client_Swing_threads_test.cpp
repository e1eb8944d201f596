#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "swing/SwingThreadsFixture.h"

namespace {

using _GolfLib::GolfDocment;
using swing_test::SwingThreadsTest;

using Writes = std::vector<std::string>;

// The default putt: address on the 202nd sample, the hit a few samples past the address line,
// the analysis exactly 31 samples after it and event 4 exactly 201 after that.
TEST_F(SwingThreadsTest, DefaultPuttGoesThroughEveryEvent) {
    const Outcome out = Play(SimulatedSwingDef{}, 51, 1000);
    EXPECT_EQ(out.ready, 202);
    EXPECT_GE(out.hit, 425);
    EXPECT_LE(out.hit, 431);
    EXPECT_EQ(out.analysis, out.hit + 31);
    EXPECT_EQ(out.last, out.analysis + 201);
    EXPECT_EQ(out.shotState, 5);
    EXPECT_EQ(m_Script->m_Shots.load(), 1);
    EXPECT_EQ(out.writes, (Writes{"MDRQ", "RLOFF", "RLON", "RNGB", "MDST"}));
}

TEST_F(SwingThreadsTest, LeftHandedPuttLikewise) {
    SimulatedSwingDef swing;
    swing.m_RightHanded = false;
    const Outcome out = Play(swing, 51, 1000);
    EXPECT_EQ(out.ready, 202);
    EXPECT_EQ(out.analysis, out.hit + 31);
    EXPECT_EQ(out.last, out.analysis + 201);
    EXPECT_EQ(out.writes, (Writes{"MDRQ", "RLOFF", "RLON", "RNGB", "MDST"}));
}

// A driver's empty swing: the hit on the down-swing, the analysis 51 samples after it.
TEST_F(SwingThreadsTest, DriverEmptySwing) {
    const Outcome out = Play(SimulatedSwingDef::FullSwing(), 1, 1200);
    EXPECT_EQ(out.ready, 202);
    EXPECT_GT(out.hit, 260 + 180);
    EXPECT_LE(out.hit, 260 + 180 + 50);
    EXPECT_EQ(out.analysis, out.hit + 51);
    EXPECT_EQ(out.last, out.analysis + 201);
    EXPECT_EQ(out.writes, (Writes{"MDRQ", "RLOFF", "RLON", "RNGB", "MDST"}));
}

// Misses disarm with event 2 and their reason.
TEST_F(SwingThreadsTest, MissesTable) {
    struct Case {
        const char* name;
        SimulatedSwingDef swing;
        int miss;
    };
    SimulatedSwingDef drift;
    drift.m_Drift = 21.0f;
    SimulatedSwingDef face;
    face.m_Face = 61.0f;
    SimulatedSwingDef lift;
    lift.m_Lift = {12.0f, 3.5f};
    for (const Case& c : {Case{"drift", drift, 1}, Case{"face", face, 0}, Case{"lift", lift, 2}}) {
        TearDown();
        SetUp();
        const Outcome out = Play(c.swing, 51, 800);
        EXPECT_EQ(out.ready, 202) << c.name;
        EXPECT_EQ(out.hit, -1) << c.name;
        for (int k = 0; k < 10; ++k) {
            EXPECT_EQ(out.missed[static_cast<std::size_t>(k)], k == c.miss) << c.name << k;
        }
        EXPECT_EQ(out.writes, (Writes{"MDRQ", "RLOFF", "RLON", "MDST", "RLOFF"})) << c.name;
    }
}

// A twitch on the 201st sample delays the address by 201 samples; a hold of 150 samples is too
// short for an address before the swing, and none follows; a back-swing that never returns
// stays in state 2; a rejecting analysis gives event 100 and never event 4.
TEST_F(SwingThreadsTest, TwitchShortHoldNoReturnAndRejection) {
    SimulatedSwingDef twitch;
    twitch.m_TwitchSample = 200;
    twitch.m_HoldSamples = 600;
    Outcome out = Play(twitch, 51, 450);
    EXPECT_EQ(out.ready, 202 + 201);

    TearDown();
    SetUp();
    SimulatedSwingDef shortHold;
    shortHold.m_HoldSamples = 150;
    out = Play(shortHold, 51, 900);
    EXPECT_GT(out.ready, 150 + 100 + 60);  // taken only at the follow-through
    EXPECT_EQ(out.hit, -1);
    EXPECT_EQ(out.shotState, 1);

    TearDown();
    SetUp();
    SimulatedSwingDef stays;
    stays.m_Returns = false;
    out = Play(stays, 51, 900);
    EXPECT_EQ(out.shotState, 2);
    EXPECT_EQ(out.writes, (Writes{"MDRQ", "RLOFF", "RLON"}));

    TearDown();
    SetUp();
    m_Script->m_Impact = false;
    out = Play(SimulatedSwingDef{}, 51, 1000);
    EXPECT_EQ(out.analysis, out.hit + 31);
    EXPECT_TRUE(out.missed[3]);
    EXPECT_EQ(out.shotState, 0);
    EXPECT_EQ(out.writes, (Writes{"MDRQ", "RLOFF", "RLON", "MDST", "RLOFF"}));
}

}  // namespace
