#include "sensor/BlueToothReSet.h"

#include <gtest/gtest.h>

#include "SupervisorFixture.h"
#include "model/GolfSenInfo.h"

namespace sensor_test {
namespace {

using _GolfLib::GolfSenInfo;

class BlueToothReSetTest : public SupervisorTest {
  protected:
    void SetUp() override {
        SupervisorTest::SetUp();
        BootToLoop();
        m_Info.m_BlueToothReSet_Use = true;
    }

    bool Run(float seconds, const BlueToothReSet::Lines& lines) {
        return BlueToothReSet::Step(m_Info, Link(), seconds, lines);
    }

    GolfSenInfo m_Info;
    BlueToothReSet::Lines m_Lines{
        .checked = "T checked", .off = "T off", .on = "T on", .end = "T end"};
};

// Step 0 waits like step 1 for the owner that asks for it and ends the reset for the other.
TEST_F(BlueToothReSetTest, StepZeroWaitsOnlyWhenTheOwnerAsks) {
    for (const bool wait : {true, false}) {
        m_Info.m_BlueToothReSet_Use = true;
        m_Info.m_BlueToothReSet_State = 0;
        m_Info.m_BlueToothReSet_Times = 0.0f;
        BlueToothReSet::Lines lines = m_Lines;
        lines.waitAtStep0 = wait;
        EXPECT_FALSE(Run(0.25f, lines));
        EXPECT_EQ(m_Info.m_BlueToothReSet_Use, wait) << wait;
        EXPECT_FALSE(Run(0.25f, lines));
        EXPECT_EQ(m_Info.m_BlueToothReSet_State, wait ? 2 : 0) << wait;
    }
}

// The whole run without an activity: every wait to the step, the owner's end line once and
// true only on the frame the reset ends.
TEST_F(BlueToothReSetTest, TheStepsEndOnceWithTheOwnersLine) {
    m_Info.m_BlueToothReSet_State = 1;
    PlatformLog::ClearTail();
    EXPECT_FALSE(Run(0.25f, m_Lines));
    EXPECT_EQ(m_Info.m_BlueToothReSet_State, 1);
    EXPECT_FALSE(Run(0.25f, m_Lines));  // 0.5 s: no sensor listed
    EXPECT_EQ(m_Info.m_BlueToothReSet_State, 2);
    EXPECT_EQ(LogCount("T checked"), 1);
    EXPECT_FALSE(Run(0.25f, m_Lines));
    EXPECT_EQ(m_Info.m_BlueToothReSet_State, 3);
    EXPECT_FALSE(Run(4.0f, m_Lines));  // not more than 4 s yet
    EXPECT_EQ(m_Info.m_BlueToothReSet_State, 3);
    EXPECT_FALSE(Run(0.25f, m_Lines));
    EXPECT_EQ(m_Info.m_BlueToothReSet_State, 4);
    EXPECT_FALSE(Run(0.25f, m_Lines));
    EXPECT_EQ(m_Info.m_BlueToothReSet_State, 5);
    EXPECT_FALSE(Run(4.0f, m_Lines));
    EXPECT_TRUE(Run(0.25f, m_Lines));
    EXPECT_FALSE(m_Info.m_BlueToothReSet_Use);
    EXPECT_EQ(m_Info.m_BlueToothReSet_State, 0);
    EXPECT_EQ(LogCount("T end"), 1);
    EXPECT_EQ(LogCount("T off"), 0);  // without the activity the adapter is left alone
    EXPECT_FALSE(Run(0.25f, m_Lines));
}

// A sensor still listed holds the reset at step 1.
TEST_F(BlueToothReSetTest, AListedSensorHoldsTheFirstStep) {
    Active(1);
    m_Info.m_BlueToothReSet_State = 1;
    for (int i = 0; i < 8; ++i) {
        EXPECT_FALSE(Run(0.25f, m_Lines));
    }
    EXPECT_EQ(m_Info.m_BlueToothReSet_State, 1);
}

}  // namespace
}  // namespace sensor_test
