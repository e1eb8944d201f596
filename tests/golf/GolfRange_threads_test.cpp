// The range end to end: the range fixture over the shell's own persistent root (its sensor
// worker included), a reference drive published from another thread.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "ContentRegistry.h"
#include "fixtures/FixtureScenes.h"
#include "fixtures/GolfCalibrationGround.h"
#include "fixtures/GolfRangeFixture.h"
#include "golf/GolfProcessorBall.h"
#include "model/GolfBallState.h"
#include "model/GolfDocment.h"
#include "model/GolfLocusMgr.h"
#include "model/GolfUser.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "play/GolfAreaCode.h"
#include "play/GolfProcessorTeeStick.h"
#include "support/Harness.h"

namespace {

using namespace _GolfLib;

class GolfRangeThreadsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterAllContent();
        RegisterFixtureScenes();
        ASSERT_TRUE(h.LoadScene(GolfRangeFixture::kScene));
        // The loader's gauge runs 3 s; the fixture readies slot 0 once it is down.
        for (int frame = 0; frame < 60 * 10 && !Readied(); ++frame) {
            h.Step();
        }
        ASSERT_TRUE(Readied());
        h.Step();
    }
    static bool Readied() {
        const GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
        return user != nullptr &&
               user->GetBallData().GetState() == static_cast<int>(_BALL_STATE::READY) &&
               !user->GetBallData().Event_GetReady() && !GolfDocment::gViewDlg.m_Pop_Loading2;
    }
    static GolfBall& Ball() { return GolfDocment::gUser.UserData_GetSlot(0)->GetBallData(); }
    static GameObject* BallObject() { return GameObject::Find("MainProcessor/BALL/Ball"); }

    Harness h;
};

// On the range (long drive) a driver shot published from a second thread launches once at
// time scale 0.9, lands on the fairway and adds one trace; the teed ball shows the tee; the
// play camera follows the ball.
TEST_F(GolfRangeThreadsTest, AReferenceDriveFromAnotherThreadFliesDownTheRange) {
    ASSERT_NE(BallObject(), nullptr);
    EXPECT_EQ(GolfDocment::gObjectMgr.m_BallObject.get(), BallObject());
    GameObject* tee = GameObject::Find("MainProcessor/GolfTeeStick/TeeMesh");
    ASSERT_NE(tee, nullptr);
    EXPECT_TRUE(tee->activeInHierarchy());
    const Vector3 ball = BallObject()->transform()->position();
    const Vector3 peg = tee->transform()->position();
    EXPECT_NEAR(peg.y, ball.y - GolfProcessorTeeStick::TEE_HEIGHTEX, 1e-4f);
    EXPECT_NEAR(peg.z, ball.z, 1e-4f);
    EXPECT_TRUE(h.IsShown(GolfRangeFixture::kButton));

    std::atomic<bool> published{false};
    std::thread producer([&] {
        while (!GolfRangeFixture::PublishReferenceDrive()) {
            std::this_thread::yield();
        }
        published.store(true, std::memory_order_release);
    });
    // The producer may be scheduled late on a busy machine: frames count from its publish.
    for (int frame = 0; frame < 600 && Ball().GetState() != static_cast<int>(_BALL_STATE::MOVE);) {
        h.Step();
        if (published.load(std::memory_order_acquire)) {
            ++frame;
        }
    }
    producer.join();
    ASSERT_TRUE(published.load(std::memory_order_acquire));
    ASSERT_EQ(Ball().GetState(), static_cast<int>(_BALL_STATE::MOVE));
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.9f);
    EXPECT_FALSE(GolfDocment::gShotData.Event_IsSet());
    EXPECT_EQ(GolfDocment::gUser.UserData_GetSlot(0)->HoleShot_Count, 1);
    EXPECT_EQ(GolfDocment::gLocusMgr.m_ListData.size(), 1u);

    const Vector3 camera0 = GolfDocment::gObjectMgr.m_CamMain->transform()->position();
    for (int frame = 0; frame < 60 * 20 && Ball().m_BoundCount1 == 0; ++frame) {
        h.Step();
    }
    ASSERT_GT(Ball().m_BoundCount1, 0);
    EXPECT_EQ(Ball().m_Move_Area, static_cast<int>(_GOLF_AREA::FAIR));
    EXPECT_GT(Ball().m_Carry_Dist, 150.0f);
    EXPECT_EQ(GolfDocment::gUser.UserData_GetSlot(0)->HoleShot_Count, 1);
    ASSERT_EQ(GolfDocment::gLocusMgr.m_ListData.size(), 1u);
    EXPECT_GT(GolfDocment::gLocusMgr.m_ListData[0].m_List.size(), 100u);
    const Vector3 camera1 = GolfDocment::gObjectMgr.m_CamMain->transform()->position();
    const Vector3 down = Ball().m_Shot_WorldDir;
    const Vector3 moved = camera1 - camera0;
    EXPECT_GT(moved.x * down.x + moved.z * down.z, 50.0f) << "the play camera follows the ball";
    // The shot was taken once: no second launch waits.
    EXPECT_FALSE(GolfDocment::gShotData.Event_IsSet());
}

}  // namespace
