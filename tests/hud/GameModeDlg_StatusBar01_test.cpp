/*
 * Runs the status bar of the court scene frame by frame and checks its slide, its buttons and the
 * values it displays. SetUp loads the scene and keeps the panel, its body and its rest position,
 * so X() is the body's offset from rest: -100 is fully out, 0 fully in. Tests then change the
 * shared GolfDocment state, run frames with Move and read the panel afterwards. The slide in is
 * already running when a test begins, so a test that needs a working button first runs it to its
 * end.
 */
#include "hud/GameModeDlg_StatusBar01.h"

#include <gtest/gtest.h>

#include "HudFixture.h"
#include "model/GolfHole.h"

namespace hud_test {
namespace {

class StatusBarTest : public HudTest {
  protected:
    void SetUp() override {
        HudTest::SetUp();
        Load(kCourtScene);
        m_Bar = Panel<GameModeDlg_StatusBar01>("COURT");
        ASSERT_NE(m_Bar, nullptr);
        m_Body = m_Bar->m_Mesh.get();
        ASSERT_NE(m_Body, nullptr);
        m_Rest = m_Bar->m_AniPos[0];
    }
    float X() const { return m_Body->transform()->localPosition().x - m_Rest.x; }

    GameModeDlg_StatusBar01* m_Bar = nullptr;
    GameObject* m_Body = nullptr;
    Vector3 m_Rest = {};
};

TEST_F(StatusBarTest, SlidesInLinearlyOverOneSecondAndSnapsOnceTimePassesOne) {
    EXPECT_FLOAT_EQ(m_Bar->m_AniPos[1].x - m_Rest.x, -100.0f);
    // The first frame (no time) already started the slide in.
    ASSERT_TRUE(m_Bar->m_AniUse);
    // Each frame covers a quarter of the 100 units. The fourth lands exactly on t = 1.0, which
    // does not yet end the slide: the flag drops on the next frame, once time is past 1.
    for (const float expected : {-75.0f, -50.0f, -25.0f, 0.0f}) {
        Move(0.25f);
        EXPECT_NEAR(X(), expected, 1e-3f);
        EXPECT_TRUE(m_Bar->m_AniUse) << expected;  // at t 1.0 still sliding
        EXPECT_TRUE(m_Body->activeSelf());
    }
    Move(0.25f);
    EXPECT_FALSE(m_Bar->m_AniUse);
    EXPECT_NEAR(X(), 0.0f, 1e-4f);
    EXPECT_TRUE(m_Body->activeSelf());
}

TEST_F(StatusBarTest, ARuleChangeMidSlideJumpsToTheStartEndAndSlidesAFullSecond) {
    Move(0.25f, 2);
    ASSERT_NEAR(X(), -50.0f, 1e-3f);
    SetReady(false);
    Move(0.25f);
    EXPECT_NEAR(X(), -25.0f, 1e-3f);  // from the rest position, not from -50
    // 0.25 + 3 x 0.25 = 1.0 puts the body at the hidden end while the slide still counts as
    // running; the extra frame below ends it and leaves the body switched off.
    Move(0.25f, 3);
    EXPECT_NEAR(X(), -100.0f, 1e-3f);
    EXPECT_TRUE(m_Bar->m_AniUse);
    Move(0.25f);
    EXPECT_FALSE(m_Bar->m_AniUse);
    EXPECT_FALSE(m_Body->activeSelf());
}

TEST_F(StatusBarTest, ATapWhileSlidingNeitherClicksNorActs) {
    ASSERT_TRUE(m_Bar->m_AniUse);
    GolfDocment::gOption.m_GreenSpeed = 3;
    // Both handlers must return before any effect: no option change, click, save or toast. The
    // frame of zero time gives a toast the chance to appear, so that a count of 0 means something.
    m_Bar->ButClick_GreenSpeed();
    m_Bar->ButClick_BallHit();
    Move(0.0f);
    EXPECT_EQ(GolfDocment::gOption.m_GreenSpeed.load(), 3);
    EXPECT_EQ(Clicks(), 0);
    EXPECT_FALSE(DataExists("Option.txt"));
    EXPECT_EQ(Count("ButtonEffect03"), 0);
}

TEST_F(StatusBarTest, AComputerPlayerSlidesItOutAndTheHitModeIsWrittenOnlyWhileTheBodyIsActive) {
    // The second frame reaches t = 1.0 and the third passes it, which ends the slide in.
    Move(0.5f, 3);
    ASSERT_FALSE(m_Bar->m_AniUse);
    Player().m_AI_State = true;
    GolfDocment::gOption.HitMode_SetPlayHit(0, 4, 1);
    Move(0.25f);
    EXPECT_TRUE(m_Bar->m_AniUse);
    EXPECT_TRUE(GolfDocment::m_SenData.m_BallHit_Mode.load());  // written during the slide
    // 0.25 + 2 x 0.5 = 1.25 s ends the slide out and hides the body. The mode set to 0 after that
    // is not carried over, so the flag keeps the true written earlier.
    Move(0.5f, 2);
    ASSERT_FALSE(m_Body->activeSelf());
    GolfDocment::gOption.HitMode_SetPlayHit(0, 4, 0);
    Move(0.25f);
    EXPECT_TRUE(GolfDocment::m_SenData.m_BallHit_Mode.load());  // not after
}

TEST_F(StatusBarTest, GreenSpeedCyclesOneToSevenSavingOnceAndLeavingOneToast) {
    Move(0.5f, 3);
    // 7 wraps to 1, 0 also goes to 1, and 3 is the plain step.
    const struct { int from, to; } cases[] = {{7, 1}, {0, 1}, {3, 4}};
    for (const auto& c : cases) {
        // Each pass has to see its own save and its own click, not those of the pass before. The
        // toast count stays at 1 over all three taps, so earlier toasts do not pile up.
        ForgetSave();
        m_Harness->ClearSounds();
        GolfDocment::gOption.m_GreenSpeed = c.from;
        m_Bar->ButClick_GreenSpeed();
        EXPECT_EQ(Clicks(), 1) << c.from;
        EXPECT_EQ(GolfDocment::gOption.m_GreenSpeed.load(), c.to) << c.from;
        EXPECT_TRUE(DataExists("Option.txt")) << c.from;
        Move(0.0f);
        EXPECT_EQ(Count("ButtonEffect03"), 1) << c.from;
    }
}

TEST_F(StatusBarTest, DistanceToTheCupMarkerByUnit) {
    GolfDocment::gCourse.CourseData_MakeBuiltIn();
    GolfDocment::gCourse.Course_SetSelect(5000);
    GolfDocment::gCourse.Hole_SetSelect(0);
    _GolfLib::GolfHole* hole = GolfDocment::gCourse.CourseData_GetSelectHole();
    ASSERT_NE(hole, nullptr);
    // Ball minus cup is (6, -5, 8). The height is left out, so the distance is sqrt(36 + 64) = 10;
    // with it the text would be 11.2.
    hole->HoleCup_SetAverage({1.0f, 5.0f, 2.0f});
    Player().m_BallData.m_Move_Pos = {7.0f, 0.0f, 10.0f};  // 10 m on the ground
    // 10 m is 10.94 yards and 32.81 feet. Unit 3 shows 0.0 rather than falling back to metres.
    const struct {
        int unit;
        const char* text;
    } cases[] = {{0, "10.0"}, {1, "10.9"}, {2, "32.8"}, {3, "0.0"}};
    for (const auto& c : cases) {
        GolfDocment::gOption.m_DistUnit = c.unit;
        Move(0.1f);
        EXPECT_EQ(m_Bar->m_Distance_Info.get()->text(), c.text) << c.unit;
    }
}

TEST_F(StatusBarTest, TheResultButtonShowsWithTheFirstLogLineAndGoesWhenTheLogIsCleared) {
    GameObject* result = m_Bar->m_ResultBut.get();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(m_Bar->m_ResultStr.get()->text(), "Result");
    Move(0.1f);
    EXPECT_FALSE(result->activeSelf());
    GolfDocment::gPlay.m_GateBall_Result.List_Add(0, "first");
    Move(0.1f);
    EXPECT_TRUE(result->activeSelf());
    GolfDocment::gPlay.m_GateBall_Result.List_Clear();
    Move(0.1f);
    EXPECT_FALSE(result->activeSelf());
}

}  // namespace
}  // namespace hud_test
