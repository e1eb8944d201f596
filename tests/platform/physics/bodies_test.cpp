#include <gtest/gtest.h>

#include <Eigen/Geometry>
#include <algorithm>
#include <cmath>
#include <string>

#include "PhysicsScene.h"
#include "platform/core/Quaternion.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/physics/ConstantForce.h"
#include "platform/physics/Physics.h"
#include "support/Harness.h"

using namespace physics_test;

namespace {

// Height after n fixed steps of free fall from rest: the solver takes the velocity first and
// the position from it, so y = y0 - g dt^2 n (n + 1) / 2.
float FallenHeight(float y0, float g, int n) {
    return y0 - g * kStep * kStep * static_cast<float>(n) * static_cast<float>(n + 1) * 0.5f;
}

class BodiesTest : public ::testing::Test {
  protected:
    Harness harness;
};

TEST_F(BodiesTest, FreeFallFollowsGravityInFixedSteps) {
    GameObject* ball = Ball("Ball", {0, 100, 0}, 0.035f, 0.23f, false);
    Physics::Simulate(120);
    const float y = ball->transform()->position().y;
    EXPECT_NEAR(y, FallenHeight(100.0f, 9.81f, 120), 1e-3f);
    // The closed form x0 - g t^2 / 2 differs only by the step's share, g dt t / 2.
    EXPECT_NEAR(y, 100.0f - 9.81f * 0.5f, 9.81f * kStep * 0.5f + 1e-3f);
    EXPECT_NEAR(ball->GetComponent<Rigidbody>()->velocity().y, -9.81f, 1e-3f);
}

TEST_F(BodiesTest, FrameTimeIsScaledIntoFixedSteps) {
    struct Case {
        float timeScale;
        int frames;
        int expectedSteps;
    };
    // 1/60 s frames give two steps each; at 0.5 one, at 0.9 nine steps in five frames.
    const Case cases[] = {{1.0f, 60, 120}, {0.5f, 60, 60}, {0.9f, 5, 9}, {0.0f, 30, 0}};
    for (const Case& c : cases) {
        Engine::Reset();
        GameObject* ball = Ball("Ball", {0, 100, 0}, 0.035f, 0.23f, false);
        Time::setTimeScale(c.timeScale);
        harness.Step(c.frames);
        EXPECT_NEAR(ball->transform()->position().y, FallenHeight(100.0f, 9.81f, c.expectedSteps),
                    1e-3f)
            << "time scale " << c.timeScale;
    }
}

TEST_F(BodiesTest, GravityCanBeChangedAndSwitchedOffPerBody) {
    GameObject* a = Ball("A", {0, 10, 0});
    GameObject* b = Ball("B", {5, 10, 0});
    b->GetComponent<Rigidbody>()->setUseGravity(false);
    Physics::setGravity({0, -2, 0});
    Physics::Simulate(60);
    EXPECT_NEAR(a->transform()->position().y, FallenHeight(10.0f, 2.0f, 60), 1e-4f);
    EXPECT_FLOAT_EQ(b->transform()->position().y, 10.0f);

    b->GetComponent<Rigidbody>()->setUseGravity(true);
    Physics::Simulate(60);
    EXPECT_NEAR(b->transform()->position().y, FallenHeight(10.0f, 2.0f, 60), 1e-4f);
}

TEST_F(BodiesTest, DragTakesItsShareOfTheVelocityEveryStep) {
    GameObject* ball = Ball("Ball", {0, 10, 0});
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->setUseGravity(false);
    rb->setDrag(0.5f);
    rb->setAngularDrag(2.0f);
    rb->setVelocity({10, 0, 0});
    rb->setAngularVelocity({0, 5, 0});
    Physics::Simulate(120);
    EXPECT_NEAR(rb->velocity().x, 10.0f * std::pow(1.0f - 0.5f * kStep, 120.0f), 1e-3f);
    EXPECT_NEAR(rb->angularVelocity().y, 5.0f * std::pow(1.0f - 2.0f * kStep, 120.0f), 1e-3f);
}

TEST_F(BodiesTest, ForceModesChangeTheVelocityAsDocumented) {
    struct Case {
        ForceMode mode;
        float expected;  // m/s along x after one step, for 6 units on a 2 kg body
    };
    const Case cases[] = {
        {ForceMode::Force, 6.0f / 2.0f * kStep},
        {ForceMode::Acceleration, 6.0f * kStep},
        {ForceMode::Impulse, 6.0f / 2.0f},
        {ForceMode::VelocityChange, 6.0f},
    };
    for (const Case& c : cases) {
        Engine::Reset();
        GameObject* ball = Ball("Ball", {0, 10, 0}, 0.1f, 2.0f);
        auto* rb = ball->GetComponent<Rigidbody>();
        rb->setUseGravity(false);
        rb->AddForce({6, 0, 0}, c.mode);
        Physics::Simulate(1);
        EXPECT_NEAR(rb->velocity().x, c.expected, 1e-5f) << static_cast<int>(c.mode);
        // A force lasts one step only.
        Physics::Simulate(1);
        EXPECT_NEAR(rb->velocity().x, c.expected, 1e-5f) << static_cast<int>(c.mode);
    }
}

TEST_F(BodiesTest, ConstantForcePushesEveryStepInWorldAndOwnAxes) {
    GameObject* ball = Ball("Ball", {0, 10, 0}, 0.1f, 2.0f);
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->setUseGravity(false);
    rb->setFreezeRotation(true);
    // Turned a quarter about y, the object's forward (+z) points along world +x.
    ball->transform()->setRotation(Quaternion::Euler(0, 90, 0));
    auto* push = ball->AddComponent<ConstantForce>();
    push->setForce({0, 4, 0});
    push->setRelativeForce({0, 0, 2});
    Physics::Simulate(120);
    EXPECT_NEAR(rb->velocity().y, 2.0f, 1e-3f);
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-3f);
    EXPECT_NEAR(rb->velocity().z, 0.0f, 1e-3f);

    push->setEnabled(false);
    const Vector3 v = rb->velocity();
    Physics::Simulate(10);
    EXPECT_NEAR(Vector3::Distance(rb->velocity(), v), 0.0f, 1e-5f);
}

TEST_F(BodiesTest, TorqueTurnsTheBodyThroughItsInertiaTensor) {
    // The inertia of each body in closed form: a solid sphere 2/5 m r^2 about every axis, a
    // box m/12 (b^2 + c^2) about each of its own axes, here turned 30 degrees about y and 20
    // about x, so that its world tensor R I R^T has off-axis terms.
    struct Body {
        const char* name;
        float mass;
        float radius;   // sphere; 0 for the box
        Vector3 size;   // box, m
        Vector3 euler;  // degrees
    };
    const Body bodies[] = {
        {"ball", 2.0f, 0.1f, {}, {}},
        {"golf ball", 0.04593f, 0.02135f, {}, {}},
        {"box", 3.0f, 0.0f, {0.2f, 0.4f, 0.6f}, {20, 30, 0}},
    };
    // The turn each mode must give in one fixed step, rad/s.
    const Eigen::Vector3d wanted(0.3, -0.2, 0.5);
    for (const Body& body : bodies) {
        Eigen::Matrix3d inertia = Eigen::Matrix3d::Zero();
        if (body.radius > 0.0f) {
            const double m = body.mass, r = body.radius;
            inertia.diagonal().setConstant(0.4 * m * r * r);
        } else {
            const double m = body.mass;
            const double x = body.size.x, y = body.size.y, z = body.size.z;
            inertia.diagonal() << m / 12.0 * (y * y + z * z), m / 12.0 * (x * x + z * z),
                m / 12.0 * (x * x + y * y);
            const Quaternion q = Quaternion::Euler(body.euler);
            const Eigen::Matrix3d r = Eigen::Quaterniond(q.w, q.x, q.y, q.z).toRotationMatrix();
            inertia = r * inertia * r.transpose();
        }
        const double dt = kStep;
        struct Case {
            ForceMode mode;
            Eigen::Vector3d input;  // what AddTorque is given for the wanted turn
        };
        const Case cases[] = {
            {ForceMode::Force, inertia * wanted / dt},
            {ForceMode::Acceleration, wanted / dt},
            {ForceMode::Impulse, inertia * wanted},
            {ForceMode::VelocityChange, wanted},
        };
        for (const Case& c : cases) {
            Engine::Reset();
            GameObject* go = GameObject::Create("Body");
            go->transform()->setPosition({0, 10, 0});
            go->transform()->setRotation(Quaternion::Euler(body.euler));
            if (body.radius > 0.0f) {
                go->AddComponent<SphereCollider>()->setRadius(body.radius);
            } else {
                go->AddComponent<BoxCollider>()->setSize(body.size);
            }
            auto* rb = go->AddComponent<Rigidbody>();
            rb->setMass(body.mass);
            rb->setUseGravity(false);
            rb->setAngularDrag(0.0f);
            rb->setMaxAngularVelocity(1000.0f);
            Physics::Simulate(1);
            rb->AddTorque({static_cast<float>(c.input.x()), static_cast<float>(c.input.y()),
                           static_cast<float>(c.input.z())},
                          c.mode);
            Physics::Simulate(1);
            const Vector3 w = rb->angularVelocity();
            const std::string what =
                std::string(body.name) + " mode " + std::to_string(static_cast<int>(c.mode));
            EXPECT_NEAR(w.x, wanted.x(), 2e-3) << what;
            EXPECT_NEAR(w.y, wanted.y(), 2e-3) << what;
            EXPECT_NEAR(w.z, wanted.z(), 2e-3) << what;
            // Force and acceleration last one step only.
            rb->setAngularVelocity(Vector3::zero());
            Physics::Simulate(1);
            EXPECT_LT(rb->angularVelocity().magnitude(), 1e-5f) << what;
        }
    }
}

TEST_F(BodiesTest, SlowFramesAtTimeScaleThreeCarryNoBacklog) {
    // A ball drifting at 1 m/s moves exactly as far as the scaled time the frames gave the
    // physics, up to the part of a fixed step still waiting, however slow the frames were.
    GameObject* ball = Ball("Ball", {0, 10, 0}, 0.035f, 0.23f, false);
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->setUseGravity(false);
    rb->setVelocity({1, 0, 0});
    Time::setTimeScale(3.0f);
    const float frames[] = {0.5f, 0.5f, 0.4f, 0.25f, 0.1f};
    double given = 0.0;
    auto check = [&](const char* when) {
        given += static_cast<double>(Time::deltaTime());
        const double moved = ball->transform()->position().x;
        EXPECT_LE(moved, given + 1e-4) << when;
        EXPECT_GT(moved, given - static_cast<double>(kStep) - 1e-4) << when;
    };
    for (float real : frames) {
        harness.Step(1, real);
        check("slow frame");
    }
    for (int i = 0; i < 60; ++i) {
        harness.Step(1);
        check("frame");
    }
}

TEST_F(BodiesTest, AKinematicBodyMovedByCodePushesWithTheSpeedOfItsMove) {
    // A stick moved through its Transform at 2 m/s meets a ball lying still on the ground
    // (awake, or asleep), and drives it on ahead at its own speed.
    for (bool asleep : {false, true}) {
        Engine::Reset();
        StaticBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
        GameObject* ball = Ball("Ball", {0, 0.035f, 0});
        auto* rb = ball->GetComponent<Rigidbody>();
        harness.Step(30);
        if (asleep) {
            rb->Sleep();
        }
        GameObject* stick = StaticBox("Stick", {-0.2f, 0.05f, 0}, {0.02f, 0.1f, 0.3f});
        stick->AddComponent<Rigidbody>()->setIsKinematic(true);
        constexpr float kSpeed = 2.0f;
        float fastest = 0.0f;
        float nearest = 10.0f;
        for (int i = 0; i < 20; ++i) {
            stick->transform()->Translate({kSpeed * Harness::kFrame, 0, 0});
            harness.Step(1);
            fastest = std::max(fastest, rb->velocity().x);
            nearest = std::min(nearest,
                               ball->transform()->position().x - stick->transform()->position().x);
        }
        // The stick's face never passes the ball's surface by more than a fixed step's move.
        EXPECT_GT(nearest, 0.01f + 0.035f - kSpeed * kStep) << asleep;
        EXPECT_GT(ball->transform()->position().x, stick->transform()->position().x) << asleep;
        EXPECT_GT(fastest, 0.95f * kSpeed) << asleep;
    }
}

TEST_F(BodiesTest, KinematicBodiesHoldStillAndDropTheirVelocity) {
    GameObject* ball = Ball("Ball", {0, 10, 0}, 0.035f, 0.23f, false);
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->setVelocity({3, 0, 0});
    Physics::Simulate(10);
    rb->setIsKinematic(true);
    const Vector3 held = ball->transform()->position();
    EXPECT_EQ(rb->velocity(), Vector3::zero());
    rb->setVelocity({5, 5, 5});
    rb->AddForce({0, 100, 0}, ForceMode::Impulse);
    Physics::Simulate(60);
    EXPECT_EQ(ball->transform()->position(), held);

    rb->setIsKinematic(false);
    Physics::Simulate(60);
    EXPECT_NEAR(ball->transform()->position().x, held.x, 1e-5f);
    EXPECT_NEAR(ball->transform()->position().y, FallenHeight(held.y, 9.81f, 60), 1e-3f);

    // Made dynamic again just after a move by code, it lands and falls asleep like any other
    // body.
    StaticBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    rb->setIsKinematic(true);
    ball->transform()->setPosition({0, 1, 0});
    Physics::Simulate(1);
    ball->transform()->Translate({0.01f, 0, 0});
    Physics::Simulate(1);
    rb->setIsKinematic(false);
    EXPECT_EQ(rb->velocity(), Vector3::zero());
    Physics::Simulate(1);
    EXPECT_EQ(rb->velocity().x, 0.0f);
    Physics::Simulate(120 * 6);
    EXPECT_NEAR(ball->transform()->position().y, 0.035f, 0.005f);
    EXPECT_TRUE(rb->IsSleeping());
}

// A body released from kinematic and launched before the next step flies with the velocity it
// was given (a ball held on its spot and struck in one frame).
TEST_F(BodiesTest, AVelocityGivenRightAfterLeavingKinematicIsKept) {
    GameObject* ball = Ball("Ball", {0, 10, 0}, 0.035f, 0.23f, false);
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->setUseGravity(false);
    rb->setIsKinematic(true);
    Physics::Simulate(2);
    rb->setIsKinematic(false);
    rb->setVelocity({4, 0, 0});
    Physics::Simulate(12);
    EXPECT_NEAR(rb->velocity().x, 4.0f, 1e-4f);
    EXPECT_NEAR(ball->transform()->position().x, 4.0f * 12 * kStep, 1e-3f);
}

TEST_F(BodiesTest, MovingTheTransformMovesTheBodyAndKeepsItsVelocity) {
    GameObject* ball = Ball("Ball", {0, 10, 0});
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->setUseGravity(false);
    rb->setVelocity({1, 0, 0});
    Physics::Simulate(12);
    ball->transform()->setPosition({-5, 2, 3});
    Physics::Simulate(12);
    EXPECT_NEAR(ball->transform()->position().x, -5.0f + 12.0f * kStep, 1e-4f);
    EXPECT_NEAR(ball->transform()->position().y, 2.0f, 1e-5f);
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-5f);
}

TEST_F(BodiesTest, InactiveObjectsLeaveTheSimulationAndComeBackAtRest) {
    StaticBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    GameObject* ball = Ball("Ball", {0, 5, 0});
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->setVelocity({2, 0, 0});
    Physics::Simulate(6);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({ball->transform()->position().x, 20, 0}, Vector3::down(), hit));
    EXPECT_EQ(hit.name, "Ball");

    ball->SetActive(false);
    const Vector3 parked = ball->transform()->position();
    Physics::Simulate(60);
    EXPECT_EQ(ball->transform()->position(), parked);
    ASSERT_TRUE(Physics::Raycast({parked.x, 20, 0}, Vector3::down(), hit));
    EXPECT_EQ(hit.name, "Ground");

    ball->SetActive(true);
    EXPECT_EQ(rb->velocity(), Vector3::zero());
    Physics::Simulate(1);
    EXPECT_NEAR(ball->transform()->position().x, parked.x, 1e-6f);
    EXPECT_LT(ball->transform()->position().y, parked.y);
}

TEST_F(BodiesTest, SleepingBodiesWaitUntilWokenAndRestingOnesFallAsleep) {
    StaticBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    GameObject* ball = Ball("Ball", {0, 3, 0});
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->Sleep();
    EXPECT_TRUE(rb->IsSleeping());
    Physics::Simulate(30);
    EXPECT_FLOAT_EQ(ball->transform()->position().y, 3.0f);
    EXPECT_TRUE(rb->IsSleeping());

    rb->WakeUp();
    EXPECT_FALSE(rb->IsSleeping());
    Physics::Simulate(240);
    EXPECT_NEAR(ball->transform()->position().y, 0.035f, 0.005f);
    // At rest on the ground it falls asleep by itself a little over 2 s later.
    Physics::Simulate(360);
    EXPECT_TRUE(rb->IsSleeping());
    rb->setVelocity({1, 0, 0});
    EXPECT_FALSE(rb->IsSleeping());
}

TEST_F(BodiesTest, ABallLyingStillFollowsItsGroundAndStaysAwakeWhileWoken) {
    // A ball lying still on a box, woken every frame as the turn engine wakes resting balls:
    // it stays awake and in place, drops with the box when code lowers it, and falls when the
    // box goes.
    GameObject* floor = StaticBox("Floor", {0, -2.5f, 0}, {20, 1, 20});
    GameObject* box = StaticBox("Box", {0, -0.5f, 0}, {2, 1, 2});
    GameObject* ball = Ball("Ball", {0, 0.035f, 0});
    auto* rb = ball->GetComponent<Rigidbody>();
    for (int i = 0; i < 240; ++i) {
        rb->setVelocity(Vector3::zero());
        rb->WakeUp();
        harness.Step(1);
    }
    EXPECT_FALSE(rb->IsSleeping());
    EXPECT_NEAR(ball->transform()->position().y, 0.035f, 1e-4f);
    EXPECT_EQ(rb->velocity(), Vector3::zero());

    box->transform()->setPosition({0, -1.0f, 0});
    harness.StepSeconds(1.0f);
    EXPECT_NEAR(ball->transform()->position().y, -0.5f + 0.035f, 0.005f);

    box->SetActive(false);
    harness.StepSeconds(1.0f);
    EXPECT_NEAR(ball->transform()->position().y, -2.0f + 0.035f, 0.005f);
    // Left alone, it falls asleep 2 s after it came to rest.
    harness.StepSeconds(1.5f);
    EXPECT_FALSE(rb->IsSleeping());
    harness.StepSeconds(1.0f);
    EXPECT_TRUE(rb->IsSleeping());
    (void)floor;
}

TEST_F(BodiesTest, AngularSpeedIsCappedAtMaxAngularVelocity) {
    GameObject* ball = Ball("Ball", {0, 10, 0});
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->setUseGravity(false);
    rb->setAngularDrag(0.0f);
    rb->setMaxAngularVelocity(7.0f);
    rb->setAngularVelocity({0, 50, 0});
    Physics::Simulate(1);
    EXPECT_NEAR(rb->angularVelocity().magnitude(), 7.0f, 1e-4f);

    rb->setMaxAngularVelocity(100.0f);
    rb->setAngularVelocity({0, 50, 0});
    Physics::Simulate(1);
    EXPECT_NEAR(rb->angularVelocity().magnitude(), 50.0f, 1e-3f);
}

TEST_F(BodiesTest, ChildCollidersMoveWithTheBodyAbove) {
    GameObject* root = GameObject::Create("Root");
    root->transform()->setPosition({0, 10, 0});
    auto* rb = root->AddComponent<Rigidbody>();
    rb->setUseGravity(false);
    GameObject* arm = GameObject::Create("Arm", root->transform());
    arm->transform()->setLocalPosition({2, 0, 0});
    arm->AddComponent<SphereCollider>()->setRadius(0.5f);
    EXPECT_EQ(arm->GetComponent<SphereCollider>()->attachedRigidbody(), rb);
    rb->setVelocity({0, 0, 1});
    Physics::Simulate(120);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({2, 20, 1}, Vector3::down(), hit));
    EXPECT_EQ(hit.name, "Arm");
    EXPECT_EQ(hit.rigidbody, rb);
    EXPECT_NEAR(hit.point.y, 10.5f, 1e-3f);
}

}  // namespace
