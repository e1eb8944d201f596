/*
 * Plays the golf modes from the menu and compares the on-screen read-outs with the ball, hole and
 * shot records behind them. The fixture opens the golf panel, a test starts a mode by taps and
 * waits for the ball to be ready, then publishes a shot and steps until its record lands in the
 * shared PutResult_List. Expected texts are built from that record with the same unit conversion
 * and number format, so they can be compared exactly. The last test publishes no shot; it runs the
 * screen check over four modes in five languages.
 */
#include <gtest/gtest.h>

#include <string>

#include "gateball/MenuFixture.h"
#include "golf/GamePlay_PuttingPractice.h"
#include "golf/GamePlay_Stroke.h"
#include "hud/GameModeDlg_Dist00.h"
#include "hud/GameModeDlg_Result1.h"
#include "hud/GameModeDlg_Result3.h"
#include "hud/GameModeDlg_StrokeDist.h"
#include "hud/GameModeDlg_StrokeDist2.h"
#include "hud/GameModeDlg_Target01.h"
#include "model/GolfHole.h"
#include "model/GolfShot.h"
#include "model/GolfTempData01.h"
#include "platform/core/NumberFormat.h"
#include "platform/widgets/FontAtlas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "services/GolfUtil.h"
#include "support/ScreenCheck.h"

namespace {

using _GolfLib::_BALL_STATE;
using _GolfLib::GolfDocment;
using _GolfLib::GolfShot;
using _GolfLib::GolfUtil;

// Both prefixes end in a slash, so a widget name can be appended directly to make the full tap
// path.
constexpr const char* kPanel = "GameSelect01/GolfPanel/Panel/Box/";
constexpr const char* kStroke = "GameSetup_Stroke/BackImg/Tabs/";

// The golf modes from the main menu's GOLF panel by taps, over the persistent main root as the
// shell builds it; shots are published as the swing analysis publishes them. The distance
// unit is the default, yards.
class GolfReadoutPlayTest : public MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // The play root has to exist before the menu scene loads. The final tap opens the golf
        // panel, which the mode buttons under kPanel depend on.
        BuildGolfPlayRoot();
        ASSERT_TRUE(h_.LoadScene(GameSelect01::kSceneName));
        h_.Step();
        ASSERT_TRUE(h_.TapWidget("GameSelect01/BackImg/Golf"));
    }
    static _GolfLib::GolfBall& Ball() {
        return GolfDocment::gUser.UserData_GetPlayUser()->GetBallData();
    }
    // The ball state alone is not enough: while the intro camera is in use the answer stays false.
    // A missing play user also answers false, so this can be polled from the first frame after a
    // scene change. After a shot is published the tests wait for it to turn false, then true again
    // for the next turn.
    static bool BallReady() {
        const auto* user = GolfDocment::gUser.UserData_GetPlayUser();
        return user != nullptr &&
               user->GetBallData().GetState() == static_cast<int>(_BALL_STATE::READY) &&
               !GolfDocment::gObjectMgr.m_Cam_IntroUse;
    }
    // Frames until `done`, at most `frames`; answers done().
    template <class Done>
    bool StepUntil(Done done, int frames = 60 * 40) {
        // The condition is tested before each step, so one that already holds costs no frames, and
        // once more after the loop, so one met on the last frame still counts. It may run several
        // times on the same frame and should have no side effects. The default limit is 2400
        // frames.
        for (int i = 0; i < frames && !done(); ++i) {
            h_.Step();
        }
        return done();
    }
    // Goes through the players, course and option tabs in that order, because each Next leads to
    // the tab that holds the following button. The first failed tap returns false, and the last
    // button goes through PlayFromMenu since it leaves the menu for play.
    bool StartStroke() {
        for (const std::string& tap :
             {std::string(kPanel) + "Stroke", std::string(kStroke) + "Players/Content/Next",
              std::string(kStroke) + "Course/Content/Next"}) {
            if (!h_.TapWidget(tap)) {
                return false;
            }
        }
        return PlayFromMenu("GameSetup_Stroke/BackImg/Tabs/Option/Content/Start");
    }
    // The pattern sets the decimals: putting read-outs use "0.00" and stroke read-outs "0.0". The
    // unit is left to the caller because the read-outs write it differently.
    static std::string Yards(float metres, const char* pattern) {
        return FormatNumber(GolfUtil::MeterToYard(metres), pattern);
    }
    // Answers null both when the root is absent and when nothing below it has the component, so
    // callers assert on the result before using it.
    template <class T>
    static T* Under(const char* root) {
        GameObject* go = GameObject::Find(root);
        return go != nullptr ? go->GetComponentInChildren<T>() : nullptr;
    }
    // The screen check's problems that name one of the read-outs.
    static std::string ReadoutProblems(FontAtlas& fonts) {
        std::string report;
        for (const std::string& problem : ScreenCheck::Check(fonts)) {
            // One problem can name more than one read-out, and the break keeps it from being
            // listed twice. Problems of other panels are dropped, so an empty report speaks for
            // these read-outs alone.
            for (const char* mine : {"ReadoutPanels/", "DlgDist", "DlgResult"}) {
                if (problem.find(mine) != std::string::npos) {
                    report += "\n  " + problem;
                    break;
                }
            }
        }
        return report;
    }
};

TEST_F(GolfReadoutPlayTest, APuttShowsItsRecordInTheRowsTheShotDistanceAndTheTopView) {
    ASSERT_TRUE(PlayFromMenu((std::string(kPanel) + "PuttingPractice").c_str()));
    ASSERT_TRUE(StepUntil(BallReady));
    // Gives the opening animations time to settle before visibility is read.
    h_.Step(90);
    const char* root = GamePlay_PuttingPractice::kObjectName;
    auto* rows = Under<GameModeDlg_Result3>(root);
    auto* dist = Under<GameModeDlg_Dist00>(root);
    auto* view = Under<GameModeDlg_Target01>(root);
    ASSERT_NE(rows, nullptr);
    ASSERT_NE(dist, nullptr);
    ASSERT_NE(view, nullptr);
    // Before a putt the rows are up and the shot distance is hidden; the shot swaps that, and the
    // rows are waited for again further down.
    EXPECT_TRUE(rows->m_Mesh.get()->activeInHierarchy());
    EXPECT_FALSE(dist->m_Mesh.get()->activeInHierarchy());

    PublishShot(0.0f, 2.5f);
    ASSERT_TRUE(StepUntil([] { return !BallReady(); }));
    h_.Step(2);
    EXPECT_TRUE(dist->m_Mesh.get()->activeInHierarchy()) << "the shot distance slides in";
    auto& list = GolfDocment::gTempMgr.PutResult_List;
    ASSERT_TRUE(StepUntil([&] { return !list.empty(); }));
    // Taken as a copy because many more frames run before it is compared, and the list belongs to
    // the running game.
    const _GolfLib::GolfTempData01 record = list.back();
    // Guards against an empty success: a ball that hardly moved could match a read-out that was
    // never updated.
    EXPECT_GT(record.m_Stop_DistMove, 0.5f);
    // A ready ball does not mean the panel is done, so the wait also needs the rows visible and
    // their animation over.
    ASSERT_TRUE(StepUntil(
        [&] { return BallReady() && rows->m_Mesh.get()->activeInHierarchy() && !rows->m_AniUse; }));
    EXPECT_EQ(rows->m_Dist[1].get()->text(),
              Yards(record.m_Stop_DistMove, "0.00") + " <size=20>yd</size>");
    // The shot distance holds two numbers with one unit, the distance moved and then the distance
    // remaining, for example "1.20 / 0.80 yd".
    EXPECT_EQ(dist->m_DistMove.get()->text(), Yards(record.m_Stop_DistMove, "0.00") + " / " +
                                                  Yards(record.m_Stop_DistRemain, "0.00") + " yd");
    // The map offset of the stopping point is added to the view's own position, because the mark
    // is compared in world coordinates.
    const Vector3 at =
        view->transform()->position() + GameModeDlg_Target01::GetImgLocalPos(record.m_Stop_Pos);
    // Index 0 is the latest putt. Whether its mark is active depends on where the ball stopped, so
    // GetImgShow is asked for that same point instead of assuming it is visible. With one putt
    // played, the second mark must stay off.
    const Image* newest = view->m_Ball_PrevMesh[0].get();
    EXPECT_NEAR(newest->transform()->position().x, at.x, 1e-3f);
    EXPECT_NEAR(newest->transform()->position().y, at.y, 1e-3f);
    EXPECT_EQ(newest->gameObject()->activeSelf(), view->GetImgShow(at));
    EXPECT_FALSE(view->m_Ball_PrevMesh[1].get()->gameObject()->activeSelf());
}

TEST_F(GolfReadoutPlayTest, AStrokeHoleShowsTheDistanceAtTheBallInFlightAndTheResult) {
    ASSERT_TRUE(StartStroke());
    ASSERT_TRUE(StepUntil(BallReady));
    h_.Step(30);
    const char* root = GamePlay_Stroke::kObjectName;
    auto* scene = GameObject::Find(root)->GetComponent<GamePlay_Stroke>();
    ASSERT_NE(scene, nullptr);
    // The ready read-out sits somewhere below its dialog object, whereas the other two components
    // are on the dialog objects themselves.
    auto* ready = scene->m_DlgDist2.get()->GetComponentInChildren<GameModeDlg_StrokeDist2>();
    auto* flight = scene->m_DlgDist1.get()->GetComponent<GameModeDlg_StrokeDist>();
    auto* result = scene->m_DlgResult1.get()->GetComponent<GameModeDlg_Result1>();
    ASSERT_NE(ready, nullptr);
    ASSERT_NE(flight, nullptr);
    ASSERT_NE(result, nullptr);
    const _GolfLib::GolfHole& hole = *GolfDocment::gCourse.CourseData_GetSelectHole();
    ASSERT_TRUE(ready->m_Mesh.get()->activeInHierarchy());
    // Before the shot the distance runs from the ball's shot position to the averaged cup position
    // of the selected hole.
    EXPECT_EQ(ready->m_DistNum.get()->text(),
              "Distance  " +
                  Yards(GolfUtil::Distance3D_XZ(hole.m_HoleCup_Average, Ball().m_Shot_Pos), "0.0") +
                  " yd");

    PublishShot(14.0f, 45.0f);
    ASSERT_TRUE(StepUntil([] { return !BallReady(); }));
    h_.Step(60);
    // The ball must still be under way after these 60 frames, otherwise the flight read-out below
    // would not be tested in flight.
    ASSERT_NE(Ball().GetState(), static_cast<int>(_BALL_STATE::READY));
    EXPECT_TRUE(flight->gameObject()->activeInHierarchy());
    EXPECT_FALSE(ready->m_Mesh.get()->activeInHierarchy());
    // The ball moves every frame, so the expected text is computed from its present position with
    // no step in between; one extra frame here could change the last digit.
    EXPECT_EQ(flight->m_Dist1.get()->text(),
              Yards(GolfUtil::Distance3D_XZ(Ball().m_Move_Pos, Ball().m_Shot_Pos), "0.0") + " yd");

    auto& list = GolfDocment::gTempMgr.PutResult_List;
    ASSERT_TRUE(StepUntil([&] { return !list.empty(); }));
    const _GolfLib::GolfTempData01 record = list.back();
    // Three things have to hold together: the ball ready for the next shot, the result panel up,
    // and its moving animation finished.
    ASSERT_TRUE(StepUntil([&] {
        return BallReady() && result->gameObject()->activeInHierarchy() && !result->m_ShowAniMove;
    }));
    // This text is the bare number with one decimal, without the unit the two distance read-outs
    // carry.
    EXPECT_EQ(result->m_DistanceNum[1].get()->text(), Yards(record.m_Stop_DistMove, "0.0"));
    EXPECT_GT(record.m_Stop_DistMove, 10.0f);
}

// The read-outs in the golf scenes as a player first sees them, in every language: their texts
// inside their boxes, every glyph drawn, nothing of theirs over another panel.
TEST_F(GolfReadoutPlayTest, ReadoutsPassTheScreenCheckInEveryLanguage) {
    FontAtlas fonts;
    ASSERT_TRUE(fonts.Available()) << "the font is missing";
    // The text metrics come from the real font before any scene is loaded, so that text sizes in
    // the check match the glyphs, and they are put back once all runs are done.
    fonts.InstallTextMetrics();
    struct Mode {
        const char* name;
        std::function<bool()> start;
    };
    // Each starter expects the golf panel to be open and answers whether play was reached. The
    // mini game has its own players and option tabs, and the && chain stops at the first tap that
    // fails.
    const Mode modes[] = {
        {"stroke", [this] { return StartStroke(); }},
        {"putting",
         [this] { return PlayFromMenu((std::string(kPanel) + "PuttingPractice").c_str()); }},
        {"long drive",
         [this] { return PlayFromMenu((std::string(kPanel) + "LongDrive").c_str()); }},
        {"mini game",
         [this] {
             return h_.TapWidget(std::string(kPanel) + "MiniPutShort") &&
                    h_.TapWidget("GameSetup_Mini01/BackImg/Tabs/Players/Content/Next") &&
                    PlayFromMenu("GameSetup_Mini01/BackImg/Tabs/Option/Content/Start");
         }},
    };
    // Five languages times four modes make twenty runs. Each one returns to the menu first, since
    // the starters tap from there, and the language is set before the load so that the menu and
    // the play scene are both built in it.
    for (int lang = 0; lang <= 4; ++lang) {
        for (const Mode& mode : modes) {
            GolfDocment::gPlay.SetLangMode(lang);
            ASSERT_TRUE(h_.LoadScene(GameSelect01::kSceneName));
            h_.Step();
            ASSERT_TRUE(h_.TapWidget("GameSelect01/BackImg/Golf"));
            ASSERT_TRUE(mode.start()) << mode.name;
            ASSERT_TRUE(StepUntil(BallReady)) << mode.name;
            h_.Step(90);
            const std::string report = ReadoutProblems(fonts);
            // The report is checked with EXPECT, so one bad combination is recorded and the
            // remaining ones still run.
            EXPECT_TRUE(report.empty()) << mode.name << " in " << lang << ":" << report;
        }
    }
    fonts.ResetTextMetrics();
}

}  // namespace
