// The club-analysis dialog and the golf controls after layout with the font's own metrics, in
// every language, with wide values: every text inside its box, every glyph drawn, no panels
// over each other.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "hud/ClubAnalysisDialog.h"
#include "hud/GamePlay_ClubAnalysis.h"
#include "hud/GolfControls.h"
#include "kit/WidgetKit.h"
#include "model/GolfBallState.h"
#include "model/GolfTempData01.h"
#include "model/GolfUser.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/widgets/FontAtlas.h"
#include "play/GolfAreaCode.h"
#include "support/ScreenCheck.h"
#include "ui/UiFixture.h"

namespace {

using _GolfLib::GolfDocment;

// One run per language; the parameter is the language number given to SetLangMode. SetUp fills the
// globals with long values before any scene loads, a test loads its screen and lets it settle, and
// Problems() then examines what is shown.
class GolfControlsScreensTest : public ui_test::UiTest, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // Makes layout measure text with the real font, so a text that is too wide shows up as a
        // problem. It has to happen before the scene is built.
        fonts_.InstallTextMetrics();
        GolfDocment::gPlay.SetLangMode(GetParam());
        GolfDocment::gUser.UserPlay_SetSlot(0);
        _GolfLib::GolfUser& user = GolfDocment::gUser.m_UserData[0];
        user.m_Enable_Play = true;
        // Wide sample values: two digits for the shot count, three for the ratio, and "ft/s",
        // which unit 3 writes, for the speed. Short values could fit where real ones do not.
        user.HoleShot_Count = 99;
        user.m_BallData.m_State = static_cast<int>(_GolfLib::_BALL_STATE::READY);
        user.m_BallData.m_Move_Area = static_cast<int>(_GolfLib::_GOLF_AREA::BUNKER2);
        user.m_BallData.m_ShotAreaRatio = 100;
        GolfDocment::gOption.m_SpeedUnit_Ball = 3;
        GolfDocment::gOption.m_DistUnit = 1;
        GolfDocment::m_SenData.m_BallHit_Mode = true;
        _GolfLib::GolfTempData01 r;
        r.m_Stop_DistMove = 312.345f;
        GolfDocment::gTempMgr.PutResult_ListAdd(r);
    }
    void TearDown() override {
        // The metrics come from fonts_, a member that dies with the test, so they are taken out
        // while it still exists and before the base class clears up.
        fonts_.ResetTextMetrics();
        UiTest::TearDown();
    }
    // Joins the findings into one text, one to a line and empty when there are none, so a failed
    // test prints the whole list at once.
    std::string Problems() {
        std::string report;
        for (const std::string& problem : ScreenCheck::Check(fonts_)) {
            report += "\n  " + problem;
        }
        return report;
    }
    // The dialog of a swing with `club`, refreshed and shown.
    void ShowDialog(int club) {
        // The dialog has to exist and have run a frame before the request is raised, so that it is
        // there to answer.
        SceneManager::Register("AnalysisScreen", [] { AddClubAnalysisDialog(nullptr); });
        ASSERT_TRUE(SceneManager::LoadSceneNow("AnalysisScreen", LoadSceneMode::Additive));
        m_Harness->Step();
        auto& request = GolfDocment::gClubAnalysis;
        request.m_Active = true;
        request.m_Shot.m_Club = club;
        // A negative angle with two decimals, and tempo counts of two and three digits, make the
        // dialog's texts long.
        request.m_Shot.m_SwingPath_ClubRot = {0.0f, -12.34f, 0.0f};
        request.m_Shot.m_SwingTempo_Check1 = true;
        request.m_Shot.m_SwingTempo_Check2 = true;
        request.m_Shot.m_SwingTempo_Count1 = 40;
        request.m_Shot.m_SwingTempo_Count2 = 300;
        request.m_Shot.m_SwingBack_ImgNum = -2;
        // Raised after the fields are filled and before the frames run, so the refresh sees the
        // whole request.
        request.m_Event_Init = true;
        m_Harness->Step(30);  // the guide has started
    }
    FontAtlas fonts_;
};

TEST_P(GolfControlsScreensTest, FullSwingAnalysisWithItsGuide) {
    ASSERT_TRUE(fonts_.Available()) << "the font is missing";
    // Club 27 leads to the full-swing panel, club 51 below to the putter panel.
    ShowDialog(27);
    ASSERT_TRUE(m_Harness->IsShown("GAMEPLAY_CLUB_ANALYSIS/FullSwing"));
    // The guide has to be up before the check, since its marks are part of the layout under test;
    // a report taken without it would prove less.
    ASSERT_TRUE(m_Harness->IsShown("GAMEPLAY_CLUB_ANALYSIS/SwingPath/BG/UiMark_Up_DwH"));
    const std::string report = Problems();
    EXPECT_TRUE(report.empty()) << GetParam() << ":" << report;
}

TEST_P(GolfControlsScreensTest, PutterAnalysis) {
    ASSERT_TRUE(fonts_.Available()) << "the font is missing";
    ShowDialog(51);
    ASSERT_TRUE(m_Harness->IsShown("GAMEPLAY_CLUB_ANALYSIS/Putter"));
    const std::string report = Problems();
    EXPECT_TRUE(report.empty()) << GetParam() << ":" << report;
}

// The controls at the places the stroke scene gives them, at a READY ball in a bunker.
TEST_P(GolfControlsScreensTest, StrokeControlsAtAReadyBall) {
    ASSERT_TRUE(fonts_.Available()) << "the font is missing";
    SceneManager::Register("ControlsScreen", [] {
        GameObject* root = WidgetKit::CreateCanvasRoot("CONTROLS", WidgetKit::kScreenOrder);
        // Three columns 116 apart and rows 56 apart, plus the wider panels at the top and left.
        // Whether panels overlap depends on these places, so a change in the scene's layout has to
        // be made here as well.
        const std::vector<std::pair<void (*)(GameObject*), Vector2>> controls = {
            {GolfControls::AddMulligan, {400.0f, -172.0f}},
            {GolfControls::AddScoreCard, {516.0f, -172.0f}},
            {GolfControls::AddGrid, {632.0f, -172.0f}},
            {GolfControls::AddGreenSpeed, {400.0f, -228.0f}},
            {GolfControls::AddBatter, {516.0f, -228.0f}},
            {GolfControls::AddAngleCorrection, {632.0f, -228.0f}},
            {GolfControls::AddClubAnalysis, {400.0f, -284.0f}},
            {GolfControls::AddClubSelect, {516.0f, -284.0f}},
            {GolfControls::AddArea, {632.0f, -284.0f}},
            {GolfControls::AddSpeed, {545.0f, -20.0f}},
            {GolfControls::AddClubSpin, {661.0f, -20.0f}},
            {GolfControls::AddShotCount, {20.0f, -300.0f}},
            {GolfControls::AddLongPlayer, {20.0f, -400.0f}},
            {GolfControls::AddMiniModeTitle, {20.0f, -500.0f}},
        };
        int i = 0;
        for (const auto& [add, at] : controls) {
            // A panel object of its own for each control, numbered so that the names differ.
            GameObject* panel =
                WidgetKit::AddEmpty(root->transform(), "Panel" + std::to_string(i++)).get();
            add(panel);
            // The anchor (0, 1) is the top left corner, so x runs to the right and a negative y
            // goes down.
            GolfControls::Place(panel, {0.0f, 1.0f}, at);
        }
    });
    // Set before the load because the title controls write their text when they start.
    GolfDocment::gPlay.m_GameMode = _GolfLib::_GAME_MODE::MINI_ARCHERY1;
    ASSERT_TRUE(SceneManager::LoadSceneNow("ControlsScreen", LoadSceneMode::Additive));
    // Gives the controls half a second of frames to show and fill themselves before the layout is
    // examined.
    m_Harness->Step(30);
    const std::string report = Problems();
    EXPECT_TRUE(report.empty()) << GetParam() << ":" << report;
}

// The end of the range is not included: languages 0 to 4.
INSTANTIATE_TEST_SUITE_P(Languages, GolfControlsScreensTest, ::testing::Range(0, 5));

}  // namespace
