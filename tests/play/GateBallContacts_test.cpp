#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ContentRegistry.h"
#include "CourtSurface.h"
#include "courts/CourtScenes.h"
#include "courts/GateBallBall.h"
#include "model/GolfDef.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/physics/Collision.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/Harness.h"

// The contacts the referee and the banners count, on the court with the game's own balls:
// every contact the solver resolved is reported, and reported once.
namespace {

constexpr float kRadius = _GolfLib::GolfDef::BALL_RADIUS2;

// Counts the contact messages a ball gets from one other object.
class ContactCount : public Component {
  public:
    std::string other;
    int enters = 0;
    int exits = 0;
    void OnCollisionEnter(const Collision& c) override { enters += c.name() == other ? 1 : 0; }
    void OnCollisionExit(const Collision& c) override { exits += c.name() == other ? 1 : 0; }
};

class GateBallContactsTest : public ::testing::Test {
  protected:
    Harness harness;

    void SetUp() override {
        RegisterAllContent();
        ASSERT_TRUE(harness.LoadScene(kGateBallCourtSmallScene));
        ApplyCourtPlaySurface();
    }

    static GameObject* ReadyBall(int slot, const Vector3& at) {
        GameObject* ball = Resources::Instantiate(GateBallBall::TemplatePath(slot));
        ball->transform()->setPosition(at);
        return ball;
    }

    // Ends a shot: the balls go at the end of the next frame.
    void Clear(std::initializer_list<GameObject*> balls) {
        for (GameObject* b : balls) {
            Object::Destroy(b);
        }
        harness.Step(1);
    }
};

TEST_F(GateBallContactsTest, EveryBallTurnedByThePoleIsReportedOnce) {
    // Shots along +x at the goal pole (2 cm across, at the origin) from 4 to 19 m/s, from two
    // starting points a part of a fixed step's travel apart, aimed from its centre out to
    // 4.4 cm beside it: the ball (3.5 cm radius) and the pole overlap on each of those paths,
    // so every one is a touch, reported once, whether the touch turned the ball or only
    // grazed it. Aimed 4.7 cm and more beside it, the ball passes untouched.
    int turned = 0;
    for (int speed = 4; speed <= 19; ++speed) {
        for (int mm = 0; mm <= 50; mm += 2) {
            if (mm == 46) {
                continue;  // a hair from the pole: either answer is right
            }
            for (float start : {-0.6f, -0.6137f}) {
                const float offset = static_cast<float>(mm) * 0.001f;
                GameObject* ball = ReadyBall(0, {start, kRadius, offset});
                auto* log = ball->AddComponent<ContactCount>();
                log->other = "Gate04";
                auto* rb = ball->GetComponent<Rigidbody>();
                rb->setVelocity({static_cast<float>(speed), 0, 0});
                for (int i = 0; i < 60; ++i) {
                    Physics::Simulate(1);
                }
                const Vector3 v = rb->velocity();
                const bool wasTurned = v.z != 0.0f || v.x < 0.0f;
                const bool touches = mm <= 44;
                const std::string what = std::to_string(speed) + " m/s, " + std::to_string(mm) +
                                         " mm, from " + std::to_string(start);
                EXPECT_EQ(log->enters, touches ? 1 : 0) << what;
                EXPECT_EQ(log->exits, log->enters) << what;
                if (wasTurned) {
                    EXPECT_TRUE(touches) << what;
                    ++turned;
                }
                Clear({ball});
            }
        }
    }
    // Nearly all touches turn the ball; a few graze it as it leaves.
    EXPECT_GT(turned, 16 * 23 * 2 - 16);
}

TEST_F(GateBallContactsTest, ASlowTouchBetweenTwoBallsIsReportedOnce) {
    // A ball rolled at 1 to 2 m/s into one lying still 0.6 m ahead, head on and glancing: the
    // two stay together or follow each other closely for a while, and each touch that ends
    // is one enter and one exit for both balls.
    for (float speed : {1.0f, 1.25f, 1.5f, 1.75f, 2.0f}) {
        for (int mm : {0, 5, 10, 20, 30, 40, 50, 60, 65, 68}) {
            const float offset = static_cast<float>(mm) * 0.001f;
            GameObject* striker = ReadyBall(0, {-3.0f, kRadius, -3.0f});
            GameObject* target = ReadyBall(1, {-2.4f, kRadius, -3.0f + offset});
            auto* strikerLog = striker->AddComponent<ContactCount>();
            strikerLog->other = target->name();
            auto* targetLog = target->AddComponent<ContactCount>();
            targetLog->other = striker->name();
            striker->GetComponent<Rigidbody>()->setVelocity({speed, 0, 0});
            harness.StepSeconds(8.0f);
            const std::string what = std::to_string(speed) + " m/s, " + std::to_string(mm) + " mm";
            const float gap = Vector3::Distance(striker->transform()->position(),
                                                target->transform()->position()) -
                              2.0f * kRadius;
            EXPECT_EQ(strikerLog->enters, 1) << what;
            EXPECT_EQ(targetLog->enters, 1) << what;
            // Still together at the end (within the 2 mm a contact lasts), the touch has not
            // ended.
            const int exits = gap > 0.002f ? 1 : 0;
            EXPECT_EQ(strikerLog->exits, exits) << what << ", gap " << gap;
            EXPECT_EQ(targetLog->exits, exits) << what << ", gap " << gap;
            Clear({striker, target});
        }
    }
}

}  // namespace
