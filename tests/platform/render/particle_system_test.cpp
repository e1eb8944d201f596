/*
 * Follows bursts of particles through emission, motion, fading and death by stepping the engine
 * with chosen frame lengths. A burst is configured after AddComponent and before the first
 * Engine::Step, since that step starts the object and emits the particles. The same step already
 * ages and moves them by its own length, so tests that need the initial state use a step of zero.
 */
#include "platform/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/RenderRegistry.h"

namespace {

class ParticleSystemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        // A fixed seed makes the random speeds and directions the same on each run.
        Random::InitState(7);
    }
    // The object has not started when this returns, so callers can still change cone, speed,
    // gravity or colours before the particles are born.
    static ParticleSystem* Burst(int count, float lifetime) {
        auto* ps = GameObject::Create("Burst")->AddComponent<ParticleSystem>();
        ps->burstCount = count;
        ps->lifetime = lifetime;
        return ps;
    }
};

TEST_F(ParticleSystemTest, ABurstLivesItsLifetimeAndEmpties) {
    ParticleSystem* ps = Burst(12, 1.0f);
    EXPECT_EQ(ps->particleCount(), 0);  // the burst comes when the object starts
    for (int frame = 1; frame <= 4; ++frame) {
        Engine::Step(0.25f);
        ASSERT_EQ(ps->particleCount(), 12) << frame;
    }
    // Four frames of 0.25 s give an age of exactly 1, because the frame that emits also counts.
    // Only an age beyond the lifetime removes a particle.
    EXPECT_FLOAT_EQ(ps->particles().front().age, 1.0f);  // at its lifetime: still alive
    Engine::Step(0.25f);
    EXPECT_EQ(ps->particleCount(), 0);
    // The registry lists the component itself, so an empty system is still included.
    EXPECT_EQ(RenderRegistry::ParticleSystems().size(), 1u);
}

TEST_F(ParticleSystemTest, SpeedsAndDirectionsStayInsideTheConeAboutTheObjectsUp) {
    ParticleSystem* ps = Burst(200, 5.0f);
    ps->coneAngle = 30.0f;
    ps->minSpeed = 2.0f;
    ps->maxSpeed = 3.0f;
    // Up turned to +x.
    ps->transform()->setLocalEulerAngles({0.0f, 0.0f, -90.0f});
    ps->transform()->setLocalPosition({1.0f, 2.0f, 3.0f});
    ps->gravity = 0.0f;
    // A step of zero length emits without moving, so the particles still sit at the emitter with
    // their starting velocities.
    Engine::Step(0.0f);
    ASSERT_EQ(ps->particleCount(), 200);
    float widest = 0.0f;
    for (const ParticleSystem::Particle& p : ps->particles()) {
        EXPECT_EQ(p.position, (Vector3{1.0f, 2.0f, 3.0f}));
        const float speed = p.velocity.magnitude();
        EXPECT_GE(speed, 2.0f - 1e-4f);
        EXPECT_LE(speed, 3.0f + 1e-4f);
        // The cone's axis is the object's up, which the turn of -90 degrees about z has taken to
        // +x.
        const float angle = Vector3::Angle(p.velocity, Vector3::right());
        EXPECT_LE(angle, 30.0f + 1e-2f);
        widest = std::max(widest, angle);
    }
    EXPECT_GT(widest, 20.0f);  // the cone is used, not only its axis
}

TEST_F(ParticleSystemTest, GravityBendsThePathsIntoTheParabola) {
    ParticleSystem* ps = Burst(3, 10.0f);
    ps->coneAngle = 0.0f;
    ps->minSpeed = ps->maxSpeed = 4.0f;
    ps->gravity = 10.0f;
    ps->transform()->setLocalEulerAngles({0.0f, 0.0f, -90.0f});
    Engine::Step(0.0f);
    // Uneven frames land on the closed form x = v t, y = -g t^2 / 2.
    float t = 0.0f;
    // The steps add up to 0.7 s, where x = 2.8, y = -2.45 and the vertical speed is -7. Adding
    // only speed times step would drift from this: a first step of 0.1 s would give y = -0.1 or 0
    // instead of -0.05.
    for (const float step : {0.1f, 0.3f, 0.05f, 0.25f}) {
        Engine::Step(step);
        t += step;
        for (const ParticleSystem::Particle& p : ps->particles()) {
            EXPECT_NEAR(p.position.x, 4.0f * t, 1e-4f);
            EXPECT_NEAR(p.position.y, -5.0f * t * t, 1e-4f);
            EXPECT_NEAR(p.velocity.y, -10.0f * t, 1e-4f);
        }
    }
    ps->gravity = 0.0f;  // without gravity the path is straight
    // The velocity already has a downward part here, and it must be kept as it is, not reset.
    const Vector3 v = ps->particles().front().velocity;
    Engine::Step(0.25f);
    EXPECT_EQ(ps->particles().front().velocity, v);
}

TEST_F(ParticleSystemTest, TheColourFadesOverEachParticlesLife) {
    ParticleSystem* ps = Burst(1, 2.0f);
    ps->startColor = {1.0f, 0.5f, 0.0f, 1.0f};
    ps->endColor = {1.0f, 0.5f, 0.0f, 0.0f};
    Engine::Step(0.0f);
    EXPECT_FLOAT_EQ(ps->ColorOf(ps->particles().front()).a, 1.0f);
    // Frames of at most the 1/3 s cap of the frame clock.
    Engine::Step(0.25f);
    Engine::Step(0.25f);
    // An age of 0.5 s is a quarter of the 2 s lifetime, so alpha has gone from 1 to 0.75.
    EXPECT_FLOAT_EQ(ps->ColorOf(ps->particles().front()).a, 0.75f);
    for (int i = 0; i < 6; ++i) {
        Engine::Step(0.25f);
    }
    // Six more frames bring the age to 2 s exactly, where the particle is still alive and has
    // fully reached the end colour.
    EXPECT_FLOAT_EQ(ps->ColorOf(ps->particles().front()).a, 0.0f);
    EXPECT_FLOAT_EQ(ps->ColorOf(ps->particles().front()).g, 0.5f);
}

TEST_F(ParticleSystemTest, AnInactiveBurstIsNeitherSteppedNorDrawn) {
    ParticleSystem* ps = Burst(5, 1.0f);
    Engine::Step(0.25f);
    ps->gameObject()->SetActive(false);
    Engine::Step(0.25f);
    // The age stays at the 0.25 s of the first frame, so the particles are frozen while inactive,
    // not removed.
    EXPECT_FLOAT_EQ(ps->particles().front().age, 0.25f);
    EXPECT_TRUE(RenderRegistry::ParticleSystems().empty());
}

}  // namespace
