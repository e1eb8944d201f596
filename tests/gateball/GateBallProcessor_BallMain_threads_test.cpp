#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "GateBallRig.h"

namespace {

using namespace gateball_test;

class BallMainThreadsTest : public GateBallRig {};

// The swing analysis publishes from the sensor worker thread while the turn engine polls on
// the main thread: the shot is launched once, with every field as the producer wrote it.
TEST_F(BallMainThreadsTest, AShotPublishedFromAnotherThreadIsLaunchedOnce) {
    Mode(_GAME_MODE::GATEBALL_COURT1);
    Players(2);
    B(0).m_Move_Pos = {0.0f, 0.035f, 0.0f};
    m_Main->BallState_ReadyGate(m_Hole, U(0));
    B(0).SetState(static_cast<int>(_BALL_STATE::READY));
    GolfDocment::gObjectMgr.m_CamMain->transform()->setPosition({0.0f, 1.1f, 3.2f});

    std::atomic<bool> published{false};
    std::thread producer([&] {
        while (!GolfDocment::gShotData.Publish([](GolfShot& shot) {
            shot.SetSpeed(0.0f, 0.0f, 5.0f, 5.0f);
            shot.SetAngle(0.0f, 30.0f);
            shot.m_SpeedEx_World = 5.0f;
        })) {
            std::this_thread::yield();
        }
        published.store(true, std::memory_order_release);
    });
    for (int poll = 0; poll < 10'000'000 && B(0).GetState() != static_cast<int>(_BALL_STATE::MOVE);
         ++poll) {
        m_Main->BallState_ReadyShot(m_Hole, U(0), B(0));
        std::this_thread::yield();
    }
    producer.join();
    ASSERT_TRUE(published.load(std::memory_order_acquire));
    for (int poll = 0; poll < 100; ++poll) {
        m_Main->BallState_ReadyShot(m_Hole, U(0), B(0));
    }
    EXPECT_EQ(B(0).GetState(), static_cast<int>(_BALL_STATE::MOVE));
    EXPECT_EQ(U(0).HoleShot_Count, 1);
    ExpectNear(Body(0)->velocity(), {-2.5f, 0.0f, -4.330f}, "as published");
    EXPECT_FALSE(GolfDocment::gShotData.Event_IsSet());
}

}  // namespace
