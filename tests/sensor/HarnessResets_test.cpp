#include <gtest/gtest.h>

#include "SensorLinkFixture.h"
#include "model/GolfDocment.h"

namespace {

using namespace sensor_test;
using _GolfLib::GolfDocment;

class HarnessResetsTest : public SensorLinkFixture {
  protected:
    // Leaves something in each of the document, the installed central and the link's counter.
    void LeaveThingsBehind() {
        SimulatedSensor& s = LinkActive(Def(1));
        m_Link->StopMotionData();
        for (int i = 0; i < 3; ++i) {
            Notify(s.ID(), DFrame(i, 1, 2, 3, 4));  // motion nobody asked for
        }
        ASSERT_EQ(BT_ManagerScript::GetStopCheckCount(), 3);
        GolfDocment::gPlay.SetGameMode(211);
        GolfDocment::gOption.m_DistUnit = 2;
        GolfDocment::gShotData.m_Event = true;
        ASSERT_EQ(BleCentral::Installed(), m_Central);
    }

    static void ExpectNothingLeft() {
        EXPECT_EQ(BT_ManagerScript::GetStopCheckCount(), 0);
        EXPECT_EQ(BleCentral::Installed(), nullptr);
        EXPECT_EQ(GolfDocment::gPlay.m_GameMode, _GolfLib::GolfPlay().m_GameMode);
        EXPECT_EQ(GolfDocment::gOption.m_DistUnit, 1);
        EXPECT_FALSE(GolfDocment::gShotData.Event_IsSet());
    }
};

// A test's harness goes at its end and takes the leftovers with it.
TEST_F(HarnessResetsTest, WhatATestLeavesIsGoneWhenItsHarnessGoes) {
    LeaveThingsBehind();
    m_Harness.reset();
    ExpectNothingLeft();
}

// A harness being made puts everything back as well, whatever came before it.
TEST_F(HarnessResetsTest, WhatATestLeavesIsGoneWhenTheNextHarnessIsMade) {
    LeaveThingsBehind();
    const Harness next;
    ExpectNothingLeft();
}

}  // namespace
