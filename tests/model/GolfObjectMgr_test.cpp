/*
 * Checks the registry of scene objects, which starts without any and holds references that notice
 * when their object is gone. The second test creates two objects, destroys one directly and
 * removes the other by resetting the engine.
 */
#include "model/GolfObjectMgr.h"

#include <gtest/gtest.h>

#include "FieldTable.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

using namespace _GolfLib;

namespace {

TEST(GolfObjectMgrTest, NewRegistryHoldsNoObjects) {
    const GolfObjectMgr mgr;
    ExpectFields({
        {"m_CamViewType", mgr.m_CamViewType, 1},
        {"m_Cam_State", mgr.m_Cam_State, _GOLF_CAM_STATE::STEP1_DELAY},
        {"m_CamMain", mgr.m_CamMain.exists(), false},
    });
    EXPECT_TRUE(mgr.m_MiniBoats.empty());
    for (int i = 0; i < GolfDef::USER_MAX; ++i) {
        const auto s = static_cast<std::size_t>(i);
        EXPECT_FALSE(mgr.m_GateBall_BallMesh[s].exists()) << i;
        EXPECT_FALSE(mgr.m_GateBall_BallMark[s].exists()) << i;
        EXPECT_FALSE(mgr.m_GateBall_BallBody[s].exists()) << i;
        EXPECT_FALSE(mgr.m_GateBall_BallMaterial[s].exists()) << i;
    }
}

TEST(GolfObjectMgrTest, AnObjectDestroyedWithItsSceneReadsAsMissing) {
    Engine::Reset();
    GolfObjectMgr mgr;
    GameObject* ball = GameObject::Create("GateBall03");
    GameObject* flag = GameObject::Create("Flag");
    mgr.m_GateBall_BallMesh[3] = ball;
    mgr.m_CompFlag = flag;
    ASSERT_EQ(mgr.m_GateBall_BallMesh[3].get(), ball);

    Object::Destroy(ball);
    // The reference is read after one frame has run, so nothing is claimed about its state between
    // the destroy call and that step.
    Engine::Step(1.0f / 60.0f);
    EXPECT_FALSE(mgr.m_GateBall_BallMesh[3].exists());
    // The reference yields null here instead of the old address, so callers can test it before
    // use.
    EXPECT_EQ(mgr.m_GateBall_BallMesh[3].get(), nullptr);
    EXPECT_TRUE(mgr.m_CompFlag.exists());
    Engine::Reset();
    EXPECT_FALSE(mgr.m_CompFlag.exists());
}

}  // namespace
