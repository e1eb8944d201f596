#pragma once

#include <vector>

#include "platform/core/Mathf.h"
#include "platform/core/Vector3.h"
#include "platform/physics/RaycastHit.h"

// The simulation's global settings and queries. The engine runs the simulation in fixed
// steps of Time::fixedDeltaTime (1/120 s) of scaled time, once the frame's components have
// started and before Update; after each step the contact callbacks of that step are sent:
// OnCollisionEnter once when two colliders touch (or the solver pushes them apart),
// OnCollisionStay every step while they stay within 2 mm of each other and one of their
// bodies moves (bodies lying still together send none until one moves again), and
// OnCollisionExit once they are further apart. Inside those callbacks the world is in its
// step: ray casts, Simulate and SyncTransforms are refused there (and logged).
class Physics {
  public:
    static constexpr Vector3 kDefaultGravity = {0.0f, -9.81f, 0.0f};
    static constexpr float kDefaultBounceThreshold = 2.0f;
    // Longest ray a query casts (m); longer or infinite distances are cut to it.
    static constexpr float kMaxRayDistance = 100000.0f;

    static Vector3 gravity();
    static void setGravity(const Vector3& g);
    // Contacts closing slower than this (m/s) do not bounce.
    static float bounceThreshold();
    static void setBounceThreshold(float metresPerSecond);
    // Whether ray queries report trigger colliders (on by default).
    static bool queriesHitTriggers();
    static void setQueriesHitTriggers(bool on);

    // Every collider the ray from `origin` along `direction` meets within `maxDistance`, one
    // hit per collider (its nearest), nearest first; equal distances keep the order the
    // colliders were made in. Empty for a zero direction or a distance that is not positive.
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = Mathf::Infinity);
    // The nearest of those hits; false (and `hit` untouched) when there is none.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity);
    static bool Raycast(const Vector3& origin, const Vector3& direction,
                        float maxDistance = Mathf::Infinity);

    // Runs `fixedSteps` fixed steps at once, with their contact callbacks, outside the frame
    // loop: the same step the engine runs, for tests and tools that need simulated time
    // without frames.
    static void Simulate(int fixedSteps = 1);
    // Brings the simulation up to date with transforms and colliders changed by code (every
    // step and query does this first).
    static void SyncTransforms();
};
