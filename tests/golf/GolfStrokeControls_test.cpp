// The golf controls in a stroke game reached from the main menu: the club indicator at the
// tee, the club-analysis switch and, after the turn, the dialog with its guide.

#include <filesystem>
#include <functional>
#include <string>

#include "gateball/GameSelect01.h"
#include "gateball/MenuFixture.h"
#include "golf/GolfBallObject.h"
#include "hud/GamePlay_ClubAnalysis.h"
#include "hud/GamePlay_ClubSelect.h"
#include "hud/UnDownArrow2.h"
#include "model/GolfBallState.h"
#include "model/GolfDocment.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "play/GamePlay_Base.h"

namespace {

using _GolfLib::GolfDocment;
using _GolfLib::GolfShot;

constexpr const char* kPanel = "GameSelect01/GolfPanel/Panel/Box/";
constexpr const char* kStroke = "GameSetup_Stroke/BackImg/Tabs/";

// Starts in the selection scene with the play root and a golf ball already built. gtest skips the
// test body after a fatal failure in SetUp, so a scene that does not load ends the test there.
class GolfStrokeControlsTest : public MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        std::filesystem::create_directories(Play("Loading"));
        GameObject* root = BuildPlayRoot();
        BuildGolfBall(root->transform());
        ASSERT_TRUE(h_.LoadScene(GameSelect01::kSceneName));
        h_.Step();
    }
    // The assertion leaves only this helper, not the calling test, so later taps still run after a
    // missed one; the path in the message tells which one it was.
    void Tap(const std::string& path) { ASSERT_TRUE(h_.TapWidget(path)) << path; }
    // Tests the condition before each frame, so one that already holds costs no frame, and once
    // more after the last frame.
    bool StepUntil(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (done()) {
                return true;
            }
            h_.Step();
        }
        return done();
    }
    // Looked up anew on every call, so it follows the user in play; null while there is none,
    // which a waiting caller must allow for.
    static _GolfLib::GolfBall* PlayBall() {
        _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
        return user != nullptr ? &user->GetBallData() : nullptr;
    }
};

// GOLF, STROKE GAME, Start: at the tee the indicator shows the driver; the club-analysis
// button switches the dialog on; a shot's turn ends with the full-swing and guide panels and
// the guide playing its figure.
TEST_F(GolfStrokeControlsTest, StrokePlayShowsTheDriverAndAfterTheTurnTheAnalysisWithItsGuide) {
    Tap("GameSelect01/BackImg/Golf");
    Tap(std::string(kPanel) + "Stroke");
    Tap(std::string(kStroke) + "Players/Content/Next");
    Tap(std::string(kStroke) + "Course/Content/Next");
    Tap(std::string(kStroke) + "Option/Content/Start");
    // Searches by name on every pass because the object may not exist yet; a missing object or
    // component counts as not loaded.
    ASSERT_TRUE(StepUntil(
        [] {
            GameObject* go = GameObject::Find("GamePlay_Base");
            const auto* loader = go != nullptr ? go->GetComponent<GamePlay_Base>() : nullptr;
            return loader != nullptr && loader->m_LoadState == GamePlay_Base::kLoadedState;
        },
        4000));
    ASSERT_TRUE(SceneManager::IsLoaded("GamePlay_Stroke"));
    auto* club = Find<GamePlay_ClubSelect>("GAMEPLAY_STROKE/DlgClub");
    ASSERT_NE(club, nullptr);
    // A ready ball is not enough: the camera intro must be over and the indicator must hold a club
    // other than 0, or the checks below could read it too early.
    ASSERT_TRUE(StepUntil(
        [&] {
            const _GolfLib::GolfBall* b = PlayBall();
            return b != nullptr &&
                   b->GetState() == static_cast<int>(_GolfLib::_BALL_STATE::READY) &&
                   !GolfDocment::gObjectMgr.m_Cam_IntroUse && club->m_ClubSelect != 0;
        },
        60 * 30));
    EXPECT_EQ(PlayBall()->GetClub(), 1);
    EXPECT_EQ(club->m_ClubSelect, 1);
    EXPECT_EQ(club->m_ClubImage->sprite(), "ClubSelect/Club_Driver");
    EXPECT_TRUE(h_.IsShown("GAMEPLAY_STROKE/DlgClub/Mesh"));

    // The switch has to be on before the turn ends: with it off the dialog refreshes but stays
    // hidden, and the wait for m_DialogShow would run out.
    EXPECT_FALSE(GolfDocment::gClubAnalysis.m_Active);
    Tap("GAMEPLAY_STROKE/DlgClubAnalysis/Mesh");
    EXPECT_TRUE(GolfDocment::gClubAnalysis.m_Active);

    // Publishes a shot directly, without a sensor. The later checks rest on these values: the face
    // angle 1.5 with the right hand reads as open, and the back-swing number 2 reaches the guide
    // unchanged.
    ASSERT_TRUE(GolfDocment::gShotData.Publish([](GolfShot& s) {
        s.m_Club = 1;
        s.m_Right = true;
        s.SetAngle(12.0f, 0.0f);
        s.SetSpin(0.0f, 0.0f);
        s.m_Speed_Ball = 30.0f;
        s.m_SpeedEx_World = 30.0f;
        s.m_SwingPath_ClubRot = {0.0f, 1.5f, 0.0f};
        s.m_SwingPath_ClubDir = {-5.0f, 0.0f};
        s.m_SwingBack_ImgNum = 2;
    }));
    auto* dialog = Find<GamePlay_ClubAnalysis>(GamePlay_ClubAnalysis::kObjectName);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(StepUntil([&] { return dialog->m_DialogShow; }, 60 * 90)) << "no turn";
    // Club 1 takes the full-swing panels 0 and 2; panel 1 is the putter's.
    EXPECT_TRUE(dialog->m_DialogMesh[0]->activeSelf());
    EXPECT_FALSE(dialog->m_DialogMesh[1]->activeSelf());
    EXPECT_TRUE(dialog->m_DialogMesh[2]->activeSelf());
    EXPECT_EQ(dialog->m_ClubFace_Ang[0]->text(), "1.5\nOPEN");
    auto* guide = dialog->m_DialogMesh[2]->GetComponent<UnDownArrow2>();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->m_SwingBack, 2);
    // The path -5 lies in the range from -8 up to but not including -4, which is class -1 for the
    // right hand.
    EXPECT_EQ(guide->m_SwingDown, -1);
    h_.Step(20);
    EXPECT_TRUE(guide->LiveAndDie);
    EXPECT_EQ(guide->ArrowMove[UnDownArrow2::kFigure]->currentState(), "Up");
    EXPECT_EQ(guide->ArrowMove[3]->currentState(), "Mid");  // Up_UpH
}

}  // namespace
