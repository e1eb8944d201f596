/*
 * Runs the golf read-out panels through a layout check once for each of five language numbers.
 * SetUp puts wide values into the shared options, ball, user and result list; a test then builds a
 * group of panels, runs frames, and expects Problems to return an empty text. The font metrics are
 * installed before the panels are built and reset after the test.
 */
#include <gtest/gtest.h>

#include <string>

#include "ReadoutFixture.h"
#include "hud/GolfReadoutPanels.h"
#include "platform/widgets/FontAtlas.h"
#include "support/ScreenCheck.h"

namespace readout_test {
namespace {

// The golf read-outs after layout with the font's own metrics, in every language, with wide
// values: every text inside its box, every glyph drawn, no panels over each other. The stroke
// panels stand where a stroke scene would put them; the putting practice's are as built.
class GolfReadoutScreensTest : public ReadoutTest, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        // The base set-up comes first, so the values below are laid over it.
        ReadoutTest::SetUp();
        fonts_.InstallTextMetrics();
        GolfDocment::gPlay.SetLangMode(GetParam());
        GolfDocment::gOption.m_DistUnit = 1;
        GolfDocment::gOption.m_SpeedUnit_Ball = 3;
        GolfDocment::gOption.m_SpeedUnit_Club = 0;
        GolfDocment::gOption.m_PuttingPractice_DistanceRandom = true;
        GolfDocment::gOption.m_PuttingPractice_Distance = 30.0f;
        GolfDocment::gOption.m_PuttingPractice_LieAngle_UpDown = -3.0f;
        Ball().Shot_SetPos({-123.45f, 2.5f, 210.0f});
        Ball().Move_SetPos({-23.45f, 0.0f, 110.0f});
        // Two digits are the widest count the practice title shows, since it drops the hundreds.
        User().HoleShot_Count = 99;
        GolfTempData01 r;
        r.m_Stop_DistMove = 312.345f;
        r.m_Stop_DistRemain = 188.8f;
        r.m_Stop_Pos = {0.3f, 0.0f, -0.4f};
        r.m_Shot_AngleSide = -12.34f;
        r.m_Shot_AngleUp = 45.6f;
        r.m_Shot_SpeedBall = 88.8f;
        r.m_Shot_SpeedClub = 55.5f;
        r.m_ShotEx_SpeedBall = 88.8f;
        r.m_ShotEx_SpeedClub = 55.5f;
        r.m_Shot_SpinBack = 12345.0f;
        r.m_Shot_SpinSide = -2345.0f;
        r.m_Tempo_Check = true;
        // The times agree with the stored ratio, 1.25 / 0.35 = 3.57, so the tempo has the same
        // width whichever of the two a panel uses.
        r.m_Tempo_TimeBack = 1.25f;
        r.m_Tempo_TimeDown = 0.35f;
        r.m_Tempo_Ratio = 3.57f;
        AddResult(r);
    }
    // Undone while fonts_ still exists: the fixture and its members are destroyed after TearDown.
    void TearDown() override { fonts_.ResetTextMetrics(); }
    // Puts each problem on its own line for the failure message; an empty string means that none
    // was found.
    std::string Problems() {
        std::string report;
        for (const std::string& problem : ScreenCheck::Check(fonts_)) {
            report += "\n  " + problem;
        }
        return report;
    }
    FontAtlas fonts_;
};

TEST_P(GolfReadoutScreensTest, StrokePanelsAtAReadyBall) {
    ASSERT_TRUE(fonts_.Available()) << "the font is missing";
    Build([](Transform* canvas) {
        GolfReadoutPanels::AddStrokeReady(PanelObject(canvas, "m_DlgDist2", {0.0f, 280.0f}));
        GolfReadoutPanels::AddResult1(PanelObject(canvas, "m_DlgResult1", {0.0f, -280.0f}));
        GolfReadoutPanels::AddResult2(PanelObject(canvas, "m_DlgResult2", {0.0f, -130.0f}));
    });
    // Half-second steps meet the end of the 1 s slide exactly. A step running past it would leave
    // the result panels too high, as their slide is not clamped.
    Frame(0.5f, 4);
    const std::string report = Problems();
    EXPECT_TRUE(report.empty()) << GetParam() << ":" << report;
}

TEST_P(GolfReadoutScreensTest, InPlayDistances) {
    ASSERT_TRUE(fonts_.Available()) << "the font is missing";
    SetReady(false);
    Build([](Transform* canvas) {
        GolfReadoutPanels::AddStrokeDist(PanelObject(canvas, "m_DlgDist1", {0.0f, 280.0f}));
        GolfReadoutPanels::AddLongDist(PanelObject(canvas, "LongDist", {0.0f, 150.0f}));
        GolfReadoutPanels::AddMiniDist1(PanelObject(canvas, "MiniDist", {0.0f, -150.0f}));
    });
    Frame(0.5f, 4);
    const std::string report = Problems();
    EXPECT_TRUE(report.empty()) << GetParam() << ":" << report;
}

TEST_P(GolfReadoutScreensTest, MiniDistanceAtAReadyBall) {
    ASSERT_TRUE(fonts_.Available()) << "the font is missing";
    Build([](Transform* canvas) {
        GolfReadoutPanels::AddMiniDist1(PanelObject(canvas, "MiniDist", {0.0f, 280.0f}));
    });
    // With a ready ball this text holds distance and height, longer than the single distance the
    // same panel shows in play.
    Frame();
    const std::string report = Problems();
    EXPECT_TRUE(report.empty()) << GetParam() << ":" << report;
}

TEST_P(GolfReadoutScreensTest, PuttingPracticeWaitingAndInPlay) {
    ASSERT_TRUE(fonts_.Available()) << "the font is missing";
    Build([](Transform* canvas) {
        GolfReadoutPanels::AddPuttingPracticePanels(canvas->gameObject());
    });
    Frame(0.5f, 4);
    std::string report = Problems();
    EXPECT_TRUE(report.empty()) << GetParam() << " waiting:" << report;
    SetReady(false);
    // Two seconds let the rows finish their slide out, so the second check does not catch them
    // half way.
    Frame(0.5f, 4);
    report = Problems();
    EXPECT_TRUE(report.empty()) << GetParam() << " in play:" << report;
}

// The end of the range is excluded, so GetParam gives 0, 1, 2, 3 and 4.
INSTANTIATE_TEST_SUITE_P(Languages, GolfReadoutScreensTest, ::testing::Range(0, 5));

}  // namespace
}  // namespace readout_test
