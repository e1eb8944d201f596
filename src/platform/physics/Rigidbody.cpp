/*
 * Keeps a body's settings and passes changes on to the PhysicsWorld when there is one. The
 * velocity and sleep fields are fallbacks: the getters start from them and let the world put its
 * own values in their place. Forces and angular accelerations pile up in the pending fields until
 * GatherForces takes and clears them at the next fixed step. Linear impulses and velocity changes
 * skip that wait and go through the velocity setters at once.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/PhysicsWorld.h"

namespace {
// Setters call this only when a value really changes, so code that writes the same values
// every frame costs nothing and disturbs no contact.
void Changed(const Rigidbody* body) {
    if (PhysicsWorld* world = PhysicsWorld::Existing()) {
        world->RigidbodyChanged(body);
    }
}
}  // namespace

// The world's records point back at the body, so they have to go before it does.
Rigidbody::~Rigidbody() {
    if (PhysicsWorld* world = PhysicsWorld::Existing()) {
        world->RemoveRigidbody(this);
    }
}

void Rigidbody::setMass(float kg) {
    // The floor keeps the division by mass_ in AddForce finite.
    const float m = std::max(kg, 1e-7f);
    if (m != mass_) {
        mass_ = m;
        Changed(this);
    }
}

void Rigidbody::setDrag(float drag) {
    const float d = std::max(drag, 0.0f);
    if (d != drag_) {
        drag_ = d;
        Changed(this);
    }
}

void Rigidbody::setAngularDrag(float drag) {
    const float d = std::max(drag, 0.0f);
    if (d != angularDrag_) {
        angularDrag_ = d;
        Changed(this);
    }
}

void Rigidbody::setUseGravity(bool on) {
    if (on != useGravity_) {
        useGravity_ = on;
        Changed(this);
    }
}

void Rigidbody::setIsKinematic(bool on) {
    if (on == isKinematic_) {
        return;
    }
    // The flag is stored before the world is told, so the rebuild can read the new kind. Clearing
    // the velocities keeps an old motion from coming back when the body turns dynamic again.
    isKinematic_ = on;
    if (on) {
        velocity_ = Vector3::zero();
        angularVelocity_ = Vector3::zero();
    }
    if (PhysicsWorld* world = PhysicsWorld::Existing()) {
        world->RigidbodyRebuild(this);
    }
}

void Rigidbody::setFreezeRotation(bool on) {
    if (on != freezeRotation_) {
        freezeRotation_ = on;
        Changed(this);
    }
}

void Rigidbody::setMaxAngularVelocity(float radPerSecond) {
    // Needs no call to the world: LimitSpin reads the limit after each sub-step.
    maxAngularVelocity_ = std::max(radPerSecond, 0.0f);
}

void Rigidbody::setSleepThreshold(float joulesPerKg) {
    const float t = std::max(joulesPerKg, 0.0f);
    if (t != sleepThreshold_) {
        sleepThreshold_ = t;
        Changed(this);
    }
}

void Rigidbody::setCollisionDetectionMode(CollisionDetectionMode mode) {
    if (mode != detection_) {
        detection_ = mode;
        Changed(this);
    }
}

Vector3 Rigidbody::velocity() const {
    Vector3 linear = velocity_;
    Vector3 angular = angularVelocity_;
    if (PhysicsWorld* world = PhysicsWorld::Existing()) {
        // The call fills both velocities; the angular one is not needed here.
        world->GetVelocities(this, linear, angular);
    }
    return isKinematic_ ? Vector3::zero() : linear;
}

Vector3 Rigidbody::angularVelocity() const {
    Vector3 linear = velocity_;
    Vector3 angular = angularVelocity_;
    if (PhysicsWorld* world = PhysicsWorld::Existing()) {
        world->GetVelocities(this, linear, angular);
    }
    return isKinematic_ ? Vector3::zero() : angular;
}

// The field is set first, so the value is kept even without a world. Setting zero stops the body
// but leaves its sleep flag as it was.
void Rigidbody::setVelocity(const Vector3& v) {
    if (isKinematic_) {
        return;
    }
    velocity_ = v;
    if (v != Vector3::zero()) {
        asleep_ = false;
    }
    if (PhysicsWorld* world = PhysicsWorld::Existing()) {
        // The world takes both velocities together, so the angular one is read back through its
        // getter; the bare field may be older than the simulation's value.
        world->SetVelocities(this, v, angularVelocity());
    }
}

void Rigidbody::setAngularVelocity(const Vector3& w) {
    if (isKinematic_) {
        return;
    }
    angularVelocity_ = w;
    if (w != Vector3::zero()) {
        asleep_ = false;
    }
    if (PhysicsWorld* world = PhysicsWorld::Existing()) {
        world->SetVelocities(this, velocity(), w);
    }
}

Vector3 Rigidbody::position() const {
    return transform()->position();
}

Quaternion Rigidbody::rotation() const {
    return transform()->rotation();
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (isKinematic_) {
        return;
    }
    switch (mode) {
        case ForceMode::Force:
            pendingForce_ += force;
            break;
        case ForceMode::Acceleration:
            // Stored as a force, so the mass at the time of the call counts: 3 m/s^2 on 2 kg adds
            // 6 N.
            pendingForce_ += force * mass_;
            break;
        case ForceMode::Impulse:
            // An impulse of 10 N s on 2 kg adds 5 m/s right away. Starting from velocity() lets
            // several impulses between two steps add up.
            setVelocity(velocity() + force / mass_);
            break;
        case ForceMode::VelocityChange:
            setVelocity(velocity() + force);
            break;
    }
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    // Turned to world axes once, at the call; a body that rotates before the next step does not
    // take the force round with it.
    AddForce(rotation() * force, mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (isKinematic_) {
        return;
    }
    switch (mode) {
        case ForceMode::Force:
            pendingTorque_ += torque;
            break;
        case ForceMode::Acceleration:
            // Kept apart from the torques because turning it into one needs the inertia tensor,
            // which GatherForces applies.
            pendingAngularAcceleration_ += torque;
            break;
        case ForceMode::Impulse: {
            PhysicsWorld& world = PhysicsWorld::Get();
            // When the world does not take the impulse, it is held for GatherForces, and the sleep
            // flag is cleared so that it does not outlast the push.
            if (!world.AddAngularImpulse(this, torque)) {
                pendingAngularImpulse_ += torque;
                asleep_ = false;
            }
            break;
        }
        case ForceMode::VelocityChange:
            // Added straight to the spin, so neither mass nor inertia plays a part.
            setAngularVelocity(angularVelocity() + torque);
            break;
    }
}

void Rigidbody::WakeUp() {
    // Clearing the flag as well covers a body the world does not hold yet.
    asleep_ = false;
    if (PhysicsWorld* world = PhysicsWorld::Existing()) {
        world->Wake(this);
    }
}

void Rigidbody::Sleep() {
    velocity_ = Vector3::zero();
    angularVelocity_ = Vector3::zero();
    asleep_ = true;
    if (PhysicsWorld* world = PhysicsWorld::Existing()) {
        world->PutToSleep(this);
    }
}

bool Rigidbody::IsSleeping() const {
    // The flag is only the starting answer, which the world may replace.
    bool sleeping = asleep_;
    if (PhysicsWorld* world = PhysicsWorld::Existing()) {
        world->Sleeping(this, sleeping);
    }
    return sleeping;
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Get().AddRigidbody(this);
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Existing()) {
        world->RemoveRigidbody(this);
    }
    // Back in the simulation later, the body starts at rest.
    velocity_ = Vector3::zero();
    angularVelocity_ = Vector3::zero();
    // Forces gathered before the body was disabled are dropped too; otherwise they would push it
    // in its first step back.
    pendingForce_ = Vector3::zero();
    pendingTorque_ = Vector3::zero();
    pendingAngularAcceleration_ = Vector3::zero();
    pendingAngularImpulse_ = Vector3::zero();
    asleep_ = false;
}
