// The stroke games' mode scenes over the fixture green (course 10000, hole 1): the set-up of the
// hole, the panel rules of every frame, the player table and the hole title, the exit button
// and the developer tools.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "ContentRegistry.h"
#include "fixtures/FixtureScenes.h"
#include "fixtures/GreenFixture.h"
#include "golf/GamePlay_Stroke.h"
#include "golf/GamePlay_StrokeApproach.h"
#include "golf/GamePlay_StrokeCourse.h"
#include "golf/GamePlay_StrokePutting.h"
#include "golf/GamePlay_StrokeUser.h"
#include "golf/GamePlay_StrokeUsers.h"
#include "hud/GamePlay_ClubAnalysis.h"
#include "model/GolfBallState.h"
#include "model/GolfClub.h"
#include "model/GolfDocment.h"
#include "model/GolfGameMode.h"
#include "model/GolfHole.h"
#include "model/GolfTee.h"
#include "model/GolfUser.h"
#include "model/GolfUserState.h"
#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/os/PlatformLog.h"
#include "platform/physics/BoxCollider.h"
#include "platform/widgets/GUI.h"
#include "platform/widgets/Text.h"
#include "play/GolfFunction_HoleMarker.h"
#include "services/SoundManager.h"
#include "support/Harness.h"

namespace {

using namespace _GolfLib;

constexpr float kYardsPerMetre = 1.093613f;
constexpr const char* kEmpty = "StrokeTestEmpty";

class StrokeSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterAllContent();
        RegisterFixtureScenes();
        SceneManager::Register(kEmpty, [] {});
        SoundManager::CreateService();
        GolfDocment::gCourse.CourseData_MakeBuiltIn();
        GreenFixture::AddCourse();
        GolfDocment::gCourse.Course_SetSelect(GreenFixture::kCourse);
        GolfDocment::gCourse.Hole_SetSelect(0);
        hole_ = GolfDocment::gCourse.CourseData_GetSelectHole();
        ASSERT_NE(hole_, nullptr);
        GreenFixture::Build();
        _GolfFunction::GolfFunction_HoleMarker().ReadAll(*hole_);
        // Every tee its own spot, the WHITE one where the fixture puts them all.
        for (int t = 0; t < 5; ++t) {
            hole_->ShotPos_SetPosition(t, GreenFixture::kTee + Vector3{2.0f * (t - 2), 0.0f, 0.0f});
        }
        GolfDocment::gUser.ClearAll();
        for (int s = 0; s < 2; ++s) {
            GolfUser& u = *GolfDocment::gUser.UserData_GetSlot(s);
            u.m_Enable_Play = true;
            u.LogIn_NickName = "P" + std::to_string(s + 1);
        }
        GolfDocment::m_SenData.m_Ready_State = 0;
        PlatformLog::ClearTail();
    }

    // Adds the mode scene of `mode` over the green, runs its creation and its first frame.
    template <class Scene>
    Scene* Open(_GAME_MODE mode) {
        GolfDocment::gPlay.m_GameMode = mode;
        EXPECT_TRUE(SceneManager::LoadScene(Scene::kSceneName, LoadSceneMode::Additive));
        h_.Step(2);
        GameObject* root = GameObject::Find(Scene::kObjectName);
        return root != nullptr ? root->GetComponent<Scene>() : nullptr;
    }
    static GolfUser& User(int s) { return *GolfDocment::gUser.UserData_GetSlot(s); }
    static bool Logged(const std::string& part) {
        for (const std::string& line : PlatformLog::Tail()) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    Harness h_;
    GolfHole* hole_ = nullptr;
};

// Approach par 4, 5, 3, 6 start with 1, 2, 0, 1 strokes counted; putting with 2, 3, 1, 2;
// stroke play with none; both counters of every prepared slot.
TEST_F(StrokeSceneTest, EveryPlayerStartsWithTheStrokesOfTheGame) {
    struct Case {
        _GAME_MODE mode;
        int par;
        int count;
    };
    const Case cases[] = {
        {_GAME_MODE::STROKE_APPROACH, 4, 1}, {_GAME_MODE::STROKE_APPROACH, 5, 2},
        {_GAME_MODE::STROKE_APPROACH, 3, 0}, {_GAME_MODE::STROKE_APPROACH, 6, 1},
        {_GAME_MODE::STROKE_PUTTING, 4, 2},  {_GAME_MODE::STROKE_PUTTING, 5, 3},
        {_GAME_MODE::STROKE_PUTTING, 3, 1},  {_GAME_MODE::STROKE_PUTTING, 6, 2},
        {_GAME_MODE::GAME_STROKE, 4, 0},     {_GAME_MODE::GAME_STROKE, 5, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GamePlay_StrokeBase::StartCount(c.mode, c.par), c.count);
        hole_->Hole_SetPar(c.par);
        User(5).HoleShot_Count = 9;
        User(6).HoleShot_Count = 9;
        const char* scene = c.mode == _GAME_MODE::GAME_STROKE ? GamePlay_Stroke::kSceneName
                            : c.mode == _GAME_MODE::STROKE_APPROACH
                                ? GamePlay_StrokeApproach::kSceneName
                                : GamePlay_StrokePutting::kSceneName;
        GolfDocment::gPlay.m_GameMode = c.mode;
        ASSERT_TRUE(h_.LoadScene(scene));
        h_.Step();
        for (int s : {0, 1, 5}) {
            EXPECT_EQ(User(s).HoleShot_Count, c.count)
                << scene << " par " << c.par << " slot " << s;
            EXPECT_EQ(User(s).HoleShot_Score, c.count) << scene << " par " << c.par;
        }
        EXPECT_EQ(User(6).HoleShot_Count, 9) << "slots 6 to 9 are not touched";
    }
}

// Approach and putting players share one start spot while Tee_Pos follows each tee; a tee type
// of 7 is the WHITE tee; slot 0 is readied with its request and the others wait.
TEST_F(StrokeSceneTest, ApproachPlayersShareTheStartSpotAndKeepTheirTees) {
    User(0).Tee_Type = static_cast<int>(_GOLF_TEE::RED);
    User(1).Tee_Type = 7;
    h_.ScriptRandom({35.0, 0.0});
    auto* scene = Open<GamePlay_StrokeApproach>(_GAME_MODE::STROKE_APPROACH);
    ASSERT_NE(scene, nullptr);
    const Vector3 spot = scene->m_ShotPos;
    EXPECT_NEAR(spot.x, 0.0f, 1e-4f);
    EXPECT_NEAR(spot.z, -35.0f, 1e-4f);
    EXPECT_NEAR(spot.y, GreenFixture::Height(0.0f, -35.0f), 1e-3f);
    for (int s = 0; s < 2; ++s) {
        const GolfBall& b = User(s).GetBallData();
        EXPECT_EQ(b.m_Shot_Pos, spot) << s;
        EXPECT_EQ(b.m_Move_Pos, spot) << s;
        EXPECT_EQ(b.m_TeeShot_Pos, spot) << s;
        EXPECT_EQ(b.GetClub(), static_cast<int>(_GOLF_CLUB::DRIVER));
    }
    EXPECT_EQ(User(0).Tee_Pos, hole_->ShotPos_GetPosition(_GOLF_TEE::RED));
    EXPECT_EQ(User(1).Tee_Pos, hole_->ShotPos_GetPosition(_GOLF_TEE::WHITE));
    EXPECT_EQ(GolfDocment::gUser.UserPlay_GetSlot(), 0);
    EXPECT_EQ(User(0).GetBallData().GetState(), static_cast<int>(_BALL_STATE::READY));
    EXPECT_TRUE(User(0).GetBallData().Event_GetReady());
    EXPECT_FALSE(User(1).GetBallData().Event_GetReady());
    EXPECT_EQ(Random::ScriptedLeft(), 0) << "N and the angle drawn, nothing more";
}

// Stroke play puts every player on their own tee.
TEST_F(StrokeSceneTest, StrokePlayStartsEachPlayerOnTheirTee) {
    User(0).Tee_Type = static_cast<int>(_GOLF_TEE::BLUE);
    User(1).Tee_Type = -1;
    ASSERT_NE(Open<GamePlay_Stroke>(_GAME_MODE::GAME_STROKE), nullptr);
    EXPECT_EQ(User(0).GetBallData().m_Shot_Pos, hole_->ShotPos_GetPosition(_GOLF_TEE::BLUE));
    EXPECT_EQ(User(1).GetBallData().m_Shot_Pos, hole_->ShotPos_GetPosition(_GOLF_TEE::WHITE));
    EXPECT_EQ(User(1).Tee_Pos, hole_->ShotPos_GetPosition(_GOLF_TEE::WHITE));
}

// The approach game's spot for a scripted N and angle is the farthest fairway probe on the
// turned line, worked out here from the fixture: an 80 m square plane of 1 m cells, each of the
// surface at its centre (fairway from 18 m out).
TEST_F(StrokeSceneTest, ScriptedDrawsPickTheFarthestAcceptedProbe) {
    struct Case {
        double n;
        double angle;
    };
    for (const Case& c : {Case{60.0, 10.0}, Case{45.0, -10.0}, Case{69.0, 10.3}, Case{33.0, 4.0}}) {
        h_.ScriptRandom({c.n, c.angle});
        auto* scene = Open<GamePlay_StrokeApproach>(_GAME_MODE::STROKE_APPROACH);
        ASSERT_NE(scene, nullptr);
        // The WHITE tee lies straight down -z from the cup; +angle turns +z toward +x.
        const float a = static_cast<float>(c.angle) * 3.14159265f / 180.0f;
        const float dx = -std::sin(a);
        const float dz = -std::cos(a);
        int expected = 0;
        for (int n = static_cast<int>(c.n); n >= 1 && expected == 0; --n) {
            const float x = dx * static_cast<float>(n);
            const float z = dz * static_cast<float>(n);
            const bool on =
                std::fabs(x) < GreenFixture::kHalfSize && std::fabs(z) < GreenFixture::kHalfSize;
            const float r = std::hypot(std::floor(x) + 0.5f, std::floor(z) + 0.5f);
            expected = on && r >= GreenFixture::kApronRadius ? n : 0;
        }
        ASSERT_GT(expected, 0);
        EXPECT_NEAR(scene->m_ShotPos.x, dx * expected, 1e-3f) << c.n << " " << c.angle;
        EXPECT_NEAR(scene->m_ShotPos.z, dz * expected, 1e-3f) << c.n << " " << c.angle;
        ASSERT_TRUE(h_.LoadScene(kEmpty));
        GreenFixture::Build();
    }
}

// Both ends of N can be drawn: 69 reaches the plane's edge, 3 stays on the green.
TEST_F(StrokeSceneTest, BothEndsOfTheStartDistanceAreDrawn) {
    h_.ScriptRandom({69.99, 0.0});
    auto* approach = Open<GamePlay_StrokeApproach>(_GAME_MODE::STROKE_APPROACH);
    ASSERT_NE(approach, nullptr);
    EXPECT_LT(approach->m_ShotPos.z, -38.9f) << "the farthest fairway probe inside the plane";
    ASSERT_TRUE(h_.LoadScene(kEmpty));
    GreenFixture::Build();
    h_.ScriptRandom({3.0, 0.0});
    auto* putting = Open<GamePlay_StrokePutting>(_GAME_MODE::STROKE_PUTTING);
    ASSERT_NE(putting, nullptr);
    EXPECT_NEAR(putting->m_ShotPos.z, -3.0f, 1e-4f);
}

// With no accepted probe (the cup far off the plane) every player starts on the WHITE tee and
// one line names course and hole.
TEST_F(StrokeSceneTest, NoAcceptedProbeStartsOnTheWhiteTee) {
    hole_->HoleCup_SetAverage({500.0f, 0.0f, 500.0f});
    h_.ScriptRandom({10.0, 0.0});
    auto* scene = Open<GamePlay_StrokePutting>(_GAME_MODE::STROKE_PUTTING);
    ASSERT_NE(scene, nullptr);
    const Vector3 white = hole_->ShotPos_GetPosition(_GOLF_TEE::WHITE);
    EXPECT_EQ(scene->m_ShotPos, white);
    EXPECT_EQ(User(1).GetBallData().m_Shot_Pos, white);
    EXPECT_TRUE(Logged("no start spot on course 10000 hole 1"));
}

// Without a selected hole nothing is prepared, no turn starts, and the map, distance, result
// and exit panels are hidden.
TEST_F(StrokeSceneTest, NoSelectedHolePreparesNothing) {
    GolfDocment::gCourse.Hole_SetSelect(5);
    GolfDocment::gUser.UserPlay_SetSlot(-1);
    User(0).HoleShot_Count = 4;
    User(0).m_State = static_cast<int>(_USER_STATE::PLAY);
    auto* scene = Open<GamePlay_Stroke>(_GAME_MODE::GAME_STROKE);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(User(0).HoleShot_Count, 4);
    EXPECT_EQ(User(0).m_State, static_cast<int>(_USER_STATE::PLAY));
    EXPECT_EQ(GolfDocment::gUser.UserPlay_GetSlot(), -1);
    EXPECT_FALSE(User(0).GetBallData().Event_GetReady());
    for (const Handle<GameObject>* panel :
         {&scene->m_DlgGreenMap, &scene->m_DlgMiniMap, &scene->m_DlgDist1, &scene->m_DlgDist2,
          &scene->m_DlgResult1, &scene->m_DlgResult2, &scene->m_DlgExit}) {
        ASSERT_NE(panel->get(), nullptr);
        EXPECT_FALSE((*panel)->activeSelf()) << (*panel)->name();
    }
}

// The panel table of each scene over R (ball ready), S (score card open) and Z (no swing
// armed). Columns: green map, mini map, Dist1, Dist2, course, users, hit mode, batter, club
// analysis, club, green speed, terrain side, area, exit; '-' where the scene has no panel.
TEST_F(StrokeSceneTest, PanelsFollowTheReadyBallTheScoreCardAndTheArmedSwing) {
    struct Case {
        bool r, s, z;
        const char* stroke;
        const char* putting;
    };
    const Case cases[] = {
        {true, false, true, "11011111111111", "1-0111111111--"},
        {true, true, true, "11011111111000", "1-0111111111--"},
        {true, false, false, "11011111111110", "1-0111111111--"},
        {false, false, true, "11100000000010", "1-1000000000--"},
        {false, true, false, "11100000000010", "1-1000000000--"},
    };
    const auto panels = [](GamePlay_StrokeBase& p) {
        return std::array<Handle<GameObject>*, 14>{
            &p.m_DlgGreenMap,     &p.m_DlgMiniMap, &p.m_DlgDist1,      &p.m_DlgDist2,
            &p.m_DlgCourse,       &p.m_DlgUsers,   &p.m_DlgHitMode,    &p.m_DlgBatter,
            &p.m_DlgClubAnalysis, &p.m_DlgClub,    &p.m_DlgGreenSpeed, &p.m_DlgTerrainSide,
            &p.m_DlgArea,         &p.m_DlgExit};
    };
    for (const _GAME_MODE mode :
         {_GAME_MODE::GAME_STROKE, _GAME_MODE::STROKE_APPROACH, _GAME_MODE::STROKE_PUTTING}) {
        GamePlay_StrokeBase* scene = nullptr;
        h_.ScriptRandom({10.0, 0.0});
        if (mode == _GAME_MODE::GAME_STROKE) {
            scene = Open<GamePlay_Stroke>(mode);
        } else if (mode == _GAME_MODE::STROKE_APPROACH) {
            scene = Open<GamePlay_StrokeApproach>(mode);
        } else {
            scene = Open<GamePlay_StrokePutting>(mode);
        }
        ASSERT_NE(scene, nullptr);
        for (const Case& c : cases) {
            User(0).GetBallData().SetState(
                static_cast<int>(c.r ? _BALL_STATE::READY : _BALL_STATE::MOVE));
            GolfDocment::gViewDlg.m_Pop_ScoreCard = c.s;
            GolfDocment::m_SenData.m_Ready_State = c.z ? 0 : 1;
            h_.Step();
            const std::string want = mode == _GAME_MODE::STROKE_PUTTING ? c.putting : c.stroke;
            std::string got;
            for (const Handle<GameObject>* panel : panels(*scene)) {
                got += panel->get() == nullptr ? '-' : ((*panel)->activeSelf() ? '1' : '0');
            }
            EXPECT_EQ(got, want) << static_cast<int>(mode) << " R " << c.r << " S " << c.s << " Z "
                                 << c.z;
        }
        // No current player: the maps, distances, results and exit hide, the rest stay.
        User(0).GetBallData().SetState(static_cast<int>(_BALL_STATE::READY));
        GolfDocment::gViewDlg.m_Pop_ScoreCard = false;
        GolfDocment::m_SenData.m_Ready_State = 0;
        h_.Step();
        GolfDocment::gUser.UserPlay_SetSlot(-1);
        h_.Step();
        std::string got;
        for (const Handle<GameObject>* panel : panels(*scene)) {
            got += panel->get() == nullptr ? '-' : ((*panel)->activeSelf() ? '1' : '0');
        }
        EXPECT_EQ(got, mode == _GAME_MODE::STROKE_PUTTING ? "0-0011111111--" : "00001111111110")
            << static_cast<int>(mode);
        EXPECT_FALSE(scene->m_DlgResult1->activeSelf());
        EXPECT_FALSE(scene->m_DlgResult2->activeSelf());
        ASSERT_TRUE(h_.LoadScene(kEmpty));
        GreenFixture::Build();
        GolfDocment::gUser.ClearAll();
        User(0).m_Enable_Play = true;
    }
}

// The retake panel shows while the ball waits and a retake is saved.
TEST_F(StrokeSceneTest, TheRetakePanelShowsWithASavedRetake) {
    auto* scene = Open<GamePlay_Stroke>(_GAME_MODE::GAME_STROKE);
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->m_DlgMulligan->activeSelf());
    GolfDocment::gPlay.m_MulliganData.m_OnCheck = true;
    h_.Step();
    EXPECT_TRUE(scene->m_DlgMulligan->activeSelf());
    User(0).GetBallData().SetState(static_cast<int>(_BALL_STATE::MOVE));
    h_.Step();
    EXPECT_FALSE(scene->m_DlgMulligan->activeSelf());
    GolfDocment::gPlay.m_MulliganData.m_OnCheck = false;
}

// Before the first shot both result panels sit 80 units low and show; a putt newest lowers
// and hides the full-shot panel and shows the putt panel where it is; a full shot the other
// way round; nothing brings a panel back up; the score card hides both.
TEST_F(StrokeSceneTest, ResultPanelsDropAndSwapByTheNewestShot) {
    auto* scene = Open<GamePlay_Stroke>(_GAME_MODE::GAME_STROKE);
    ASSERT_NE(scene, nullptr);
    GameObject& r1 = *scene->m_DlgResult1;
    GameObject& r2 = *scene->m_DlgResult2;
    const Vector3 down{0.0f, GamePlay_StrokeBase::kResultDrop, 0.0f};
    EXPECT_EQ(r1.transform()->position(), scene->m_DlgResultPos1 - down);
    EXPECT_EQ(r2.transform()->position(), scene->m_DlgResultPos2 - down);
    EXPECT_TRUE(r1.activeSelf());
    EXPECT_TRUE(r2.activeSelf());

    GolfTempData01 putt;
    putt.m_Club = static_cast<int>(_GOLF_CLUB::PUTTER);
    GolfDocment::gTempMgr.PutResult_ListAdd(putt);
    h_.Step();
    EXPECT_FALSE(r1.activeSelf());
    EXPECT_TRUE(r2.activeSelf());
    EXPECT_EQ(r1.transform()->position(), scene->m_DlgResultPos1 - down);
    EXPECT_EQ(r2.transform()->position(), scene->m_DlgResultPos2 - down) << "stays lowered";

    GolfTempData01 drive;
    drive.m_Club = static_cast<int>(_GOLF_CLUB::DRIVER);
    GolfDocment::gTempMgr.PutResult_ListAdd(drive);
    h_.Step();
    EXPECT_TRUE(r1.activeSelf());
    EXPECT_FALSE(r2.activeSelf());

    GolfDocment::gViewDlg.m_Pop_ScoreCard = true;
    h_.Step();
    EXPECT_FALSE(r1.activeSelf());
    EXPECT_FALSE(r2.activeSelf());
    GolfDocment::gViewDlg.m_Pop_ScoreCard = false;
}

// Six enabled players fill the four rows with slots 0 to 3; a slot that does not play leaves
// its row to the next one, and slots 4 and 5 never move up.
TEST_F(StrokeSceneTest, TheTableShowsSlotsZeroToThree) {
    for (int s = 0; s < 6; ++s) {
        User(s).m_Enable_Play = true;
        User(s).LogIn_NickName = "P" + std::to_string(s + 1);
    }
    auto* scene = Open<GamePlay_Stroke>(_GAME_MODE::GAME_STROKE);
    ASSERT_NE(scene, nullptr);
    auto* users = scene->m_DlgUsers->GetComponent<GamePlay_StrokeUsers>();
    ASSERT_NE(users, nullptr);
    EXPECT_TRUE(users->m_Mesh->activeSelf());
    const auto rows = [&] {
        std::string shown;
        for (int row = 0; row < GamePlay_StrokeUsers::kRows; ++row) {
            GameObject& go = *users->m_Users[row];
            const auto* line = go.GetComponent<GamePlay_StrokeUser>();
            shown += !go.activeSelf() ? std::string("-")
                                      : (line->m_User_Name->text().empty()
                                             ? std::string("?")
                                             : line->m_User_Name->text().substr(1));
            EXPECT_EQ(go.transform()->localPosition(), users->m_LinePos[row]) << row;
        }
        return shown;
    };
    h_.Step();
    EXPECT_EQ(rows(), "1234");
    User(1).m_Enable_Play = false;
    h_.Step(2);
    EXPECT_EQ(rows(), "134-") << "slots 4 and 5 never appear";
    EXPECT_EQ(users->m_Users[0]->GetComponent<GamePlay_StrokeUser>()->m_User, &User(0));

    // Hidden while a swing is armed.
    GolfDocment::m_SenData.m_Ready_State = 1;
    h_.Step();
    EXPECT_FALSE(users->m_Mesh->activeSelf());
    GolfDocment::m_SenData.m_Ready_State = 0;
}

// The row's texts: strokes, the distance to the cup in metres or yards ("ㅡㅡ" once holed, a
// distance after giving up), the score over par of the counted holes, the tee mark.
TEST_F(StrokeSceneTest, RowTextsShowStrokesDistanceAndScore) {
    GolfUser& u = User(0);
    const Vector3 cup = hole_->HoleCup_GetAverage();
    u.GetBallData().m_Move_Pos = cup + Vector3{6.0f, 1.0f, -8.0f};  // 10 m over the ground
    struct Dist {
        int unit;
        int state;
        const char* text;
    };
    for (const Dist& d : {Dist{0, 10, "10.0"}, Dist{1, 10, "10.9"}, Dist{2, 10, "10.9"},
                          Dist{0, static_cast<int>(_USER_STATE::HOLEIN), "ㅡㅡ"},
                          Dist{1, static_cast<int>(_USER_STATE::GIVEUP), "10.9"}}) {
        u.m_State = d.state;
        EXPECT_EQ(GamePlay_StrokeUser::DistText(u, *hole_, d.unit), d.text) << d.unit;
    }
    u.m_State = 0;
    EXPECT_EQ(GamePlay_StrokeUser::ScoreText(u), "") << "no counted hole";
    u.HoleScore_SetTable(0, 6);   // par 4
    u.HoleScore_SetTable(3, 12);  // no such hole on the course
    EXPECT_EQ(GamePlay_StrokeUser::ScoreText(u), "2");
    u.HoleScore_SetTable(0, 3);
    EXPECT_EQ(GamePlay_StrokeUser::ScoreText(u), "-1");
    GolfDocment::gCourse.Course_SetSelect(-7);
    EXPECT_EQ(GamePlay_StrokeUser::ScoreText(u), "") << "no course";
    GolfDocment::gCourse.Course_SetSelect(GreenFixture::kCourse);

    // Bound in the running scene; the tee marks by colour.
    struct Tee {
        _GOLF_TEE tee;
        const char* marks;
    };
    for (const Tee& t : {Tee{_GOLF_TEE::RED, "100"}, Tee{_GOLF_TEE::WHITE, "010"},
                         Tee{_GOLF_TEE::BLACK, "010"}, Tee{_GOLF_TEE::BLUE, "001"}}) {
        u.Tee_Type = static_cast<int>(t.tee);
        auto* scene = Open<GamePlay_Stroke>(_GAME_MODE::GAME_STROKE);
        ASSERT_NE(scene, nullptr);
        h_.Step();
        auto* row = scene->m_DlgUsers->GetComponent<GamePlay_StrokeUsers>()
                        ->m_Users[0]
                        ->GetComponent<GamePlay_StrokeUser>();
        std::string marks;
        for (const Handle<GameObject>& m : row->m_TeeImg) {
            marks += m->activeSelf() ? '1' : '0';
        }
        EXPECT_EQ(marks, t.marks) << static_cast<int>(t.tee);
        EXPECT_EQ(row->m_User_Shot->text(), "0");
        EXPECT_EQ(row->m_User_Score->text(), "-1");
        ASSERT_TRUE(h_.LoadScene(kEmpty));
        GreenFixture::Build();
    }
}

// The current player's highlight blinks on real time: on below 0.5 s, a period of 1 s, while
// the physics time scale is 0.5; another row's stays off.
TEST_F(StrokeSceneTest, TheCurrentRowBlinksOnRealTime) {
    auto* scene = Open<GamePlay_Stroke>(_GAME_MODE::GAME_STROKE);
    ASSERT_NE(scene, nullptr);
    Time::setTimeScale(0.5f);
    auto* users = scene->m_DlgUsers->GetComponent<GamePlay_StrokeUsers>();
    auto* current = users->m_Users[0]->GetComponent<GamePlay_StrokeUser>();
    auto* other = users->m_Users[1]->GetComponent<GamePlay_StrokeUser>();
    h_.Step(1, 0.125f);  // binds the rows
    current->m_BackAni_TimeCount = 0.0f;
    std::string blink;
    for (int frame = 0; frame < 10; ++frame) {
        h_.Step(1, 0.125f);
        blink += current->m_BackImg[0]->activeSelf() ? '1' : '0';
        EXPECT_FALSE(other->m_BackImg[0]->activeSelf());
        EXPECT_FALSE(current->m_BackImg[1]->activeSelf()) << "only the first is used";
    }
    // 0.125 .. 0.375 on, 0.5 .. 1.0 off, 1.125 wraps to 0.125: on again.
    EXPECT_EQ(blink, "1110000011");
    EXPECT_EQ(other->m_BackAni_TimeCount, 0.0f);
    Time::setTimeScale(1.0f);
}

// The hole title: hole 3, par 4, the BLUE tee 352.4 m from the cup, in English metres and
// yards; the course name and the column captions.
TEST_F(StrokeSceneTest, TheHoleTitleReadsNumberParAndLength) {
    EXPECT_EQ(GamePlay_StrokeCourse::HoleText(0, 3, 4, 352.4f, 0), "Hole  3     Par  4     352 m");
    EXPECT_EQ(GamePlay_StrokeCourse::HoleText(0, 3, 4, 352.4f, 1), "Hole  3     Par  4     385 yd");
    EXPECT_EQ(GamePlay_StrokeCourse::HoleText(0, 3, 4, 352.4f, 2), "Hole  3     Par  4     385 yd");
    EXPECT_NEAR(352.4f * kYardsPerMetre, 385.4f, 0.1f);

    hole_->Hole_SetNum(3);
    const Vector3 cup = hole_->HoleCup_GetAverage();
    hole_->ShotPos_SetPosition(static_cast<int>(_GOLF_TEE::BLUE),
                               cup + Vector3{0.0f, 7.0f, -352.4f});
    GolfDocment::gOption.m_DistUnit = 0;
    auto* scene = Open<GamePlay_Stroke>(_GAME_MODE::GAME_STROKE);
    ASSERT_NE(scene, nullptr);
    auto* course = scene->m_DlgCourse->GetComponent<GamePlay_StrokeCourse>();
    ASSERT_NE(course, nullptr);
    EXPECT_EQ(course->m_Hole->text(), "Hole  3     Par  4     352 m");
    EXPECT_EQ(course->m_Course->text(),
              GolfDocment::gCourse.CourseData_GetSelect()->GetLangName(0));
    EXPECT_EQ(course->m_InfoName->text(), "Name");
    EXPECT_EQ(course->m_InfoShot->text(), "Shot");
    EXPECT_EQ(course->m_InfoDist->text(), "Distance");
    EXPECT_EQ(course->m_InfoScore->text(), "Score");
    EXPECT_TRUE(course->m_Mesh->activeSelf());
    GolfDocment::gViewDlg.m_Pop_ScoreCard = true;
    h_.Step();
    EXPECT_FALSE(course->m_Mesh->activeSelf());
    GolfDocment::gViewDlg.m_Pop_ScoreCard = false;
}

// The exit button plays the click and opens "PopExitGame" over the hole; the club-analysis
// dialog is there for the panels that open it.
TEST_F(StrokeSceneTest, ExitOpensTheExitDialog) {
    ASSERT_NE(Open<GamePlay_StrokeApproach>(_GAME_MODE::STROKE_APPROACH), nullptr);
    h_.ClearSounds();
    ASSERT_TRUE(h_.TapWidget("GAMEPLAY_STROKEAPPROACH/DlgExit"));
    h_.Step();
    EXPECT_TRUE(SceneManager::IsLoaded("PopExitGame"));
    EXPECT_EQ(h_.PlayedClips(), std::vector<std::string>{"Button01"});
    GameObject* analysis = GameObject::Find("GAMEPLAY_CLUB_ANALYSIS");
    ASSERT_NE(analysis, nullptr);
    EXPECT_NE(analysis->GetComponent<GamePlay_ClubAnalysis>(), nullptr);
    EXPECT_EQ(GameObject::Find("GAMEPLAY_STROKEPUTTING/DlgExit"), nullptr);
}

// Developer build: "Hole Skip" on hole 18 selects hole 1 and loads "PopLoading"; the formal
// build draws no button.
TEST_F(StrokeSceneTest, HoleSkipMovesToTheNextHoleInDeveloperBuilds) {
    ASSERT_NE(Open<GamePlay_Stroke>(_GAME_MODE::GAME_STROKE), nullptr);
    h_.Step();
    for (const GUICall& call : GUI::calls()) {
        EXPECT_NE(call.text, "Hole Skip") << "formal build";
    }
    GolfDocment::gCompile.m_Compile_Version = _COMPILE_VERSION::KEYBOARD;
    GolfDocment::gCourse.Hole_SetSelect(17);
    h_.Step();
    // GUI (376, 88), y down, is screen (376, 632).
    h_.Tap({376.0f, 720.0f - 88.0f});
    h_.Step();
    EXPECT_EQ(GolfDocment::gCourse.Hole_GetSelect(), 0);
    EXPECT_TRUE(SceneManager::IsLoaded("PopLoading"));
}

// One sweep line of the collision test over two land boxes with a gap between x -1.01 and
// 1.01 m lists exactly that line's 101 gap points.
TEST_F(StrokeSceneTest, OneDrawRayFrameListsTheGapPointsOfItsLine) {
    ASSERT_TRUE(h_.LoadScene(kEmpty));
    for (float side : {-1.0f, 1.0f}) {
        GameObject* land = GameObject::Create("Land");
        land->setTag("LAND");
        land->transform()->setPosition({side * (1.01f + 70.0f), 0.0f, 0.0f});
        land->AddComponent<BoxCollider>()->setSize({140.0f, 1.0f, 20.0f});
    }
    GolfDocment::gCourse.Hole_SetSelect(5);
    auto* scene = Open<GamePlay_Stroke>(_GAME_MODE::GAME_STROKE);
    ASSERT_NE(scene, nullptr);
    GolfDocment::gCompile.m_Compile_Version = _COMPILE_VERSION::KEYBOARD;
    scene->m_TestRay_Type = 1;
    scene->m_TestRay_Line = 98;
    scene->DrawRay();
    EXPECT_EQ(scene->m_TestRay_Line, 100);
    ASSERT_EQ(scene->m_TestRay_List.size(), 101u);
    for (const Vector3& p : scene->m_TestRay_List) {
        EXPECT_LE(std::fabs(p.x), 1.0001f);
        EXPECT_EQ(p.z, 1.0f);
    }
    EXPECT_EQ(scene->m_TestRay_Type, 1);
    scene->m_TestRay_Line = GamePlay_Stroke::kRayLineEnd - 1;
    scene->DrawRay();
    EXPECT_EQ(scene->m_TestRay_Type, 2) << "past the last line";
}

}  // namespace
