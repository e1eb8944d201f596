/*
 * Simulates particles held in one vector. Emit appends them in world space, so they do not follow
 * the object afterwards; Step moves, ages and removes them; ColorOf derives a colour from age and
 * changes nothing. Start and Update only feed these with the burst count and the frame time.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

void ParticleSystem::Start() {
    Emit(burstCount);
}

void ParticleSystem::Update() {
    Step(Time::deltaTime());
}

void ParticleSystem::Emit(int count) {
    const Transform* t = transform();
    if (count < 1 || t == nullptr) {
        return;
    }
    const Vector3 origin = t->position();
    const Quaternion turn = t->rotation();
    // Directions uniform over the cone's cap: cos of the angle from the axis uniform in
    // cos(cone)..1, the turn about the axis uniform.
    const float lowestCos = std::cos(std::clamp(coneAngle, 0.0f, 180.0f) * Mathf::Deg2Rad);
    particles_.reserve(particles_.size() + static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float cosA = Random::Range(lowestCos, 1.0f);
        const float sinA = std::sqrt(std::max(0.0f, 1.0f - cosA * cosA));
        const float around = Random::Range(0.0f, 360.0f) * Mathf::Deg2Rad;
        const Vector3 local{sinA * std::cos(around), cosA, sinA * std::sin(around)};
        const float speed = Random::Range(minSpeed, maxSpeed);
        particles_.push_back({origin, (turn * local) * speed, 0.0f});
    }
}

void ParticleSystem::Step(float seconds) {
    // Written as a negated test so that NaN is turned away along with zero and negative steps.
    if (!(seconds > 0.0f)) {
        return;
    }
    // Exact under constant gravity: the path is the parabola whatever the frame times.
    const Vector3 fall{0.0f, -gravity * seconds, 0.0f};
    for (Particle& p : particles_) {
        // Uses the mean velocity of the step, so it must run before the velocity changes: from
        // rest with gravity 10, a 1 s step falls 5 m and ends at 10 m/s.
        p.position += (p.velocity + fall * 0.5f) * seconds;
        p.velocity += fall;
        p.age += seconds;
    }
    std::erase_if(particles_, [&](const Particle& p) { return p.age > lifetime; });
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    // A lifetime of zero or less gives the end colour instead of dividing by zero.
    const float t = lifetime > 0.0f ? std::clamp(p.age / lifetime, 0.0f, 1.0f) : 1.0f;
    return Color::Lerp(startColor, endColor, t);
}
