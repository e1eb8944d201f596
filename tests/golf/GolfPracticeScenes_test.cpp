// The golf practice scenes over their real holes, through the loader: long drive on the range,
// putting practice on the practice green, the two mini putting games on the mini green.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "gateball/MenuFixture.h"
#include "golf/GamePlay_Long.h"
#include "golf/GamePlay_MiniPutHoleDist.h"
#include "golf/GamePlay_MiniPutHoleIn.h"
#include "golf/GamePlay_MiniUser1.h"
#include "golf/GamePlay_MiniUsers1.h"
#include "golf/GamePlay_PuttingPractice.h"
#include "golf/GamePlay_PuttingPracticeOption.h"
#include "golf/GolfBallObject.h"
#include "hud/GameModeDlg_LongLocus.h"
#include "hud/GameOption_PuttingPractice.h"
#include "hud/GamePlay_ClubAnalysis.h"
#include "hud/HudPanels.h"
#include "model/GolfBallState.h"
#include "model/GolfClub.h"
#include "model/GolfCompile.h"
#include "model/GolfDocment.h"
#include "model/GolfGameMode.h"
#include "model/GolfHole.h"
#include "model/GolfLangMode.h"
#include "model/GolfLevel.h"
#include "model/GolfLocusMgr.h"
#include "model/GolfShot.h"
#include "model/GolfTee.h"
#include "model/GolfUser.h"
#include "model/GolfViewMode.h"
#include "platform/core/Quaternion.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/os/AppPaths.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture2D.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RawImage.h"
#include "platform/widgets/Text.h"
#include "play/GamePlay_Base.h"
#include "play/GolfFunction_Terrain.h"
#include "support/TestFolder.h"

namespace {

using namespace _GolfLib;

constexpr int kRange = 3000;
constexpr int kGreens = 4000;

float Ground(const Vector3& a, const Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

class GolfPracticeScenesTest : public MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        BuildGolfPlayRoot();
        GolfDocment::gUser.ClearAll();
        GolfDocment::gOption.m_DistUnit = 0;
        GolfDocment::m_SenData.m_Ready_State = 0;
    }
    void TearDown() override {
        GolfDocment::gCompile.m_Compile_Company = _COMPILE_COMPANY::BRELLIN;
    }

    static GamePlay_Base* Loader() {
        GameObject* go = GameObject::Find("GamePlay_Base");
        return go != nullptr ? go->GetComponent<GamePlay_Base>() : nullptr;
    }
    // The hole of `mode` through the loading screen; `beforeScene` runs in the frame before the
    // loader adds the mode scene. Then the ready-up of the first ball.
    void Load(_GAME_MODE mode, int course, int hole,
              const std::function<void()>& beforeScene = {}) {
        GolfDocment::gPlay.m_ViewMode = _VIEW_MODE::PLAY;
        GolfDocment::gPlay.m_GameMode = mode;
        GolfDocment::gCourse.Course_SetSelect(course);
        GolfDocment::gCourse.Hole_SetSelect(hole);
        ASSERT_TRUE(h_.LoadScene("PopLoading"));
        for (int guard = 0; guard < 2000 && (Loader() == nullptr || Loader()->m_LoadState < 11);
             ++guard) {
            h_.Step(1, 0.1f);
        }
        ASSERT_EQ(Loader()->m_LoadState, 11);
        if (beforeScene) {
            beforeScene();
        }
        for (int guard = 0; guard < 2000 && Loader()->m_LoadState != GamePlay_Base::kLoadedState;
             ++guard) {
            h_.Step(1, 0.1f);
        }
        ASSERT_EQ(Loader()->m_LoadState, GamePlay_Base::kLoadedState);
        h_.Step();
    }
    static void Enable(int players) {
        for (int s = 0; s < players; ++s) {
            GolfUser* user = GolfDocment::gUser.UserData_GetSlot(s);
            user->m_Enable_Play = true;
            user->LogIn_NickName = "Player" + std::to_string(s + 1);
        }
    }
    static GolfUser& User(int slot) { return *GolfDocment::gUser.UserData_GetSlot(slot); }
    static const GolfHole& Hole() { return *GolfDocment::gCourse.CourseData_GetSelectHole(); }
    bool Played(const std::string& clip) const {
        for (const std::string& c : h_.PlayedClips()) {
            if (c == clip) {
                return true;
            }
        }
        return false;
    }
    static bool Shown(const Handle<GameObject>& panel) {
        return panel.exists() && panel->activeSelf();
    }
};

// The firm's signboard: each edition its own picture, KELVO for 0 and any number outside 1..5.
TEST(GamePlayLongSign, EachFirmHasItsSignboard) {
    const std::pair<int, const char*> cases[] = {
        {0, "01_Company/Kelvo/LongSign03"}, {1, "01_Company/Tavik/LongSign03"},
        {2, "01_Company/Ospra/LongSign03"}, {3, "01_Company/XOLA/LongSign03"},
        {4, "01_Company/NUVIA/LongSign03"}, {5, "01_Company/BRELLIN/LongSign03"},
        {6, "01_Company/Kelvo/LongSign03"}, {7, "01_Company/Kelvo/LongSign03"},
        {-1, "01_Company/Kelvo/LongSign03"}};
    for (const auto& [company, path] : cases) {
        EXPECT_EQ(GamePlay_Long::SignPath(company), path) << company;
        EXPECT_TRUE(Image::SpriteExists(path)) << path << " is committed";
    }
}

// Long drive in metres: the firm's picture in "_MainTex1", the metre boards, slots 0 to 5 at
// the WHITE tee with an iron 7 at LOW, slot 0 readied, background clip 0; in yards the yard
// boards; company 7 shows KELVO's board.
TEST_F(GolfPracticeScenesTest, LongDriveDressesTheRangeAndReadiesSlot0OnTheWhiteTee) {
    Enable(2);
    User(3).m_Level = static_cast<int>(_GOLF_LEVEL::PRO);
    User(6).m_Level = static_cast<int>(_GOLF_LEVEL::PRO);
    GolfDocment::gTempMgr.PutResult_ListAdd({});
    Load(_GAME_MODE::GAME_LONG, kRange, 0, [] {
        GolfDocment::gTempMgr.PutResult_ListAdd({});
        User(2).GetBallData().m_Stop_Time = 4.0f;
    });
    EXPECT_TRUE(SceneManager::IsLoaded("03000_01H"));
    EXPECT_TRUE(GolfDocment::gTempMgr.PutResult_List.empty());
    const auto* sign = GameObject::Find(GamePlay_Long::kSignboard)->GetComponent<Renderer>();
    ASSERT_NE(sign, nullptr);
    const auto texture = sign->sharedMaterials()[0]->GetTexture(Material::kMainTex1);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->resourcePath(), "01_Company/BRELLIN/LongSign03");
    EXPECT_EQ(sign->sharedMaterials()[0]->sampledTexture(), texture);
    EXPECT_NE(GameObject::Find("21_TERRAIN/METER"), nullptr);
    EXPECT_EQ(GameObject::Find("21_TERRAIN/YARD"), nullptr);

    const Vector3 tee = Hole().ShotPos_GetPosition(_GOLF_TEE::WHITE);
    for (int s = 0; s < 6; ++s) {
        const GolfUser& u = User(s);
        EXPECT_EQ(u.Tee_Pos, tee) << s;
        EXPECT_EQ(u.m_Level.load(), static_cast<int>(_GOLF_LEVEL::LOW)) << s;
        EXPECT_EQ(u.HoleShot_Count, 0) << s;
        EXPECT_EQ(u.GetBallData().GetClub(), static_cast<int>(_GOLF_CLUB::IRON7)) << s;
        EXPECT_EQ(u.GetBallData().m_PutPract_ShotPos, tee) << s;
        EXPECT_EQ(u.GetBallData().m_Stop_Time, 0.0f) << s;
    }
    EXPECT_EQ(User(6).m_Level.load(), static_cast<int>(_GOLF_LEVEL::PRO)) << "slot 6 untouched";
    EXPECT_EQ(GolfDocment::gUser.UserPlay_GetSlot(), 0);
    EXPECT_EQ(User(0).GetBallData().GetState(), static_cast<int>(_BALL_STATE::READY));
    EXPECT_FALSE(User(0).GetBallData().Event_GetReady()) << "the ball component readied it";
    EXPECT_TRUE(Played("BackGroundEx01"));

    GolfDocment::gOption.m_DistUnit = 1;
    GolfDocment::gCompile.m_Compile_Company = static_cast<_COMPILE_COMPANY>(7);
    Load(_GAME_MODE::GAME_LONG, kRange, 0);
    EXPECT_TRUE(SceneManager::IsLoaded("03000_02H"));
    EXPECT_EQ(GameObject::Find("21_TERRAIN/METER"), nullptr);
    EXPECT_NE(GameObject::Find("21_TERRAIN/YARD"), nullptr);
    const auto* kelvo = GameObject::Find(GamePlay_Long::kSignboard)->GetComponent<Renderer>();
    EXPECT_EQ(kelvo->sharedMaterials()[0]->GetTexture(Material::kMainTex1)->resourcePath(),
              "01_Company/Kelvo/LongSign03");
}

// The long drive's panels over R (READY) and Z (no swing armed): armed, the club panel and the
// exit go while the other READY panels stay; not READY only the distance; the green-speed
// panel only with the putter; with no current player nothing changes.
TEST_F(GolfPracticeScenesTest, LongDrivePanelsFollowTheBallAndTheArmedSwing) {
    Load(_GAME_MODE::GAME_LONG, kRange, 0);
    auto* scene = Find<GamePlay_Long>(GamePlay_Long::kObjectName);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->m_DlgLocus.get(), GameObject::Find("GAMEPLAY_LONG/LOCUS"));
    EXPECT_EQ(scene->m_DlgUserLevel.get(), GameObject::Find("GAMEPLAY_LONG/HudPanels/UserLevel"));
    EXPECT_NE(Find<GamePlay_ClubAnalysis>(GamePlay_ClubAnalysis::kObjectName), nullptr);
    // The panels the golf HUD fills, named after their fields.
    const std::pair<const Handle<GameObject>*, const char*> named[] = {
        {&scene->m_DlgPlayer, "DlgPlayer"},
        {&scene->m_DlgResult, "DlgResult"},
        {&scene->m_DlgDist, "DlgDist"},
        {&scene->m_DlgClub, "DlgClub"},
        {&scene->m_DlgBatter, "DlgBatter"},
        {&scene->m_DlgClubAnalysis, "DlgClubAnalysis"},
        {&scene->m_DlgClubSpin, "DlgClubSpin"},
        {&scene->m_DlgGreenSpeed, "DlgGreenSpeed"},
        {&scene->m_DlgShotCount, "DlgShotCount"},
        {&scene->m_DlgHitMode, "DlgHitMode"},
        {&scene->m_DlgExit, "DlgExit"}};
    for (const auto& [panel, name] : named) {
        ASSERT_TRUE(panel->exists()) << name;
        EXPECT_EQ((*panel)->name(), name);
    }
    GolfBall& ball = User(0).GetBallData();
    struct Case {
        int state;
        int armed;
        int club;
        bool readyPanels, club_, dist, exit, green;
    };
    const int ready = static_cast<int>(_BALL_STATE::READY);
    const int move = static_cast<int>(_BALL_STATE::MOVE);
    const int iron = static_cast<int>(_GOLF_CLUB::IRON7);
    const int putter = static_cast<int>(_GOLF_CLUB::PUTTER);
    const Case cases[] = {
        {ready, 0, iron, true, true, false, true, false},
        {ready, 0, putter, true, true, false, true, true},
        {ready, 1, putter, true, false, false, false, false},
        {move, 0, putter, false, false, true, false, false},
        {move, 1, iron, false, false, true, false, false},
    };
    for (const Case& c : cases) {
        ball.SetState(c.state);
        ball.SetClub(c.club);
        GolfDocment::m_SenData.m_Ready_State = c.armed;
        scene->Dialog_Update();
        const std::string what =
            std::to_string(c.state) + "/" + std::to_string(c.armed) + "/" + std::to_string(c.club);
        for (const Handle<GameObject>* p :
             {&scene->m_DlgPlayer, &scene->m_DlgHitMode, &scene->m_DlgBatter,
              &scene->m_DlgClubAnalysis, &scene->m_DlgClubSpin, &scene->m_DlgUserLevel,
              &scene->m_DlgShotCount}) {
            EXPECT_EQ(Shown(*p), c.readyPanels) << what << " " << (*p)->name();
        }
        EXPECT_EQ(Shown(scene->m_DlgClub), c.club_) << what;
        EXPECT_EQ(Shown(scene->m_DlgDist), c.dist) << what;
        EXPECT_EQ(Shown(scene->m_DlgExit), c.exit) << what;
        EXPECT_EQ(Shown(scene->m_DlgGreenSpeed), c.green) << what;
        EXPECT_TRUE(Shown(scene->m_DlgResult) && Shown(scene->m_DlgLocus)) << "as set up";
    }
    GolfDocment::gUser.UserPlay_SetSlot(-1);
    ball.SetState(ready);
    GolfDocment::m_SenData.m_Ready_State = 0;
    scene->Dialog_Update();
    EXPECT_TRUE(Shown(scene->m_DlgDist)) << "left as the last frame had it";
    EXPECT_FALSE(Shown(scene->m_DlgExit));
}

// The exit button clicks and opens the exit dialog on top.
TEST_F(GolfPracticeScenesTest, LongDriveExitClicksAndOpensTheExitDialog) {
    Load(_GAME_MODE::GAME_LONG, kRange, 0);
    h_.ClearSounds();
    ASSERT_TRUE(h_.TapWidget("GAMEPLAY_LONG/Dialogs/DlgExit"));
    h_.Step();
    EXPECT_TRUE(Played(kClick));
    EXPECT_TRUE(SceneManager::IsLoaded("PopExitGame"));
    EXPECT_TRUE(SceneManager::IsLoaded(GamePlay_Long::kSceneName));
}

// Putting practice: in feet the distance is 30 and the ball 9.144 m from the cup toward the
// WHITE tee, the same spot as 10 yd; in metres 10 m. Every slot on the WHITE tee at PRO with
// the putter, the lie reset and the rings but the first hidden.
TEST_F(GolfPracticeScenesTest, PuttingPracticeStartsAtItsDistanceInEveryUnit) {
    struct Case {
        int unit;
        float stored;
        float metres;
    };
    for (const Case& c : {Case{2, 30.0f, 9.144f}, Case{1, 10.0f, 9.144f}, Case{0, 10.0f, 10.0f}}) {
        GolfDocment::gOption.m_DistUnit = c.unit;
        GolfDocment::gOption.m_PuttingPractice_LieType1 = 2;
        GolfDocment::gOption.m_PuttingPractice_LieAngle_RightLeft = 4.0f;
        User(1).Tee_Type = static_cast<int>(_GOLF_TEE::RED);
        Load(_GAME_MODE::PUTTING_PRACTICE, kGreens, 0);
        EXPECT_TRUE(SceneManager::IsLoaded("04000_01H"));
        const GolfOption& o = GolfDocment::gOption;
        EXPECT_EQ(o.m_PuttingPractice_Distance, c.stored) << c.unit;
        EXPECT_EQ(o.m_PuttingPractice_LieType1, 0);
        EXPECT_EQ(o.m_PuttingPractice_LieAngle_RightLeft, 0.0f);
        const Vector3 spot = User(0).GetBallData().m_PutPract_ShotPos;
        EXPECT_NEAR(Ground(spot, Hole().m_HoleCup_Average), c.metres, 1e-3f) << c.unit;
        for (int s = 0; s < 6; ++s) {
            EXPECT_EQ(User(s).Tee_Type, static_cast<int>(_GOLF_TEE::WHITE)) << s;
            EXPECT_EQ(User(s).m_Level.load(), static_cast<int>(_GOLF_LEVEL::PRO)) << s;
            EXPECT_EQ(User(s).GetBallData().GetClub(), static_cast<int>(_GOLF_CLUB::PUTTER));
        }
        EXPECT_EQ(User(0).GetBallData().GetState(), static_cast<int>(_BALL_STATE::READY));
        EXPECT_NE(GameObject::Find("21_TERRAIN/Cycle"), nullptr);
        EXPECT_EQ(GameObject::Find("21_TERRAIN/Cycle5"), nullptr);
    }
}

// The lie and distance pictures by number, at their boundaries.
TEST(GamePlayPuttingPracticeOption, PicturesByLieAndDistance) {
    using O = GamePlay_PuttingPracticeOption;
    const struct {
        float up, right;
        int n;
    } lies[] = {{2, -1, 1}, {2, 0, 2},   {0.1f, 3, 3},  {0, -0.1f, 4}, {0, 0, 5},
                {0, 1, 6},  {-1, -1, 7}, {-2.5f, 0, 8}, {-4, 4, 9}};
    for (const auto& l : lies) {
        EXPECT_EQ(O::LieNumber(l.up, l.right), l.n) << l.up << " " << l.right;
    }
    EXPECT_EQ(O::LiePath(2), "Lie/Lie02");
    const struct {
        float d;
        int n;
    } dists[] = {{4.99f, 1}, {5.0f, 2}, {9.99f, 2}, {10.0f, 3}, {30.0f, 3}};
    for (const auto& d : dists) {
        EXPECT_EQ(O::DistNumber(d.d), d.n) << d.d;
    }
    for (int n = 1; n <= 9; ++n) {
        EXPECT_TRUE(Image::SpriteExists(O::LiePath(n))) << n;
    }
    for (int n = 1; n <= 3; ++n) {
        EXPECT_TRUE(Image::SpriteExists(O::DistPath(n))) << n;
    }
}

// The info panel: flat "Lie/Lie05", up 2 "Lie/Lie02"; 5 "Dist/Dist02", 10 "Dist/Dist03";
// feet show 30 with the yard symbol; a picture that does not load is tried again the next
// frame; hidden while a swing is armed.
TEST_F(GolfPracticeScenesTest, PuttingPracticeInfoPanelShowsLieDistanceAndSpeed) {
    GolfDocment::gOption.m_DistUnit = 2;
    GolfDocment::gOption.m_GreenSpeed = 6;
    Load(_GAME_MODE::PUTTING_PRACTICE, kGreens, 0);
    auto* info = Find<GamePlay_PuttingPracticeOption>("GAMEPLAY_PUTTING/Dialogs/PuttingInfo");
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->m_Mesh->activeSelf());
    EXPECT_EQ(info->m_Lie_Image->sprite(), "Lie/Lie05");
    EXPECT_EQ(info->m_Dist_Image->sprite(), "Dist/Dist03");
    EXPECT_EQ(info->m_Dist_Text->text(), "30 yd");
    EXPECT_EQ(info->m_Speed_Text->text(), "6");

    GolfOption& o = GolfDocment::gOption;
    o.m_PuttingPractice_LieAngle_UpDown = 2.0f;
    o.m_PuttingPractice_Distance = 5.0f;
    h_.Step();
    EXPECT_EQ(info->m_Lie_Image->sprite(), "Lie/Lie02");
    EXPECT_EQ(info->m_Dist_Image->sprite(), "Dist/Dist02");

    TestFolder empty{"tovarix_no_assets"};
    AppPaths::SetAssetsFolder(empty.path().string());
    o.m_PuttingPractice_LieAngle_UpDown = 0.0f;
    h_.Step();
    EXPECT_EQ(info->m_Lie_Image->sprite(), "Lie/Lie02") << "the old picture stays";
    EXPECT_EQ(info->m_Lie_ImgNum, 2);
    Texture2D::RegisterResource("Lie/Lie05", Texture2D::Create(2, 2));
    h_.Step();
    EXPECT_EQ(info->m_Lie_Image->sprite(), "Lie/Lie05") << "tried again";
    EXPECT_EQ(info->m_Lie_ImgNum, 5);
    Texture2D::UnregisterResource("Lie/Lie05");
    AppPaths::SetAssetsFolder("");

    GolfDocment::m_SenData.m_Ready_State = 1;
    h_.Step();
    EXPECT_FALSE(info->m_Mesh->activeSelf()) << "armed";
    GolfDocment::m_SenData.m_Ready_State = 0;
    h_.Step();
    EXPECT_TRUE(info->m_Mesh->activeSelf());
    GolfDocment::gViewDlg.m_Pop_ScoreCard = true;
    h_.Step();
    EXPECT_FALSE(info->m_Mesh->activeSelf()) << "score card open";
    GolfDocment::gViewDlg.m_Pop_ScoreCard = false;
}

// The green button opens the putting green panel; closing it at up 2 and right 1 degrees tilts
// the green to the local Euler (2, 0, -1), reads the cup on the tilted green and lays the ball
// there again at the distance, readied.
TEST_F(GolfPracticeScenesTest, ClosingTheGreenPanelLaysTheTiltedGreenOut) {
    Load(_GAME_MODE::PUTTING_PRACTICE, kGreens, 0);
    h_.ClearSounds();
    ASSERT_TRUE(h_.TapWidget("GAMEPLAY_PUTTING/HudPanels/StatusBar02/Plate"));
    h_.Step();
    ASSERT_TRUE(SceneManager::IsLoaded(GameOption_PuttingPractice::kSceneName));
    auto* panel = Find<GameOption_PuttingPractice>(GameOption_PuttingPractice::kSceneName);
    ASSERT_NE(panel, nullptr);
    GameObject* ballObject = GameObject::Find("MainProcessor/BALL/Ball");
    const float flat = ballObject->transform()->position().y;
    GolfOption& o = GolfDocment::gOption;
    o.m_PuttingPractice_LieAngle_UpDown = 2.0f;
    o.m_PuttingPractice_LieAngle_RightLeft = 1.0f;
    panel->ButClick_Close();

    const GameObject* green = GolfDocment::gObjectMgr.m_TerrainObject2.get();
    ASSERT_NE(green, nullptr);
    const Quaternion expected = Quaternion::Euler(2.0f, 0.0f, -1.0f);
    const Quaternion got = green->transform()->localRotation();
    EXPECT_NEAR(std::fabs(Quaternion::Dot(got, expected)), 1.0f, 1e-6f);
    const GameObject* marker = GameObject::Find(GamePlay_PuttingPractice::kHoleCupTilted);
    ASSERT_NE(marker, nullptr);
    const _GolfFunction::GolfFunction_Terrain terrain;
    const Vector3 at = marker->transform()->position();
    EXPECT_EQ(Hole().m_HoleCup_Pos, terrain.HoleCup_SearchPos(at));
    EXPECT_EQ(Hole().m_HoleCup_Average, terrain.HoleCup_SearchAverage(at));
    GolfBall& ball = User(0).GetBallData();
    EXPECT_TRUE(ball.Event_GetReady());
    EXPECT_NEAR(Ground(ball.m_Shot_Pos, Hole().m_HoleCup_Pos), 10.0f, 1e-3f);
    EXPECT_EQ(ball.m_Move_Pos, ball.m_Shot_Pos);
    EXPECT_EQ(User(0).Tee_Pos, ball.m_Shot_Pos);
    h_.Step(2);
    EXPECT_FALSE(ball.Event_GetReady());
    // 10 m from the cup on a green tilted 2 degrees along the line to the tee.
    const float drop = 10.0f * std::sin(2.0f * 3.14159265f / 180.0f);
    EXPECT_GT(std::fabs(ballObject->transform()->position().y - flat), 0.5f * drop)
        << "on the tilted green";
    EXPECT_FALSE(SceneManager::IsLoaded(GameOption_PuttingPractice::kSceneName));
}

// The short game lays its targets out from the scripted draws (2.5, 4.5, 6.5 m each within 0.2,
// worth 100, 200, 300), clears every player's results and scores, drops the first ball at the
// first target and readies it out of the cup, lists the four boats in order, plays background
// clip 1 and hides every ring.
TEST_F(GolfPracticeScenesTest, ShortPuttingGameLaysOutItsTargetsAndDropsTheFirstBall) {
    Enable(2);
    User(1).m_MiniGame_ScoreCount = 4;
    User(1).m_MiniGame_ScoreUse[0] = true;
    User(1).m_MiniGame_ScoreData[0] = 300;
    User(0).m_MiniGame_ResultShow = true;
    Load(_GAME_MODE::MINI_PUTSHORT, kGreens, 1, [this] {
        h_.ScriptRandom({0.5, -0.5, 0.2, 1.5, 2.0, -0.2, -1.0, -1.0, 0.1});
    });
    EXPECT_TRUE(SceneManager::IsLoaded("04000_02H"));
    const GolfOption& o = GolfDocment::gOption;
    EXPECT_FLOAT_EQ(o.m_MiniGame_PutHoleIn_HoleDist[0], 2.7f);
    EXPECT_FLOAT_EQ(o.m_MiniGame_PutHoleIn_HoleDist[1], 4.3f);
    EXPECT_FLOAT_EQ(o.m_MiniGame_PutHoleIn_HoleDist[2], 6.6f);
    EXPECT_EQ(o.m_MiniGame_PutHoleIn_HoleScore[0], 100);
    EXPECT_EQ(o.m_MiniGame_PutHoleIn_HoleScore[2], 300);
    EXPECT_EQ(o.m_MiniGame_PutHoleIn_TerrainAng[1], Vector2(1.5f, 2.0f));
    EXPECT_EQ(User(1).m_MiniGame_ScoreCount, 0);
    EXPECT_EQ(User(1).MiniGame_ScoreTotal(), 0);
    EXPECT_FALSE(User(0).m_MiniGame_ResultShow);
    const GolfBall& ball = User(0).GetBallData();
    EXPECT_EQ(GolfDocment::gUser.UserPlay_GetSlot(), 0);
    EXPECT_EQ(ball.GetState(), static_cast<int>(_BALL_STATE::READY));
    EXPECT_EQ(ball.GetClub(), static_cast<int>(_GOLF_CLUB::PUTTER));
    EXPECT_NEAR(Ground(ball.m_Shot_Pos, Hole().m_HoleCup_Average), 2.7f, 1e-3f);
    EXPECT_FALSE(ball.m_StopEvent_HoleIn);
    const auto& boats = GolfDocment::gObjectMgr.m_MiniBoats;
    ASSERT_EQ(boats.size(), 4u);
    const char* names[4] = {"Boat_025", "Boat_050", "Boat_075", "Boat_100"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(boats[i]->name(), names[i]);
    }
    // A boat the scene lacks is skipped; the others keep their order.
    GameObject::Find(GamePlay_MiniPutHoleIn::kBoats[1])->SetActive(false);
    Find<GamePlay_MiniPutHoleIn>(GamePlay_MiniPutHoleIn::kObjectName)->Boat_Init();
    ASSERT_EQ(boats.size(), 3u);
    EXPECT_EQ(boats[0]->name(), "Boat_025");
    EXPECT_EQ(boats[1]->name(), "Boat_075");
    EXPECT_TRUE(Played("BackGroundEx02"));
    for (const char* ring : {"Cycle", "Cycle3", "Cycle4", "Cycle5"}) {
        EXPECT_EQ(GameObject::Find(std::string("21_TERRAIN/") + ring), nullptr) << ring;
    }
}

// The long game: 10.5, 15.5 and 20.5 m targets, the logo hidden, only the distance ring, scaled
// to 9.144 in yards and kept in metres and feet.
TEST_F(GolfPracticeScenesTest, LongPuttingGameShowsOnlyTheRingScaledInYards) {
    Enable(1);
    for (const int unit : {1, 0, 2}) {
        GolfDocment::gOption.m_DistUnit = unit;
        Load(_GAME_MODE::MINI_PUTLONG, kGreens, 1, [this] {
            h_.ScriptRandom({0.0, 0.0, -0.2, 0.0, 1.0, 0.0, 0.0, -1.0, 0.2});
        });
        const GolfOption& o = GolfDocment::gOption;
        EXPECT_FLOAT_EQ(o.m_MiniGame_PutLong_HoleDist[0], 10.3f);
        EXPECT_FLOAT_EQ(o.m_MiniGame_PutLong_HoleDist[1], 15.5f);
        EXPECT_FLOAT_EQ(o.m_MiniGame_PutLong_HoleDist[2], 20.7f);
        EXPECT_EQ(GameObject::Find("21_TERRAIN/Logo"), nullptr);
        EXPECT_EQ(GameObject::Find("21_TERRAIN/Cycle"), nullptr);
        const GameObject* ring = GameObject::Find("21_TERRAIN/Cycle5");
        ASSERT_NE(ring, nullptr);
        const float scale = unit == 1 ? 9.144f : 10.0f;
        EXPECT_FLOAT_EQ(ring->transform()->localScale().x, scale) << unit;
        EXPECT_FLOAT_EQ(ring->transform()->localScale().z, scale) << unit;
        EXPECT_TRUE(Played("BackGroundEx02"));
    }
}

// The mini games' panels: READY shows mode, club, hit mode and batting side, speed and exit
// only while no swing is armed; not READY hides all six; the distance stays as set up.
TEST_F(GolfPracticeScenesTest, MiniGamePanelsFollowTheBallAndTheArmedSwing) {
    Enable(1);
    Load(_GAME_MODE::MINI_PUTSHORT, kGreens, 1);
    auto* scene = Find<GamePlay_MiniPutHoleIn>(GamePlay_MiniPutHoleIn::kObjectName);
    ASSERT_NE(scene, nullptr);
    GolfBall& ball = User(0).GetBallData();
    for (const auto& [state, armed] :
         {std::pair{_BALL_STATE::READY, 0}, std::pair{_BALL_STATE::READY, 1},
          std::pair{_BALL_STATE::MOVE, 0}}) {
        ball.SetState(static_cast<int>(state));
        GolfDocment::m_SenData.m_Ready_State = armed;
        scene->Dialog_Update();
        const bool r = state == _BALL_STATE::READY;
        for (const Handle<GameObject>* p :
             {&scene->m_DlgMode, &scene->m_DlgClub, &scene->m_DlgHitMode, &scene->m_DlgBatter}) {
            EXPECT_EQ(Shown(*p), r) << (*p)->name() << " " << armed;
        }
        EXPECT_EQ(Shown(scene->m_DlgSpeed), r && armed == 0);
        EXPECT_EQ(Shown(scene->m_DlgExit), r && armed == 0);
        EXPECT_TRUE(Shown(scene->m_DlgDist));
    }
    // With nobody current the panels stay as the last frame left them.
    GolfDocment::gUser.UserPlay_SetSlot(-1);
    ball.SetState(static_cast<int>(_BALL_STATE::READY));
    GolfDocment::m_SenData.m_Ready_State = 0;
    scene->Dialog_Update();
    EXPECT_FALSE(Shown(scene->m_DlgMode));
    EXPECT_FALSE(Shown(scene->m_DlgExit));
}

// The table: six playing slots give rows for slots 0 to 3 with "shots / count" and the points;
// the current row blinks on real time; Japanese heads the shot column "打数".
TEST_F(GolfPracticeScenesTest, MiniTableListsSlots0To3WithShotsAndPoints) {
    Enable(6);
    GolfDocment::gOption.m_MiniGame_ShotCount = 6;
    GolfDocment::gPlay.m_LangMode = _LANG_MODE::JAPAN;
    Load(_GAME_MODE::MINI_PUTSHORT, kGreens, 1);
    GolfDocment::gPlay.m_LangMode = _LANG_MODE::ENGLISH;
    auto* table = Find<GamePlay_MiniUsers1>("GAMEPLAY_MINIPUTHOLEIN/Dialogs/MiniUsers");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->m_ColumnCap[1]->text(), "打数");
    User(1).m_MiniGame_ScoreCount = 2;
    User(1).m_MiniGame_ScoreUse[0] = true;
    User(1).m_MiniGame_ScoreData[0] = 200;
    User(1).m_MiniGame_ScoreUse[1] = true;
    User(1).m_MiniGame_ScoreData[1] = 100;
    h_.Step(2);
    EXPECT_TRUE(table->m_Dialog->activeSelf());
    for (std::size_t r = 0; r < 4; ++r) {
        const auto* row = table->m_Users[r]->GetComponent<GamePlay_MiniUser1>();
        EXPECT_TRUE(table->m_Users[r]->activeSelf());
        EXPECT_EQ(row->m_User, &User(static_cast<int>(r)));
        EXPECT_EQ(row->m_User_Name->text(), "Player" + std::to_string(r + 1));
    }
    const auto* second = table->m_Users[1]->GetComponent<GamePlay_MiniUser1>();
    EXPECT_EQ(second->m_User_Shot->text(), "2 / 6");
    EXPECT_EQ(second->m_User_Score->text(), "300");
    const auto* first = table->m_Users[0]->GetComponent<GamePlay_MiniUser1>();
    EXPECT_TRUE(first->m_BackImg[0]->activeSelf()) << "current, first half second";
    h_.StepSeconds(0.5f);
    EXPECT_FALSE(first->m_BackImg[0]->activeSelf()) << "second half";
    EXPECT_FALSE(second->m_BackImg[0]->activeSelf());
    EXPECT_FLOAT_EQ(second->m_BackAni_TimeCount, 0.0f);

    User(2).m_Enable_Play = false;
    h_.Step();
    EXPECT_EQ(table->m_Users[2]->GetComponent<GamePlay_MiniUser1>()->m_User, &User(3));
    EXPECT_FALSE(table->m_Users[3]->activeSelf());
}

// The practice games from the main menu by taps, shots published through GolfShot::Publish.
class GolfPracticeFromMenuTest : public GolfPracticeScenesTest {
  protected:
    void SetUp() override {
        GolfPracticeScenesTest::SetUp();
        ASSERT_TRUE(h_.LoadScene("GameSelect01"));
        h_.Step();
        ASSERT_TRUE(h_.TapWidget("GameSelect01/BackImg/Golf"));
    }
    void Tap(const std::string& path) { ASSERT_TRUE(h_.TapWidget(path)) << path; }
    void TapPanel(const std::string& button) { Tap(kPanel + button); }
    // Frames until the loader is done and the current ball waits, readied.
    bool StepUntilWaiting(int frames = 60 * 60) {
        for (int f = 0; f < frames; ++f) {
            const GamePlay_Base* loader = Loader();
            const GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
            if (loader != nullptr && loader->m_LoadState == GamePlay_Base::kLoadedState &&
                user != nullptr &&
                user->GetBallData().GetState() == static_cast<int>(_BALL_STATE::READY) &&
                !user->GetBallData().Event_GetReady() && !GolfDocment::gViewDlg.m_Pop_Loading2) {
                return true;
            }
            h_.Step();
        }
        return false;
    }
    bool StepUntilMoving(int frames = 60) {
        for (int f = 0; f < frames; ++f) {
            const GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
            if (user != nullptr &&
                user->GetBallData().GetState() == static_cast<int>(_BALL_STATE::MOVE)) {
                return true;
            }
            h_.Step();
        }
        return false;
    }
    static bool Publish(int club, float speed, float front, float side) {
        return GolfDocment::gShotData.Publish([&](GolfShot& s) {
            s.m_SensorOn = false;
            s.m_HitMode = true;
            s.m_Right = true;
            s.m_Club = club;
            s.SetSpeed(0.0f, 0.0f, 0.0f, speed);
            s.SetAngle(front, side);
            s.SetSpin(0.0f, 0.0f);
            s.m_RunApproach = false;
            s.m_SpeedEx_Ball = speed;
            s.m_SpeedEx_Club = 0.0f;
            s.m_SpeedEx_World = speed;
        });
    }
    // Pixels of a trace texture in `color` (to the byte).
    static int Pixels(const Texture2D& t, Color32 color) {
        int n = 0;
        for (const Color32& p : t.pixels32()) {
            n += p.r == color.r && p.g == color.g && p.b == color.b && p.a == color.a ? 1 : 0;
        }
        return n;
    }
    static int Painted(const Texture2D& t) {
        int n = 0;
        for (const Color32& p : t.pixels32()) {
            n += p.a != 0 ? 1 : 0;
        }
        return n;
    }

    static constexpr const char* kPanel = "GameSelect01/GolfPanel/Panel/Box/";
};

// LONG DRIVE from the golf panel: three drives. The first launch draws nothing on textures 0
// and 1; after the third, texture 0 holds the first two traces in white, texture 1 only the
// second in blue, and texture 2 gains the flight in red while the ball is in the air.
TEST_F(GolfPracticeFromMenuTest, LongDriveThreeDrivesLeaveTheTraceTextures) {
    TapPanel("LongDrive");
    ASSERT_TRUE(StepUntilWaiting());
    EXPECT_TRUE(SceneManager::IsLoaded(GamePlay_Long::kSceneName));
    auto* locus = Find<GameModeDlg_LongLocus>("GAMEPLAY_LONG/LOCUS");
    ASSERT_NE(locus, nullptr);
    const auto texture = [&](int i) -> const Texture2D& {
        return *locus->m_Image[static_cast<std::size_t>(i)]->texture();
    };
    const Color32 white{255, 255, 255, 255};
    const Color32 blue{0, 0, 255, 255};
    const Color32 red{255, 0, 0, 255};
    const float sides[3] = {-6.0f, 0.0f, 6.0f};
    for (int shot = 0; shot < 3; ++shot) {
        ASSERT_TRUE(Publish(static_cast<int>(_GOLF_CLUB::DRIVER), 62.0f, 12.0f, sides[shot]));
        ASSERT_TRUE(StepUntilMoving()) << shot;
        h_.Step(30);
        if (shot == 0) {
            EXPECT_EQ(Painted(texture(0)), 0);
            EXPECT_EQ(Painted(texture(1)), 0);
        }
        if (shot == 2) {
            EXPECT_GT(Pixels(texture(0), white), 20);
            EXPECT_EQ(Pixels(texture(1), white), 0);
            EXPECT_GT(Pixels(texture(1), blue), 10);
            EXPECT_EQ(Painted(texture(1)), Pixels(texture(1), blue)) << "only trace 2";
            EXPECT_GT(Pixels(texture(2), red), 0) << "the flight in the air";
            EXPECT_EQ(Painted(texture(2)), Pixels(texture(2), red)) << "cleared at the launch";
            break;
        }
        ASSERT_TRUE(StepUntilWaiting()) << shot;
    }
    EXPECT_EQ(GolfDocment::gLocusMgr.m_ListData.size(), 3u);
    EXPECT_EQ(GolfDocment::gTempMgr.PutResult_List.size(), 2u);
}

// The short putting game from the golf panel, three putts for the one player: the game ends on
// "PopScoreCard2", whose OK starts it again with the shots cleared and the ball readied.
TEST_F(GolfPracticeFromMenuTest, ShortPuttingGameEndsOnItsCardWhoseOkStartsAgain) {
    TapPanel("MiniPutShort");
    Tap("GameSetup_Mini01/BackImg/Tabs/Players/Content/Next");
    Tap("GameSetup_Mini01/BackImg/Tabs/Option/Content/Start");
    ASSERT_TRUE(StepUntilWaiting());
    EXPECT_TRUE(SceneManager::IsLoaded(GamePlay_MiniPutHoleIn::kSceneName));
    GolfDocment::gOption.m_MiniGame_ShotCount = 3;
    int putts = 0;
    for (int frame = 0; frame < 60 * 240 && !SceneManager::IsLoaded("PopScoreCard2"); ++frame) {
        const GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
        if (user != nullptr &&
            user->GetBallData().GetState() == static_cast<int>(_BALL_STATE::READY) &&
            !user->GetBallData().Event_GetReady() && !GolfDocment::gShotData.Event_IsSet()) {
            ASSERT_TRUE(Publish(static_cast<int>(_GOLF_CLUB::PUTTER), 2.0f, 0.0f, 3.0f));
            ++putts;
        }
        h_.Step();
    }
    ASSERT_TRUE(SceneManager::IsLoaded("PopScoreCard2"));
    int players = 0;
    for (int s = 0; s < 4; ++s) {
        players += User(s).m_Enable_Play ? 1 : 0;
    }
    EXPECT_EQ(putts, 3 * players);
    EXPECT_EQ(User(0).m_MiniGame_ScoreCount, 3);
    h_.Step(5);
    Tap("PopScoreCard2/Panel/ButOK");
    h_.Step(2);
    EXPECT_FALSE(SceneManager::IsLoaded("PopScoreCard2"));
    EXPECT_EQ(GolfDocment::gUser.UserPlay_GetSlot(), 0);
    EXPECT_EQ(User(0).m_MiniGame_ScoreCount, 0);
    ASSERT_TRUE(StepUntilWaiting(120));
    EXPECT_EQ(User(0).GetBallData().GetState(), static_cast<int>(_BALL_STATE::READY));
}

}  // namespace
