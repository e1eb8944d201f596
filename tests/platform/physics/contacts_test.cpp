#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "PhysicsScene.h"
#include "platform/os/PlatformLog.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "support/Harness.h"

using namespace physics_test;

namespace {

class ContactsTest : public ::testing::Test {
  protected:
    Harness harness;

    void SetUp() override {
        GameObject* ground = MeshFloor("Terrain", 0.0f, 30.0f);
        ground->setTag("LAND");
    }
};

TEST_F(ContactsTest, TwoBallsEnterOnceEachNamingTheOther) {
    // Off the ground (no gravity), so the two part for good after one knock.
    GameObject* a = Ball("GBall_01", {-2, 5, 0});
    GameObject* b = Ball("GBall_02", {0, 5, 0});
    b->setTag("BALL");
    for (GameObject* go : {a, b}) {
        go->GetComponent<Rigidbody>()->setUseGravity(false);
        go->GetComponent<SphereCollider>()->material()->setBounciness(0.6f);
    }
    auto* logA = a->AddComponent<ContactLog>();
    auto* logB = b->AddComponent<ContactLog>();
    a->GetComponent<Rigidbody>()->setVelocity({11, 0, 0});
    harness.StepSeconds(1.0f);

    EXPECT_EQ(logA->Count("enter"), 1);
    EXPECT_EQ(logA->Count("enter", "GBall_02"), 1);
    EXPECT_EQ(logB->Count("enter", "GBall_01"), 1);
    EXPECT_EQ(logA->Count("exit", "GBall_02"), 1);
    EXPECT_EQ(logB->Count("exit", "GBall_01"), 1);
    for (const auto& e : logA->entries) {
        EXPECT_EQ(e.otherTag, "BALL");
        EXPECT_EQ(e.contacts > 0, e.kind != "exit") << e.kind;
    }
    // Bounce 0.6: the struck ball leaves at 0.8 of the speed, the striker follows at 0.2.
    EXPECT_NEAR(b->GetComponent<Rigidbody>()->velocity().x, 8.8f, 0.1f);
    EXPECT_NEAR(a->GetComponent<Rigidbody>()->velocity().x, 2.2f, 0.1f);
}

TEST_F(ContactsTest, ALastingContactEntersOnceAndStays) {
    GameObject* a = Ball("GBall_01", {0, 0.035f, 0});
    GameObject* b = Ball("GBall_02", {0.0705f, 0.035f, 0});
    auto* logA = a->AddComponent<ContactLog>();
    auto* logB = b->AddComponent<ContactLog>();
    a->GetComponent<Rigidbody>()->setVelocity({0.3f, 0, 0});
    harness.Step(120);
    EXPECT_EQ(logA->Count("enter", "GBall_02"), 1);
    EXPECT_EQ(logB->Count("enter", "GBall_01"), 1);
    EXPECT_EQ(logA->Count("enter", "Terrain"), 1);
    EXPECT_EQ(logA->Count("exit", "Terrain"), 0);
    EXPECT_GT(logA->Count("stay", "Terrain"), 200);
    EXPECT_EQ(logA->Count("enter", "Terrain") + logA->Count("stay", "Terrain"), 240);
}

TEST_F(ContactsTest, ContactsReportTheirSideOfTheNormalAndImpulse) {
    struct Probe : public Component {
        Vector3 normal = Vector3::zero();
        Vector3 impulse = Vector3::zero();
        Vector3 relative = Vector3::zero();
        void OnCollisionEnter(const Collision& c) override {
            if (c.name() == "Other") {
                normal = c.contacts.front().normal;
                impulse = c.impulse;
                relative = c.relativeVelocity;
            }
        }
    };
    GameObject* a = Ball("Striker", {-1, 0.035f, 0});
    GameObject* b = Ball("Other", {0, 0.035f, 0});
    b->AddComponent<Probe>();
    auto* probe = a->AddComponent<Probe>();
    a->GetComponent<Rigidbody>()->setVelocity({4, 0, 0});
    harness.StepSeconds(1.0f);
    // For the striker the normal points from the other ball back to it, and it was pushed
    // back.
    EXPECT_LT(probe->normal.x, -0.9f);
    EXPECT_LT(probe->impulse.x, 0.0f);
    (void)b;
}

// Ground distance between two centres.
float Apart(const Vector3& a, const Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

TEST_F(ContactsTest, FastBallsNeverPassThroughABallOrThePole) {
    constexpr float kRadius = 0.035f;
    constexpr float kPole = 0.01f;
    // A continuous body moves at most half its radius between two contact tests, so a
    // contact may show up to that much overlap before it is pushed apart; passing through
    // would bring the centres together.
    constexpr float kSlack = kRadius * 0.5f;
    GameObject* pole = GameObject::Create("Gate04");
    auto* capsule = pole->AddComponent<CapsuleCollider>();
    capsule->setRadius(kPole);
    capsule->setHeight(0.24f);
    capsule->setCenter({0, 0.1f, 0});
    // Head-on and glancing lines, from several phases of the fixed step: the centre never
    // comes nearer the pole's axis than the two radii allow.
    for (float offset : {0.0f, 0.01f, 0.03f, 0.04f}) {
        for (float phase : {0.0f, 0.023f, 0.046f, 0.069f}) {
            GameObject* ball = Ball("GBall_01", {-1.0f - phase, kRadius, offset});
            ball->GetComponent<Rigidbody>()->setVelocity({11, 0, 0});
            float nearest = 10.0f;
            for (int i = 0; i < 30; ++i) {
                Physics::Simulate(1);
                nearest = std::min(nearest, Apart(ball->transform()->position(), {}));
            }
            EXPECT_GT(nearest, kRadius + kPole - kSlack) << offset << " " << phase;
            Object::Destroy(ball);
            harness.Step(1);
        }
    }
    pole->SetActive(false);
    for (float offset : {0.0f, 0.035f, 0.06f}) {
        for (float phase : {0.0f, 0.023f, 0.046f, 0.069f}) {
            GameObject* target = Ball("GBall_02", {0, kRadius, offset});
            GameObject* ball = Ball("GBall_01", {-1.0f - phase, kRadius, 0});
            ball->GetComponent<Rigidbody>()->setVelocity({11, 0, 0});
            float nearest = 10.0f;
            for (int i = 0; i < 30; ++i) {
                Physics::Simulate(1);
                nearest = std::min(
                    nearest, Apart(ball->transform()->position(), target->transform()->position()));
            }
            EXPECT_GT(nearest, 2.0f * kRadius - kSlack) << offset << " " << phase;
            Object::Destroy(ball);
            Object::Destroy(target);
            harness.Step(1);
        }
    }
}

TEST_F(ContactsTest, AContactCallbackCannotStepOrQueryTheWorldItIsCalledFrom) {
    // Ray casts, steps and syncs asked from inside a contact callback are refused (the world
    // is in the middle of its step), each with one line in the platform log.
    struct Meddler : public Component {
        int calls = 0;
        std::size_t hits = 0;
        bool hit = true;
        Vector3 before = Vector3::zero();
        Vector3 after = Vector3::zero();
        void OnCollisionEnter(const Collision& c) override {
            if (c.name() != "Terrain" || calls++ > 0) {
                return;
            }
            hits = Physics::RaycastAll({0, 5, 0}, Vector3::down()).size();
            hit = Physics::Raycast({0, 5, 0}, Vector3::down());
            before = transform()->position();
            Physics::Simulate(30);
            Physics::SyncTransforms();
            after = transform()->position();
        }
    };
    PlatformLog::SetEcho(false);
    PlatformLog::ClearTail();
    GameObject* ball = Ball("GBall_01", {0, 0.5f, 0});
    auto* meddler = ball->AddComponent<Meddler>();
    harness.StepSeconds(1.0f);
    PlatformLog::SetEcho(true);
    ASSERT_EQ(meddler->calls, 1);
    EXPECT_EQ(meddler->hits, 0u);
    EXPECT_FALSE(meddler->hit);
    EXPECT_EQ(meddler->after, meddler->before);
    const std::vector<std::string> tail = PlatformLog::Tail();
    ASSERT_EQ(tail.size(), 4u);
    EXPECT_NE(tail[0].find("ray cast"), std::string::npos) << tail[0];
    EXPECT_NE(tail[1].find("ray cast"), std::string::npos) << tail[1];
    EXPECT_NE(tail[2].find("simulate"), std::string::npos) << tail[2];
    EXPECT_NE(tail[3].find("sync"), std::string::npos) << tail[3];
    // Outside the callback the same queries answer as usual.
    EXPECT_TRUE(Physics::Raycast({2, 5, 0}, Vector3::down()));
    const float y = ball->transform()->position().y;
    ball->GetComponent<Rigidbody>()->setVelocity({0, 1, 0});
    Physics::Simulate(1);
    EXPECT_GT(ball->transform()->position().y, y);
}

TEST_F(ContactsTest, AGolfBallAt70MetresPerSecondStopsAtTheGround) {
    GameObject* ball = Ball("Golf", {0, 3, 0}, 0.048f, 0.046f);
    ball->GetComponent<Rigidbody>()->setVelocity({10, -70, 0});
    float lowest = 10.0f;
    for (int i = 0; i < 60; ++i) {
        Physics::Simulate(1);
        lowest = std::min(lowest, ball->transform()->position().y);
    }
    EXPECT_GT(lowest, 0.0f);
}

TEST_F(ContactsTest, TriggersReportEnteringAndLeaving) {
    GameObject* zone = StaticBox("Zone", {0, 0.5f, 0}, {1, 1, 1});
    zone->GetComponent<BoxCollider>()->setIsTrigger(true);
    auto* zoneLog = zone->AddComponent<ContactLog>();
    GameObject* ball = Ball("GBall_03", {-2, 0.035f, 0});
    auto* ballLog = ball->AddComponent<ContactLog>();
    ball->GetComponent<Rigidbody>()->setVelocity({4, 0, 0});
    harness.StepSeconds(2.0f);
    EXPECT_EQ(zoneLog->Count("trigger-enter", "GBall_03"), 1);
    EXPECT_EQ(zoneLog->Count("trigger-exit", "GBall_03"), 1);
    EXPECT_EQ(ballLog->Count("trigger-enter", "Zone"), 1);
    EXPECT_EQ(ballLog->Count("enter", "Zone"), 0);
    // The ball went straight through.
    EXPECT_GT(ball->transform()->position().x, 1.0f);
}

TEST_F(ContactsTest, ADeactivatedPartnerEndsTheContact) {
    GameObject* a = Ball("A", {0, 0.035f, 0});
    GameObject* b = Ball("B", {0.07f, 0.035f, 0});
    auto* log = a->AddComponent<ContactLog>();
    harness.Step(3);
    ASSERT_EQ(log->Count("enter", "B"), 1);
    b->SetActive(false);
    harness.Step(2);
    EXPECT_EQ(log->Count("exit", "B"), 1);
    b->SetActive(true);
    harness.Step(2);
    EXPECT_EQ(log->Count("enter", "B"), 2);
}

}  // namespace

namespace {

TEST_F(ContactsTest, ABallRollsOverInternalMeshEdgesWithoutAKick) {
    // The floor's left half is two triangles split along the diagonal z = 2x + 10; the ball
    // crosses it, and the edge between the two sub-meshes at x = 0, at several speeds.
    for (float speed : {0.5f, 1.0f, 3.0f, 8.0f}) {
        GameObject* ball = Ball("Ball", {-7, 0.035f, 0});
        auto* rb = ball->GetComponent<Rigidbody>();
        rb->setDrag(0.0f);
        rb->setAngularDrag(0.0f);
        rb->setVelocity({speed, 0, 0});
        float lift = 0.0f;
        float side = 0.0f;
        for (int i = 0; i < 3600 && ball->transform()->position().x < 2.0f; ++i) {
            Physics::Simulate(1);
            lift = std::max(lift, std::fabs(rb->velocity().y));
            side = std::max(side, std::fabs(ball->transform()->position().z));
        }
        EXPECT_GT(ball->transform()->position().x, 2.0f) << speed;
        EXPECT_LT(lift, 0.03f) << speed;  // an edge kick would be 0.1 m/s and more
        EXPECT_LT(side, 0.001f) << speed;
        Object::Destroy(ball);
        harness.Step(1);
    }
}

}  // namespace
