// The golf ball end to end through the hole loader: a stroke hole with a pond and the flag,
// and one session that plays gateball practice first and a stroke hole after the menu. Where
// the game has no scene for the hole yet, the calibration ground with a pond stands in.

#include <cmath>
#include <string>

#include "fixtures/GolfCalibrationGround.h"
#include "fixtures/GolfRangeFixture.h"
#include "gateball/GamePlay_GateBallSenPlay.h"
#include "gateball/GameSelect01.h"
#include "gateball/MenuFixture.h"
#include "golf/GolfBallObject.h"
#include "golf/GolfProcessorBall.h"
#include "model/GolfBallState.h"
#include "model/GolfClub.h"
#include "model/GolfDocment.h"
#include "model/GolfGameMode.h"
#include "model/GolfHole.h"
#include "model/GolfUser.h"
#include "model/GolfViewMode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "play/GamePlay_Base.h"
#include "play/GolfAreaCode.h"

namespace {

using namespace _GolfLib;

constexpr const char* kStrokeHole = "11000_01H";
constexpr Vector3 kPondCentre{0.0f, 0.0f, 145.0f};
constexpr float kPondHalf = 25.0f;

// The pond: a water surface tagged "WATER" a centimetre over the fairway.
void Pond() {
    const Vector3 c = kPondCentre;
    const float h = kPondHalf;
    auto mesh = std::make_shared<Mesh>();
    mesh->setVertices({{c.x - h, 0.01f, c.z - h},
                       {c.x - h, 0.01f, c.z + h},
                       {c.x + h, 0.01f, c.z - h},
                       {c.x + h, 0.01f, c.z + h}});
    mesh->setTriangles({0, 1, 3, 0, 3, 2});
    mesh->RecalculateNormals();
    GameObject* go = GameObject::Create("Pond");
    go->setTag("WATER");
    go->AddComponent<MeshFilter>()->setSharedMesh(mesh);
    auto m = std::make_shared<Material>();
    m->setName("WATER");
    m->setColor(Color(0.2f, 0.4f, 0.8f));
    go->AddComponent<MeshRenderer>()->setSharedMaterials({m});
    go->AddComponent<MeshCollider>();
}

class GolfHoleEndToEnd : public MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        std::filesystem::create_directories(Play("Loading"));
        GameObject* root = BuildPlayRoot();
        BuildGolfBall(root->transform());
        if (!SceneManager::IsRegistered(kStrokeHole)) {
            SceneManager::Register(kStrokeHole, [] {
                GolfCalibrationGround::Build();
                Pond();
            });
        }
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

    // A stroke hole of the Pelloren course as the golf setup leaves it, through the loader.
    void LoadStrokeHole() {
        GolfDocment::gPlay.m_ViewMode = _VIEW_MODE::PLAY;
        GolfDocment::gPlay.m_GameMode = _GAME_MODE::GAME_STROKE;
        GolfDocment::gCourse.Course_SetSelect(11000);
        GolfDocment::gCourse.Hole_SetSelect(0);
        GolfDocment::gUser.ClearAll();
        ASSERT_TRUE(h_.LoadScene("PopLoading"));
        StepUntilLoaded();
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

// A shot into the pond hangs half a metre under the water's surface, still, lying in WATER.
TEST_F(GolfHoleEndToEnd, AShotIntoThePondHangsUnderItsSurface) {
    LoadStrokeHole();
    ReadyAt(GolfCalibrationGround::kTee, _GOLF_CLUB::IRON7);
    Shoot(22.0f, GolfCalibrationGround::ReferenceSpeed(static_cast<int>(_GOLF_CLUB::IRON7)));
    for (int frame = 0; frame < 60 * 20 && Ball().m_BoundCount2 == 0; ++frame) {
        h_.Step();
    }
    ASSERT_EQ(Ball().m_BoundCount2, 1);
    EXPECT_EQ(Ball().m_Stop_Area, static_cast<int>(_GOLF_AREA::WATER));
    h_.Step(60);
    const Vector3 p = BallObject()->transform()->position();
    EXPECT_NEAR(p.y, 0.01f - 0.5f, 0.6f);
    EXPECT_LT(p.y, 0.0f) << "under the surface";
    EXPECT_LE(std::fabs(p.z - kPondCentre.z), kPondHalf);
    EXPECT_EQ(BallObject()->GetComponent<Rigidbody>()->velocity(), Vector3::zero());
    EXPECT_EQ(BallObject()->transform()->position(), p) << "still";
    EXPECT_TRUE(Played("Bound02"));
}

// A shot at the shown flag from 40 m meets the stick or the cloth.
TEST_F(GolfHoleEndToEnd, AShotAtTheFlagFromFortyMetresMeetsIt) {
    LoadStrokeHole();
    const GolfHole& hole = *GolfDocment::gCourse.CourseData_GetSelectHole();
    const Vector3 cup = hole.m_HoleCup_Pos;
    ReadyAt({cup.x, 0.0f, cup.z - 40.0f}, _GOLF_CLUB::IRON9);
    GameObject* flag = GameObject::Find("MainProcessor/GolfFlagStick/FlagStick");
    ASSERT_NE(flag, nullptr);
    ASSERT_TRUE(flag->activeInHierarchy());
    h_.ClearSounds();
    Shoot(22.0f, 30.0f);
    for (int frame = 0; frame < 60 * 5 && Ball().m_BoundCount1 == 0; ++frame) {
        h_.Step();
    }
    ASSERT_GE(Ball().m_BoundCount1, 1);
    EXPECT_EQ(Ball().m_BoundCount2, 0) << "the flag before the ground";
    EXPECT_TRUE(Played("Bound07") || Played("Bound09"));
    EXPECT_NEAR(Ball().m_Carry_Dist, 40.0f, 1.0f);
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

    LoadStrokeHole();
    ReadyAt(GolfCalibrationGround::kTee, _GOLF_CLUB::IRON7);
    EXPECT_TRUE(BallObject()->activeInHierarchy());
    EXPECT_TRUE(h_.IsShown("MainProcessor/BALL/Ball/BallMesh11"));
    const Vector3 from = BallObject()->transform()->position();
    Shoot(30.0f, 30.0f);
    h_.Step(60);
    EXPECT_EQ(Ball().GetState(), static_cast<int>(_BALL_STATE::MOVE));
    const Vector3 to = BallObject()->transform()->position();
    EXPECT_GT(to.z - from.z, 15.0f);
    EXPECT_GT(to.y, from.y + 2.0f) << "in the air";
    EXPECT_TRUE(h_.IsShown("MainProcessor/BALL/Ball/BallMesh11"));
    // In front of the play camera, which follows it.
    const Transform* camera = GolfDocment::gObjectMgr.m_CamMain->transform();
    EXPECT_GT(Vector3::Dot(to - camera->position(), camera->forward()), 0.0f);
}

}  // namespace
