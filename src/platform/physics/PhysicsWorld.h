#pragma once

// The Bullet simulation behind the physics components; the components and Physics call it,
// game code does not. It registers itself with the engine the first time it is used.

#include <memory>
#include <vector>

#include "platform/core/Vector3.h"
#include "platform/engine/Engine.h"
#include "platform/physics/RaycastHit.h"

class Collider;
class ConstantForce;
class Rigidbody;

class PhysicsWorld : public EngineSystem {
  public:
    // The world, made and registered with the engine on first use.
    static PhysicsWorld& Get();
    // The world when it exists and has not been torn down (at process exit), else null; for
    // destructors, which must not make it.
    static PhysicsWorld* Existing();

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // EngineSystem: fixed steps for the frame's scaled time; a reset drops every body.
    void Simulate(float scaledDeltaTime) override;
    void OnEngineReset() override;

    void StepFixed(int steps);
    void Sync();

    void AddCollider(Collider* collider);
    void RemoveCollider(const Collider* collider);
    void AddRigidbody(Rigidbody* body);
    void RemoveRigidbody(const Rigidbody* body);
    void AddConstantForce(ConstantForce* force);
    void RemoveConstantForce(const ConstantForce* force);

    Rigidbody* AttachedRigidbody(const Collider* collider) const;

    // Rigidbody values that the body must take again (mass, drag, gravity, detection mode).
    void RigidbodyChanged(const Rigidbody* body);
    // A change that needs the body rebuilt (kinematic switch).
    void RigidbodyRebuild(const Rigidbody* body);
    // Velocities and sleep of a body in the simulation; false when it is not in it (yet).
    bool GetVelocities(const Rigidbody* body, Vector3& linear, Vector3& angular) const;
    bool SetVelocities(const Rigidbody* body, const Vector3& linear, const Vector3& angular);
    // Turns a body by an angular impulse (N m s) through its inertia tensor; a body not yet in
    // the simulation is brought in first (outside a step). False when it cannot be.
    bool AddAngularImpulse(const Rigidbody* body, const Vector3& impulse);
    bool Wake(const Rigidbody* body);
    bool PutToSleep(const Rigidbody* body);
    bool Sleeping(const Rigidbody* body, bool& sleeping) const;

    Vector3 gravity() const;
    void setGravity(const Vector3& g);
    float bounceThreshold() const;
    void setBounceThreshold(float v);
    bool queriesHitTriggers() const;
    void setQueriesHitTriggers(bool on);

    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                       float maxDistance);

    // The Bullet side, declared in PhysicsWorld_Impl.h for the files of this class only.
    struct Impl;

  private:
    std::unique_ptr<Impl> impl_;
};
