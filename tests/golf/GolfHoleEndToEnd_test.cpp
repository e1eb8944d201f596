// The golf ball end to end through the hole loader on course 11000's holes: a shot into hole
// 12's pond, a shot at hole 1's flag from 40 m, and one session that plays gateball practice
// first and hole 1 after the menu.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "fixtures/GolfRangeFixture.h"
#include "gateball/GamePlay_GateBallSenPlay.h"
#include "gateball/GameSelect01.h"
#include "gateball/MenuFixture.h"
#include "golf/GolfBallObject.h"
#include "golf/GolfProcessorBall.h"
#include "holes/GolfHoleScenes.h"
#include "holes/HoleLayout.h"
#include "hud/AreaEffect.h"
#include "model/GolfBallState.h"
#include "model/GolfClub.h"
#include "model/GolfDocment.h"
#include "model/GolfGameMode.h"
#include "model/GolfHole.h"
#include "model/GolfUser.h"
#include "model/GolfUserState.h"
#include "model/GolfUserStateEx.h"
#include "model/GolfViewMode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/widgets/Text.h"
#include "play/GamePlay_Base.h"
#include "play/GolfAreaCode.h"
#include "play/GolfFunction_Terrain.h"
#include "ui/PopScoreCard.h"

namespace {

using namespace _GolfLib;

// The launch speed at which a ball launched at `degrees` from the ground is `rise` metres above
// its start when it has flown `distance` metres over the ground: the ball's own drag and
// gravity in the physics' fixed steps, found by halving.
float SpeedToReach(float distance, float rise, float degrees) {
    const float a = degrees * 3.14159265f / 180.0f;
    const auto heightAt = [&](float v) {
        float vx = v * std::cos(a);
        float vy = v * std::sin(a);
        float x = 0.0f;
        float y = 0.0f;
        constexpr float dt = 1.0f / 120.0f;
        while (x < distance) {
            vy -= 9.81f * dt;
            const float keep = 1.0f - GolfBallObject::kDrag * dt;
            vx *= keep;
            vy *= keep;
            x += vx * dt;
            y += vy * dt;
            if (y < -100.0f) {
                break;
            }
        }
        return y;
    };
    float lo = 1.0f;
    float hi = 120.0f;
    for (int i = 0; i < 40; ++i) {
        const float mid = 0.5f * (lo + hi);
        (heightAt(mid) < rise ? lo : hi) = mid;
    }
    return 0.5f * (lo + hi);
}

Vector3 GroundUnit(const Vector3& v) {
    const Vector3 g{v.x, 0.0f, v.z};
    return g * (1.0f / g.magnitude());
}

class GolfHoleEndToEnd : public MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        BuildGolfPlayRoot();
    }

    void StepUntilLoaded() {
        for (int guard = 0; guard < 2000; ++guard) {
            GameObject* go = GameObject::Find("GamePlay_Base");
            GamePlay_Base* loader = go != nullptr ? go->GetComponent<GamePlay_Base>() : nullptr;
            if (loader != nullptr && loader->m_LoadState == GamePlay_Base::kLoadedState) {
                return;
            }
            h_.Step();
        }
        ADD_FAILURE() << "the hole did not load";
    }

    // Hole `number` of the Pelloren course as the golf setup leaves it, through the loader;
    // answers the hole's layout.
    const HoleLayout& LoadStrokeHole(int number) {
        GolfDocment::gPlay.m_ViewMode = _VIEW_MODE::PLAY;
        GolfDocment::gPlay.m_GameMode = _GAME_MODE::GAME_STROKE;
        GolfDocment::gCourse.Course_SetSelect(kPellorenCourse);
        GolfDocment::gCourse.Hole_SetSelect(number - 1);
        GolfDocment::gUser.ClearAll();
        EXPECT_TRUE(h_.LoadScene("PopLoading"));
        StepUntilLoaded();
        const HoleLayout* layout = GolfHoleLayout(GolfHoleSceneName(kPellorenCourse, number));
        EXPECT_NE(layout, nullptr);
        return *layout;
    }

    // Slot 0 ready on the ground at `at` (x, z) with `club`, the camera behind it so the shot
    // goes toward `toward`; a shot at `degrees` that is `rise` m up after `distance` m.
    void ShootFrom(const HoleLayout& l, const Vector3& at, const Vector3& toward, _GOLF_CLUB club,
                   float degrees, float distance, float rise) {
        ReadyAt(l.Ground(at), club);
        const Vector3 ball = Ball().m_Shot_Pos;
        const Vector3 dir = GroundUnit(toward - ball);
        GolfDocment::gObjectMgr.m_CamMain->transform()->setPosition(ball - dir * 5.0f +
                                                                    Vector3{0.0f, 1.5f, 0.0f});
        // The launch adds half an upslope to an iron's loft.
        const _GolfFunction::GolfFunction_Terrain terrain;
        const auto p1 = terrain.RayPosDir_GetArea(ball + Vector3{0.0f, 500.0f, 0.0f});
        const auto p2 = terrain.RayPosDir_GetArea(ball + Vector3{0.0f, 500.0f, 0.0f} + dir * 0.1f);
        ASSERT_TRUE(p1 && p2);
        const float loft = degrees + GolfProcessorBall::LaunchSlope(p1->m_Pos, p2->m_Pos, false);
        Shoot(degrees, SpeedToReach(distance, rise, loft));
    }

    // Slot 0's pitch from 15 m outside the hole's first pond into its middle, from the side
    // of the back tee; answers the pond, or none when the hole has none.
    const HoleWater* ShootIntoThePond(const HoleLayout& l) {
        const HoleWater* pond = nullptr;
        for (const HoleWater& w : l.waters) {
            pond = pond == nullptr && !w.outOfBounds ? &w : pond;
        }
        if (pond == nullptr) {
            return nullptr;
        }
        const Vector3 centre = pond->shape.centre;
        const float reach = std::max(pond->shape.a, pond->shape.b) + HoleWater::kSurfaceReach;
        const Vector3 back = GroundUnit(l.tees[3] - centre);
        const Vector3 at = centre + back * (reach + 15.0f);
        ShootFrom(l, at, centre, _GOLF_CLUB::WEDGE_P, 40.0f, reach + 15.0f,
                  pond->level - l.Height(at.x, at.z));
        return pond;
    }

    // Slot 0 ready at `at` with `club`, as the stroke scene will ready it; runs the ready-up.
    void ReadyAt(const Vector3& at, _GOLF_CLUB club) {
        GolfRangeFixture::ReadySlot0();
        GolfBall& ball = Ball();
        ball.SetClub(static_cast<int>(club));
        ball.m_Shot_Pos = at;
        h_.Step();
        ASSERT_FALSE(ball.Event_GetReady());
    }

    static void Shoot(float front, float speed) {
        ASSERT_TRUE(GolfDocment::gShotData.Publish([&](GolfShot& s) {
            s.SetAngle(front, 0.0f);
            s.SetSpin(0.0f, 0.0f);
            s.m_Speed_Ball = speed;
            s.m_SpeedEx_World = speed;
            s.m_RunApproach = false;
        }));
    }

    static GolfBall& Ball() { return GolfDocment::gUser.UserData_GetSlot(0)->GetBallData(); }

    // From the main menu by taps: GOLF, STROKE GAME, one player, `holes` holes from hole 1,
    // Start; then the frames until the hole is loaded and slot 0's ball waits on its tee.
    void OpenStrokeGame(int holes) {
        ASSERT_TRUE(h_.LoadScene(GameSelect01::kSceneName));
        h_.Step();
        const std::string tabs = "GameSetup_Stroke/BackImg/Tabs/";
        std::vector<std::string> taps = {"GameSelect01/BackImg/Golf",
                                         "GameSelect01/GolfPanel/Panel/Box/Stroke",
                                         tabs + "Players/Content/Next"};
        if (holes == 3) {
            taps.push_back(tabs + "Course/Content/Play3");
        }
        taps.push_back(tabs + "Course/Content/Next");
        taps.push_back(tabs + "Option/Content/Start");
        for (const std::string& tap : taps) {
            ASSERT_TRUE(h_.TapWidget(tap)) << tap;
        }
        StepUntilLoaded();
        ASSERT_TRUE(StepUntil(Waiting, 60 * 5));
        ASSERT_NE(GameObject::Find("GAMEPLAY_STROKE"), nullptr);
    }
    static bool Waiting() {
        const GolfUser* u = GolfDocment::gUser.UserData_GetPlayUser();
        return u != nullptr &&
               u->GetBallData().GetState() == static_cast<int>(_BALL_STATE::READY) &&
               !u->GetBallData().Event_GetReady();
    }
    template <class Done>
    bool StepUntil(Done done, int frames) {
        for (int i = 0; i < frames && !done(); ++i) {
            h_.Step();
        }
        return done();
    }
    // The ball object, found also while it is hidden.
    static GameObject* BallObject() {
        GameObject* root = GameObject::Find("MainProcessor/BALL");
        return root != nullptr ? root->GetComponent<GolfProcessorBall>()->m_Ball.get() : nullptr;
    }

    bool Played(const std::string& clip) const {
        for (const std::string& c : h_.PlayedClips()) {
            if (c.find(clip) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

// A shot into hole 12's pond hangs half a metre under the water's surface, still, lying in
// WATER.
TEST_F(GolfHoleEndToEnd, AShotIntoThePondHangsUnderItsSurface) {
    const HoleLayout& l = LoadStrokeHole(12);
    const HoleWater* pond = ShootIntoThePond(l);
    ASSERT_NE(pond, nullptr);
    for (int frame = 0; frame < 60 * 20 && Ball().m_BoundCount2 == 0; ++frame) {
        h_.Step();
    }
    ASSERT_EQ(Ball().m_BoundCount2, 1);
    EXPECT_EQ(Ball().m_Stop_Area, static_cast<int>(_GOLF_AREA::WATER));
    h_.Step(60);
    const Vector3 p = BallObject()->transform()->position();
    EXPECT_LT(p.y, pond->level) << "under the surface";
    EXPECT_GT(p.y, pond->level - 1.2f);
    EXPECT_EQ(BallObject()->GetComponent<Rigidbody>()->velocity(), Vector3::zero());
    h_.Step(30);
    EXPECT_EQ(BallObject()->transform()->position(), p) << "still";
    EXPECT_TRUE(Played("Bound02"));
}

// A shot at hole 1's shown flag from 40 m meets the stick or the cloth.
TEST_F(GolfHoleEndToEnd, AShotAtTheFlagFromFortyMetresMeetsIt) {
    const HoleLayout& l = LoadStrokeHole(1);
    const GolfHole& hole = *GolfDocment::gCourse.CourseData_GetSelectHole();
    const Vector3 cup = hole.m_HoleCup_Pos;
    const Vector3 at = l.AtStation(40.0f);
    const float distance = std::hypot(cup.x - at.x, cup.z - at.z);
    h_.ClearSounds();
    ShootFrom(l, at, cup, _GOLF_CLUB::IRON9, 20.0f, distance, cup.y + 1.2f - l.Height(at.x, at.z));
    GameObject* flag = GameObject::Find("MainProcessor/GolfFlagStick/FlagStick");
    ASSERT_NE(flag, nullptr);
    ASSERT_TRUE(flag->activeInHierarchy());
    for (int frame = 0; frame < 60 * 5 && Ball().m_BoundCount1 == 0; ++frame) {
        h_.Step();
    }
    ASSERT_GE(Ball().m_BoundCount1, 1);
    EXPECT_EQ(Ball().m_BoundCount2, 0) << "the flag before the ground";
    EXPECT_TRUE(Played("Bound07") || Played("Bound09"));
    EXPECT_NEAR(Ball().m_Carry_Dist, distance, 1.5f);
}

// One session: a gateball practice shot, back to the menu, then a stroke hole; the golf ball,
// hidden by the gateball modes only as its child, readies, flies and is seen.
TEST_F(GolfHoleEndToEnd, AfterGateBallPracticeTheGolfBallFliesOnAStrokeHole) {
    ASSERT_TRUE(h_.LoadScene(GameSelect01::kSceneName));
    h_.Step();
    ASSERT_TRUE(h_.TapWidget("GameSelect01/BackImg/Practice"));
    StepUntilLoaded();
    EXPECT_FALSE(BallObject()->activeSelf());
    for (int frame = 0; frame < 60 * 30 && GolfDocment::gTempMgr.PutResult_List.empty(); ++frame) {
        if (PullTouchSwing()) {
            continue;
        }
        EXPECT_FALSE(BallObject()->activeSelf());
        h_.Step();
    }
    ASSERT_FALSE(GolfDocment::gTempMgr.PutResult_List.empty()) << "the practice shot was played";
    const std::string exit = "GAMEPLAY_GATEBALLPRACTICE1/HudPanels/StatusBar02/Exit";
    for (int frame = 0; frame < 60 * 10 && !h_.IsShown(exit); ++frame) {
        h_.Step();
    }
    h_.Step(90);
    ASSERT_TRUE(h_.TapWidget(exit));
    h_.Step();
    ASSERT_TRUE(h_.TapWidget("POP_EXIT_GAME/Panel/ButYes"));
    h_.Step(2);
    ASSERT_TRUE(SceneManager::IsLoaded(GameSelect01::kSceneName));

    const HoleLayout& l = LoadStrokeHole(1);
    ReadyAt(l.tees[3], _GOLF_CLUB::IRON7);
    EXPECT_TRUE(BallObject()->activeInHierarchy());
    EXPECT_TRUE(h_.IsShown("MainProcessor/BALL/Ball/BallMesh11"));
    const Vector3 from = BallObject()->transform()->position();
    Shoot(30.0f, 30.0f);
    h_.Step(60);
    EXPECT_EQ(Ball().GetState(), static_cast<int>(_BALL_STATE::MOVE));
    const Vector3 to = BallObject()->transform()->position();
    EXPECT_GT(std::hypot(to.x - from.x, to.z - from.z), 15.0f);
    EXPECT_GT(to.y, from.y + 2.0f) << "in the air";
    EXPECT_TRUE(h_.IsShown("MainProcessor/BALL/Ball/BallMesh11"));
    // In front of the play camera, which follows it.
    const Transform* camera = GolfDocment::gObjectMgr.m_CamMain->transform();
    EXPECT_GT(Vector3::Dot(to - camera->position(), camera->forward()), 0.0f);
}

}  // namespace

// Two players on hole 12: slot 0's shot into the pond stops there once, takes its penalty
// stroke and the water banner, is dropped back onto dry ground, and slot 1, farther from the
// cup, plays next.
TEST_F(GolfHoleEndToEnd, APondShotIsDroppedWithAPenaltyAndTheFartherPlayerPlaysNext) {
    int waterBanners = 0;
    Resources::RegisterTemplate("Effect/Area/AreaEffect06",
                                [&waterBanners](GameObject&) { ++waterBanners; });
    const HoleLayout& l = LoadStrokeHole(12);
    const HoleWater* pond = ShootIntoThePond(l);
    ASSERT_NE(pond, nullptr);
    GolfUser& other = *GolfDocment::gUser.UserData_GetSlot(1);
    other.m_Enable_Play = true;
    other.m_State = static_cast<int>(_USER_STATE::PLAY);
    other.GetBallData().m_Move_Pos = l.Ground(l.tees[3]);
    GolfUser& first = *GolfDocment::gUser.UserData_GetSlot(0);
    for (int frame = 0;
         frame < 60 * 40 && first.m_StateEx != static_cast<int>(_USER_STATEEX::NEXT_STOP);
         ++frame) {
        h_.Step();
    }
    ASSERT_EQ(first.m_StateEx, static_cast<int>(_USER_STATEEX::NEXT_STOP));
    EXPECT_EQ(first.HoleShot_Score, 2) << "the shot and its penalty";
    EXPECT_EQ(waterBanners, 1);
    EXPECT_EQ(GolfDocment::gTempMgr.PutResult_List.size(), 1u);
    const GolfBall& dropped = first.GetBallData();
    EXPECT_NE(dropped.m_Shot_Area, static_cast<int>(_GOLF_AREA::WATER));
    EXPECT_GT(dropped.m_Shot_Pos.y, pond->level - 0.1f) << "out of the water";
    EXPECT_EQ(GolfDocment::gUser.UserPlay_GetSlot(), 1);
    EXPECT_EQ(other.GetBallData().GetState(), static_cast<int>(_BALL_STATE::READY));
}

// Stroke play from the golf panel: a chip that stops on the fairway raises "F A I R W A Y",
// gone 2 s later; a hole finished at par shows "Effect/Score/ScoreEffect05" for 3 s.
TEST_F(GolfHoleEndToEnd, TheFairwayBannerAndTheParBannerInStrokePlay) {
    ASSERT_NO_FATAL_FAILURE(OpenStrokeGame(1));
    const HoleLayout& l = *GolfHoleLayout(GolfHoleSceneName(kPellorenCourse, 1));
    ShootFrom(l, l.AtStation(200.0f), l.AtStation(150.0f), _GOLF_CLUB::IRON7, 10.0f, 20.0f, 0.0f);
    ASSERT_TRUE(StepUntil([] { return GameObject::Find("AreaEffect02") != nullptr; }, 60 * 15));
    EXPECT_EQ(Ball().m_Stop_Area, static_cast<int>(_GOLF_AREA::FAIR));
    h_.Step();  // the banner writes its caption when it starts
    int frames = 1;
    const auto* banner = GameObject::Find("AreaEffect02")->GetComponent<AreaEffect02>();
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(banner->m_Text[1].get(), nullptr);
    EXPECT_EQ(banner->m_Text[1]->text(), "F A I R W A Y");
    while (GameObject::Find("AreaEffect02") != nullptr && frames < 60 * 5) {
        h_.Step();
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0f, 2.0f, 0.1f) << "gone 2 s later";

    // Three strokes played; the ball 5 cm from the cup and tapped in for a 4 on the par 4.
    ASSERT_TRUE(StepUntil(Waiting, 60 * 15));
    GolfUser& user = *GolfDocment::gUser.UserData_GetSlot(0);
    user.HoleShot_Count = 3;
    user.HoleShot_Score = 3;
    const GolfHole& hole = *GolfDocment::gCourse.CourseData_GetSelectHole();
    ASSERT_EQ(hole.Hole_GetPar(), 4);
    const Vector3 cup = hole.m_HoleCup_Pos;
    const Vector3 toTee = GroundUnit(l.tees[2] - cup);
    ReadyAt(l.Ground(cup + toTee * 0.05f), _GOLF_CLUB::PUTTER);
    Shoot(0.0f, 0.5f);
    ASSERT_TRUE(StepUntil([] { return GameObject::Find("ScoreEffect05") != nullptr; }, 60 * 10));
    EXPECT_TRUE(Ball().m_StopEvent_HoleIn);
    frames = 0;
    while (GameObject::Find("ScoreEffect05") != nullptr && frames < 60 * 6) {
        h_.Step();
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0f, 3.0f, 0.1f) << "shown for 3 s";
    EXPECT_EQ(user.HoleScore_GetTable(0), 4);
}

// A 3-hole stroke game from the golf panel, every shot a short roll published through
// GolfShot::Publish: each hole ends at the double-par cap with "PopScoreCard", which moves on
// to the next hole by itself; after the third its button leads back to the menu.
TEST_F(GolfHoleEndToEnd, AThreeHoleStrokeGameShowsTheScoreCardAfterEachHole) {
    ASSERT_NO_FATAL_FAILURE(OpenStrokeGame(3));
    std::vector<int> cards;
    for (int shots = 0; shots < 3 * 12 && cards.size() < 3; ++shots) {
        ASSERT_TRUE(StepUntil(Waiting, 60 * 30)) << "shot " << shots;
        Shoot(0.0f, 3.0f);
        ASSERT_TRUE(StepUntil(
            [] { return SceneManager::IsLoaded(PopScoreCard::kSceneName) || !Waiting(); }, 10));
        ASSERT_TRUE(StepUntil(
            [] { return SceneManager::IsLoaded(PopScoreCard::kSceneName) || Waiting(); }, 60 * 30));
        if (SceneManager::IsLoaded(PopScoreCard::kSceneName)) {
            const int hole = GolfDocment::gCourse.Hole_GetSelect();
            cards.push_back(hole);
            const GolfHole& h = *GolfDocment::gCourse.CourseData_GetSelectHole();
            EXPECT_EQ(GolfDocment::gUser.UserData_GetSlot(0)->HoleScore_GetTable(hole),
                      2 * h.Hole_GetPar())
                << "hole " << hole + 1;
            if (cards.size() < 3) {
                // The card moves on by itself: the next hole's tee.
                ASSERT_TRUE(StepUntil(Waiting, 60 * 20));
                EXPECT_EQ(GolfDocment::gCourse.Hole_GetSelect(), hole + 1);
            }
        }
    }
    EXPECT_EQ(cards, (std::vector<int>{0, 1, 2}));
    h_.Step(60);
    ASSERT_TRUE(SceneManager::IsLoaded(PopScoreCard::kSceneName)) << "the last card waits";
    ASSERT_TRUE(h_.TapWidget("PopScoreCard/Panel/ButExit"));
    h_.Step(3);
    EXPECT_TRUE(SceneManager::IsLoaded(GameSelect01::kSceneName));
}

// Without sensor play the hole is played with the touch-screen swing: every ready ball pulled
// from the start circle down the gauge, to the score card.
TEST_F(GolfHoleEndToEnd, AStrokeHoleIsPlayedByTouchToTheScoreCard) {
    ASSERT_NO_FATAL_FAILURE(OpenStrokeGame(1));
    ASSERT_FALSE(GolfDocment::gOption.m_BlueTooth_LinkPlay);
    int pulls = 0;
    for (int frame = 0; frame < 60 * 600 && !SceneManager::IsLoaded(PopScoreCard::kSceneName);
         ++frame) {
        if (PullTouchSwing()) {
            ++pulls;
            continue;
        }
        h_.Step();
    }
    ASSERT_TRUE(SceneManager::IsLoaded(PopScoreCard::kSceneName)) << pulls << " pulls";
    const int score = GolfDocment::gUser.UserData_GetSlot(0)->HoleScore_GetTable(0);
    EXPECT_GE(score, 1);
    EXPECT_LE(score, 2 * GolfDocment::gCourse.CourseData_GetSelectHole()->Hole_GetPar());
    EXPECT_GE(pulls, score - 1) << "a pull a stroke, penalties aside";
}
