/*
 * Two kinds of check share this code: plain arithmetic on PhysicMaterial values, and drops and
 * slides in a simulated scene that show the same values at work. The scene tests get a collider's
 * own material through material(), change it, and then step Physics so that the change shows in
 * the motion. Expected heights and distances come from textbook formulas, with tolerances for the
 * stepping error.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsScene.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/Physics.h"
#include "support/Harness.h"

using namespace physics_test;

namespace {

using C = PhysicMaterialCombine;

// The rows rank the modes Average, Minimum, Multiply, Maximum, from weakest to strongest, and
// argument order does not matter. Multiply against Minimum gives 0.2 * 0.8 = 0.16 rather than 0.2,
// so Multiply won.
TEST(PhysicMaterialTest, CombineTakesTheWinningModeOfTheTwo) {
    struct Case {
        C a;
        C b;
        float expected;  // for the values 0.2 and 0.8
    };
    const Case cases[] = {
        {C::Average, C::Average, 0.5f},  {C::Minimum, C::Average, 0.2f},
        {C::Average, C::Minimum, 0.2f},  {C::Multiply, C::Minimum, 0.16f},
        {C::Maximum, C::Multiply, 0.8f}, {C::Average, C::Maximum, 0.8f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(PhysicMaterial::Combine(c.a, 0.2f, c.b, 0.8f), c.expected)
            << static_cast<int>(c.a) << " " << static_cast<int>(c.b);
    }
}

TEST(PhysicMaterialTest, ValuesAreKeptInTheirRangesAndNullIsTheDefault) {
    PhysicMaterial m("Turf", -1.0f, 0.3f, 1.5f);
    EXPECT_EQ(m.dynamicFriction(), 0.0f);
    EXPECT_EQ(m.staticFriction(), 0.3f);
    EXPECT_EQ(m.bounciness(), 1.0f);
    m.setBounciness(-0.2f);
    EXPECT_EQ(m.bounciness(), 0.0f);
    // The default material: friction 0.6, no bounce, averaged.
    PhysicMaterial ball("Ball", 1.0f, 1.0f, 0.6f);
    // (1.0 + 0.6) / 2 = 0.8 for friction, and (0 + 0.6) / 2 = 0.3 for bounce; the null stands on a
    // different side in each call.
    EXPECT_FLOAT_EQ(PhysicMaterial::CombinedFriction(&ball, nullptr), 0.8f);
    EXPECT_FLOAT_EQ(PhysicMaterial::CombinedBounciness(nullptr, &ball), 0.3f);
}

TEST(PhysicMaterialTest, AColliderMakesItsOwnCopyOnce) {
    Harness harness;
    GameObject* a = Ball("A", {0, 0, 0});
    GameObject* b = Ball("B", {1, 0, 0});
    auto shared = std::make_shared<PhysicMaterial>("Felt", 0.4f, 0.4f, 0.2f);
    auto* ca = a->GetComponent<SphereCollider>();
    auto* cb = b->GetComponent<SphereCollider>();
    ca->setSharedMaterial(shared);
    cb->setSharedMaterial(shared);
    // The first material() call replaces the shared material with a renamed copy, and later calls
    // return that same copy. The other collider never asks for its own, so it still holds the
    // shared one.
    auto own = ca->material();
    EXPECT_EQ(own->name(), "Felt (Instance)");
    EXPECT_EQ(ca->material(), own);
    own->setDynamicFriction(0.9f);
    EXPECT_FLOAT_EQ(shared->dynamicFriction(), 0.4f);
    EXPECT_EQ(cb->sharedMaterial(), shared);
    // Without a material the copy starts from the default values.
    auto fresh = b->AddComponent<BoxCollider>()->material();
    EXPECT_FLOAT_EQ(fresh->dynamicFriction(), PhysicMaterial::kDefaultFriction);
}

class SurfaceTest : public ::testing::Test {
  protected:
    Harness harness;

    // Highest point the ball reaches after its first landing, dropped from 1 m onto a box
    // whose material the test sets.
    static float ReboundApex(GameObject* ball) {
        float apex = 0.0f;
        // A latch: the fall from the start height must not count, so heights are recorded only
        // once the ball is rising near the floor. A ball that never bounces returns 0.
        bool landed = false;
        for (int i = 0; i < 240; ++i) {
            Physics::Simulate(1);
            const float y = ball->transform()->position().y;
            const float vy = ball->GetComponent<Rigidbody>()->velocity().y;
            landed = landed || (y < 0.1f && vy > 0.0f);
            if (landed) {
                apex = std::max(apex, y);
            }
        }
        return apex;
    }
};

TEST_F(SurfaceTest, BounceFollowsTheMaterialsAndTheirChangesAtRunTime) {
    GameObject* ground = StaticBox("Ground", {0, -0.5f, 0}, {10, 1, 10});
    auto floor = ground->GetComponent<BoxCollider>()->material();
    floor->setBounciness(1.0f);
    GameObject* ball = Ball("Ball", {0, 1.035f, 0});
    // Both sides need bounce 1, because the average with a default 0 would be only 0.5.
    ball->GetComponent<SphereCollider>()->material()->setBounciness(1.0f);
    EXPECT_GT(ReboundApex(ball), 0.9f);

    // Changed between two drops: a dead floor (averaged with the ball's 1 it gives 0.5).
    floor->setBounciness(0.0f);
    // The ball is still in motion from the first drop, so height and speed are both put back.
    ball->transform()->setPosition({0, 1.035f, 0});
    ball->GetComponent<Rigidbody>()->setVelocity(Vector3::zero());
    // Rebound height goes with the square of the bounce: 0.5 * 0.5 * 1 m = 0.25 m, plus the 0.035
    // radius, about 0.285.
    const float half = ReboundApex(ball);
    EXPECT_GT(half, 0.15f);
    EXPECT_LT(half, 0.4f);
}

TEST_F(SurfaceTest, SlidingStopsWithinTheFrictionDistance) {
    GameObject* ground = StaticBox("Ground", {0, -0.5f, 0}, {40, 1, 10});
    auto floor = ground->GetComponent<BoxCollider>()->material();
    GameObject* block = StaticBox("Block", {0, 0.25f, 0}, {0.5f, 0.5f, 0.5f});
    // Adding a body makes the box movable; the ground box has none.
    auto* rb = block->AddComponent<Rigidbody>();
    rb->setAngularDrag(0.0f);
    auto own = block->GetComponent<BoxCollider>()->material();
    struct Case {
        float friction;  // both materials
        float expected;  // m slid from 3 m/s: v^2 / (2 mu g)
    };
    // The two distances come to about 2.29 m and 0.92 m.
    const Case cases[] = {{0.2f, 9.0f / (2.0f * 0.2f * 9.81f)},
                          {0.5f, 9.0f / (2.0f * 0.5f * 9.81f)}};
    for (const Case& c : cases) {
        // With the same value on both sides the average is that value, so the formula can use it
        // directly.
        floor->setDynamicFriction(c.friction);
        own->setDynamicFriction(c.friction);
        // The block is reused, so the place and turn left by the previous case are cleared first.
        block->transform()->setPosition({-10, 0.25f, 0});
        block->transform()->setRotation(Quaternion::identity());
        rb->setVelocity({3, 0, 0});
        Physics::Simulate(360);
        EXPECT_NEAR(block->transform()->position().x + 10.0f, c.expected, 0.05f * c.expected)
            << c.friction;
    }
}

}  // namespace
