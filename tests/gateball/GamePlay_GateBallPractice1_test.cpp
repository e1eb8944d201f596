/*
 * Loads the gateball practice scene over a bare hole and checks where it places the ball, in which
 * distance unit, and what it resets. SetUp puts the cup, tee, terrain objects and user slots into
 * known states that differ from the expected result; Start then loads the scene, which reads the
 * distance options and writes positions back into the shared GolfDocment. Later distance changes
 * go through MessageEvent_Update or DistSetup on the running scene. Because the scene's start
 * writes the default distance, a test that wants another one sets it after Start.
 */
#include <cmath>
#include <memory>
#include <string>

#include "MenuFixture.h"
#include "gateball/GamePlay_GateBallPractice1.h"
#include "model/GolfBallState.h"
#include "model/GolfHole.h"
#include "model/GolfTee.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"

namespace {

using _GolfLib::_BALL_STATE;
using _GolfLib::_GAME_MODE;
using _GolfLib::_GOLF_TEE;
using _GolfLib::GolfDocment;
using _GolfLib::GolfUser;

// The practice mode scene over a bare hole with the cup at the origin, the white tee 20 m
// along +z, a logo and the four ground rings.
class PracticeSceneTest : public MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        GolfDocment::gPlay.m_GameMode = _GAME_MODE::GATEBALL_PRACTICE1;
        GolfDocment::gCourse.Course_SetSelect(5000);
        GolfDocment::gCourse.Hole_SetSelect(0);
        // Valid only after the course and hole selection above; the reference is the hole that the
        // scene will read.
        _GolfLib::GolfHole& hole = *GolfDocment::gCourse.CourseData_GetSelectHole();
        hole.HoleCup_SetPos({0.0f, 0.0f, 0.0f});
        hole.HoleCup_SetAverage({0.0f, 0.0f, 0.0f});
        hole.ShotPos_SetPosition(static_cast<int>(_GOLF_TEE::WHITE), {0.0f, 0.0f, 20.0f});
        // Every slot gets a computer flag, a shot count and spark values that a started practice
        // clears. The test without a hole relies on the same values staying.
        for (int s = 0; s < 10; ++s) {
            GolfUser& u = *GolfDocment::gUser.UserData_GetSlot(s);
            u.Enable_SetPlay(s == 0);
            u.m_AI_State = true;
            u.HoleShot_Count = 4;
            u.m_GateBall_SparkNum = 2;
            u.m_GateBall_HitBonus = 1;
        }
        // The logo is handed to the scene by no handle, unlike the rings below, so it has to be
        // found through the objects made here; their names and nesting matter.
        GameObject* terrain = GameObject::Create("21_TERRAIN");
        logo_ = GameObject::Create("Logo");
        logo_->transform()->SetParent(terrain->transform());
        // LogoTexture reads through the renderer and its material without a null check, so both
        // must exist before any test calls it.
        logo_->AddComponent<MeshRenderer>()->setSharedMaterial(std::make_shared<Material>());
        for (int r = 0; r < 4; ++r) {
            static constexpr const char* kRings[] = {"Cycle", "Cycle3", "Cycle4", "Cycle5"};
            GameObject* ring = GameObject::Create(kRings[r]);
            ring->transform()->SetParent(terrain->transform());
            // Ring 0 starts hidden and the other three shown, the exact reverse of what a started
            // practice leaves, so all four have to be switched.
            ring->SetActive(r != 0);
            rings_[r] = ring;
        }
        _GolfLib::GolfObjectMgr& objects = GolfDocment::gObjectMgr;
        objects.m_TerrainCycle = Handle<GameObject>(rings_[0]);
        objects.m_TerrainCycle3 = Handle<GameObject>(rings_[1]);
        objects.m_TerrainCycle4 = Handle<GameObject>(rings_[2]);
        objects.m_TerrainCycle5 = Handle<GameObject>(rings_[3]);
    }
    // Additive loading keeps the terrain, logo and rings from SetUp alive beside the scene. Tests
    // call this more than once to begin a further practice, and each call applies the defaults
    // again.
    GamePlay_GateBallPractice1* Start() {
        EXPECT_TRUE(SceneManager::LoadSceneNow(GamePlay_GateBallPractice1::kSceneName,
                                               LoadSceneMode::Additive));
        return Find<GamePlay_GateBallPractice1>(GamePlay_GateBallPractice1::kObjectName);
    }
    static GolfUser& Slot(int s) { return *GolfDocment::gUser.UserData_GetSlot(s); }
    // Gives an empty string while no texture is set, so a logo that was never assigned fails the
    // comparison instead of crashing the test.
    std::string LogoTexture() const {
        const auto texture = logo_->GetComponent<MeshRenderer>()->sharedMaterial()->mainTexture();
        return texture != nullptr ? texture->resourcePath() : std::string();
    }

    GameObject* logo_ = nullptr;
    // In the order Cycle, Cycle3, Cycle4, Cycle5; the tests address the rings by this index.
    GameObject* rings_[4] = {};
};

// The default distance by unit and where the ball lies from the cup, toward the white tee.
TEST_F(PracticeSceneTest, DefaultDistanceByUnit) {
    // `shown` is the default left in the option, in the player's unit, and `metres` is the
    // distance at which the ball must really lie.
    struct Case {
        int unit;
        float shown;
        float metres;
    };
    // Unit 2 is feet, 30 x 0.3048 = 9.144 m; unit 1 is yards, 10 x 0.9144 = 9.144 m; unit 0 is
    // metres and needs no conversion.
    const Case cases[] = {{2, 30.0f, 9.144f}, {1, 10.0f, 9.144f}, {0, 10.0f, 10.0f}};
    for (const Case& c : cases) {
        GolfDocment::gOption.m_DistUnit = c.unit;
        // Neither 15 nor lie type 3 is a default, so finding the default afterwards proves that
        // the start wrote it.
        GolfDocment::gOption.m_PuttingPractice_Distance = 15.0f;
        GolfDocment::gOption.m_PuttingPractice_LieType1 = 3;
        ASSERT_NE(Start(), nullptr);
        EXPECT_FLOAT_EQ(GolfDocment::gOption.m_PuttingPractice_Distance, c.shown) << c.unit;
        EXPECT_EQ(GolfDocment::gOption.m_PuttingPractice_LieType1, 0) << c.unit;
        for (int s = 0; s < 10; ++s) {
            const _GolfLib::GolfBall& b = Slot(s).GetBallData();
            // The cup is at the origin and the tee straight along +z, so the whole distance shows
            // up in z and x stays 0.
            EXPECT_NEAR(b.m_PutPract_ShotPos.z, c.metres, 1e-4f) << c.unit << " " << s;
            EXPECT_NEAR(b.m_PutPract_ShotPos.x, 0.0f, 1e-6f) << c.unit << " " << s;
            EXPECT_EQ(b.Shot_GetPos(), b.m_PutPract_ShotPos) << c.unit << " " << s;
            // The tee itself keeps its place 20 m out; only the shot positions move in to the
            // practice distance.
            EXPECT_EQ(Slot(s).Tee_Pos, Vector3(0.0f, 0.0f, 20.0f)) << c.unit << " " << s;
            EXPECT_FALSE(Slot(s).m_AI_State) << c.unit << " " << s;
            EXPECT_EQ(Slot(s).HoleShot_Count, 0) << c.unit << " " << s;
            EXPECT_EQ(Slot(s).m_GateBall_SparkNum, -1) << c.unit << " " << s;
            EXPECT_EQ(Slot(s).m_GateBall_HitBonus, 0) << c.unit << " " << s;
        }
        EXPECT_EQ(GolfDocment::gUser.UserPlay_GetSlot(), 0) << c.unit;
        EXPECT_EQ(Slot(0).GetBallData().GetState(), static_cast<int>(_BALL_STATE::READY));
        EXPECT_TRUE(Slot(0).GetBallData().Event_GetReady());
    }
    EXPECT_TRUE(rings_[0]->activeSelf());
    EXPECT_FALSE(rings_[1]->activeSelf());
    EXPECT_FALSE(rings_[2]->activeSelf());
    EXPECT_FALSE(rings_[3]->activeSelf());
    EXPECT_EQ(LogoTexture(), "01_Company/Logo02");
}

// The distance panel's change re-places the waiting ball from the cup and readies it again;
// the practice results stay.
TEST_F(PracticeSceneTest, DistanceChangeReplacesAndReReadies) {
    GolfDocment::gOption.m_DistUnit = 0;
    GamePlay_GateBallPractice1* practice = Start();
    ASSERT_NE(practice, nullptr);
    // Added after Start because a start empties the result list. The later size of 1 shows that a
    // distance change does not.
    GolfDocment::gTempMgr.PutResult_ListAdd({});
    // The cup moves after the ball was placed, so a correct result needs the cup position read
    // again at the change; a direction kept from the start would miss.
    GolfDocment::gCourse.CourseData_GetSelectHole()->HoleCup_SetPos({1.0f, 0.0f, 0.0f});
    _GolfLib::GolfBall& ball = Slot(0).GetBallData();
    // Cleared by hand, so a true flag later can only come from the message.
    ball.Event_SetReady(false);
    GolfDocment::gOption.m_PuttingPractice_Distance = 15.0f;
    practice->MessageEvent_Update(100);
    // The direction (-1, 0, 20) has length 20.025, so 15 m along it from the cup ends near (0.251,
    // 0, 14.981).
    const Vector3 expected =
        Vector3{1.0f, 0.0f, 0.0f} + Vector3{-1.0f, 0.0f, 20.0f}.normalized() * 15.0f;
    for (const Vector3& at : {ball.m_PutPract_ShotPos, ball.Shot_GetPos(), ball.Move_GetPos()}) {
        EXPECT_NEAR(at.x, expected.x, 1e-4f);
        EXPECT_NEAR(at.z, expected.z, 1e-4f);
    }
    EXPECT_TRUE(ball.Event_GetReady());
    EXPECT_EQ(GolfDocment::gTempMgr.PutResult_List.size(), 1u);

    GolfDocment::gOption.m_DistUnit = 2;
    GolfDocment::gOption.m_PuttingPractice_Distance = 30.0f;
    practice->DistSetup();
    // Measures only the distance from the moved cup: 30 in unit 2 has to be 9.144 m again.
    EXPECT_NEAR((ball.Shot_GetPos() - Vector3{1.0f, 0.0f, 0.0f}).magnitude(), 9.144f, 1e-4f);

    // Without a current player the message must return without readying any ball, not index a slot
    // with -1.
    GolfDocment::gUser.UserPlay_SetSlot(-1);
    ball.Event_SetReady(false);
    practice->MessageEvent_Update(100);
    EXPECT_FALSE(ball.Event_GetReady()) << "no current player";

    // A second practice starts again at the default.
    GolfDocment::gOption.m_DistUnit = 0;
    // A distance chosen in the last practice does not carry over: the new start puts the 10 m
    // default back and empties the results.
    GolfDocment::gOption.m_PuttingPractice_Distance = 15.0f;
    ASSERT_NE(Start(), nullptr);
    EXPECT_FLOAT_EQ(GolfDocment::gOption.m_PuttingPractice_Distance, 10.0f);
    EXPECT_TRUE(GolfDocment::gTempMgr.PutResult_List.empty());
}

// Without a hole only the logo is set.
TEST_F(PracticeSceneTest, NoHoleSetsOnlyTheLogo) {
    // Without a hole there is no cup to measure from, so distance, slots and rings must keep the
    // values given here and in SetUp. The logo does not depend on the hole and is set all the
    // same.
    GolfDocment::gCourse.Course_SetSelect(12345);
    GolfDocment::gOption.m_PuttingPractice_Distance = 15.0f;
    ASSERT_NE(Start(), nullptr);
    EXPECT_EQ(LogoTexture(), "01_Company/Logo02");
    EXPECT_FLOAT_EQ(GolfDocment::gOption.m_PuttingPractice_Distance, 15.0f);
    EXPECT_EQ(Slot(0).HoleShot_Count, 4);
    EXPECT_TRUE(Slot(0).m_AI_State);
    EXPECT_FALSE(rings_[0]->activeSelf());
    EXPECT_TRUE(rings_[1]->activeSelf());
}

// An unknown unit such as 7 counts as metres. GroundDir ignores height: two points that differ
// only in y have no ground direction, and the answer is the zero vector.
TEST_F(PracticeSceneTest, MetresOfADistance) {
    EXPECT_FLOAT_EQ(GamePlay_GateBallPractice1::DistanceMetres(10.0f, 0), 10.0f);
    EXPECT_FLOAT_EQ(GamePlay_GateBallPractice1::DistanceMetres(10.0f, 1), 9.144f);
    EXPECT_FLOAT_EQ(GamePlay_GateBallPractice1::DistanceMetres(30.0f, 2), 9.144f);
    EXPECT_FLOAT_EQ(GamePlay_GateBallPractice1::DistanceMetres(10.0f, 7), 10.0f);
    EXPECT_EQ(GamePlay_GateBallPractice1::GroundDir({1, 0, 1}, {1, 5, 1}), Vector3::zero());
}

}  // namespace
