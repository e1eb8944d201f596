#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ContentRegistry.h"
#include "CourtSurface.h"
#include "courts/CourtScenes.h"
#include "courts/GateBallBall.h"
#include "gateball/GateBallProcessor_BallMain.h"
#include "gateball_ai/GateBallAITestAccess.h"
#include "model/GolfDef.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/Harness.h"

namespace {

constexpr float kRadius = _GolfLib::GolfDef::BALL_RADIUS2;
constexpr float kFrame = 1.0f / 60.0f;
// The turn engine's rest rule: a ball rests once it has stayed at or below kRestSpeed for
// kRestTime.
constexpr float kRestSpeed = GateBallProcessor_BallMain::kRestSpeed;
constexpr float kRestTime = GateBallProcessor_BallMain::kRestTime;

class GateBallRollOutTest : public ::testing::Test {
  protected:
    Harness harness;

    void SetUp() override {
        RegisterAllContent();
        ASSERT_TRUE(harness.LoadScene(kGateBallCourtLargeScene));
        ApplyCourtPlaySurface();
    }

    static GameObject* ReadyBall(int slot, const Vector3& at) {
        GameObject* ball = Resources::Instantiate(GateBallBall::TemplatePath(slot));
        auto surface = ball->GetComponent<SphereCollider>()->material();
        surface->setDynamicFriction(1.0f);
        surface->setStaticFriction(1.0f);
        surface->setBounciness(0.6f);
        ball->transform()->setPosition(at);
        return ball;
    }
};

TEST_F(GateBallRollOutTest, BallsAreTheTenNamedTemplates) {
    for (int slot = 0; slot < GateBallBall::kCount; ++slot) {
        GameObject* ball = Resources::Instantiate(GateBallBall::TemplatePath(slot));
        ASSERT_NE(ball, nullptr) << slot;
        EXPECT_EQ(ball->name(), slot < 9 ? "GBall_0" + std::to_string(slot + 1) : "GBall_10");
        EXPECT_FLOAT_EQ(ball->GetComponent<SphereCollider>()->radius(), kRadius);
        EXPECT_FLOAT_EQ(ball->GetComponent<Rigidbody>()->mass(), 0.23f);
    }
    // Each ball's surface is its own.
    GameObject* a = Resources::Instantiate(GateBallBall::TemplatePath(0));
    GameObject* b = Resources::Instantiate(GateBallBall::TemplatePath(1));
    EXPECT_NE(a->GetComponent<SphereCollider>()->material(),
              b->GetComponent<SphereCollider>()->material());
    EXPECT_EQ(GateBallBall::TemplatePath(10), "");
    EXPECT_EQ(GateBallBall::ObjectName(-1), "");
}

// Launched flat along the court from rest at the table's speed for d metres, a ball comes to
// rest within 5 % of d, for every whole d from 1 to 40. All forty roll at once in lanes of
// their own, stepped as the engine steps them (two fixed steps a frame) without frames.
TEST_F(GateBallRollOutTest, RollOutMatchesTheComputerPlayersTable) {
    constexpr float kStartX = -26.0f;
    struct Lane {
        GameObject* ball = nullptr;
        float still = 0.0f;  // s at or below the rest speed
        bool resting = false;
        float restX = 0.0f;
    };
    std::vector<Lane> lanes(40);
    // Lanes 0.45 m apart, each clear of the goal pole on z = 0 and of the gate posts (gate 1's
    // on z = 6 m, gate 3's on z = 7.885 and 8.115 m) by more than the ball's radius and the
    // post's.
    auto laneZ = [](int d) { return -8.9f + 0.45f * static_cast<float>(d - 1); };
    for (int d = 1; d <= 40; ++d) {
        lanes[static_cast<std::size_t>(d - 1)].ball =
            ReadyBall(d % 10, {kStartX, kRadius, laneZ(d)});
    }
    Physics::Simulate(2);  // settle on the ground
    for (int d = 1; d <= 40; ++d) {
        auto* rb = lanes[static_cast<std::size_t>(d - 1)].ball->GetComponent<Rigidbody>();
        // The computer player's launch speed for d whole metres, the table the balls are
        // calibrated against.
        rb->setVelocity({_GolfLib::GateBallAITestAccess::GetDistToSpeedTable(d), 0, 0});
    }
    for (int frame = 0; frame < 60 * 40; ++frame) {
        Physics::Simulate(2);
        bool all = true;
        for (Lane& lane : lanes) {
            if (lane.resting) {
                continue;
            }
            auto* rb = lane.ball->GetComponent<Rigidbody>();
            const float v = rb->velocity().magnitude();
            lane.still = v > kRestSpeed ? 0.0f : lane.still + kFrame;
            if (v == 0.0f ? lane.still >= kRestTime : lane.still > kRestTime) {
                lane.resting = true;
                lane.restX = lane.ball->transform()->position().x;
                rb->setIsKinematic(true);
            } else {
                all = false;
            }
        }
        if (all) {
            break;
        }
    }
    for (int d = 1; d <= 40; ++d) {
        const Lane& lane = lanes[static_cast<std::size_t>(d - 1)];
        ASSERT_TRUE(lane.resting) << d;
        const float rolled = lane.restX - kStartX;
        EXPECT_NEAR(rolled, static_cast<float>(d), 0.05f * static_cast<float>(d)) << "d " << d;
        // Straight along its lane.
        EXPECT_NEAR(lane.ball->transform()->position().z, laneZ(d), 0.01f) << d;
    }
}

}  // namespace
