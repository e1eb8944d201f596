#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector3.h"
#include "platform/render/Renderer.h"

// A burst of small particles: when its object starts it emits `burstCount` of them at the
// object's position, each with a speed drawn from minSpeed..maxSpeed in a direction inside a
// cone of `coneAngle` degrees about the object's up axis. Every frame (the scaled frame time)
// each particle falls with `gravity`, moves, ages and is dropped past `lifetime`; its colour
// blends from startColor to endColor over its life. Headless the live particles are held for
// reading; the window's scene renderer draws each as a square of `size` facing the camera.
class ParticleSystem : public Renderer {
  public:
    struct Particle {
        Vector3 position = Vector3::zero();  // world space, m
        Vector3 velocity = Vector3::zero();  // m/s
        float age = 0.0f;                    // s since it was emitted
    };

    int burstCount = 20;                        // particles emitted at start
    float lifetime = 1.0f;                      // s a particle lives
    float minSpeed = 1.0f;                      // m/s
    float maxSpeed = 2.0f;                      // m/s
    float coneAngle = 30.0f;                    // degrees from the up axis, 0..180
    float gravity = 9.81f;                      // m/s^2 downwards (world -y)
    float size = 0.1f;                          // m, the side of a square
    Color startColor = Color::white();          // at emission
    Color endColor = {1.0f, 1.0f, 1.0f, 0.0f};  // at the end of its life

    void Start() override;
    void Update() override;

    // Emits `count` particles now from the object's position (a count below 1 emits none).
    void Emit(int count);
    // Moves every particle on by `seconds` and drops those past their lifetime.
    void Step(float seconds);

    const std::vector<Particle>& particles() const { return particles_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // A particle's colour at its age.
    Color ColorOf(const Particle& p) const;

  private:
    std::vector<Particle> particles_;
};
