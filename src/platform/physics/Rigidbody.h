#pragma once

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"
#include "platform/physics/CollisionDetectionMode.h"
#include "platform/physics/ForceMode.h"

// A body the simulation moves: the colliders on its object and below it (those without a body
// of their own) give its shape. Every fixed step of 1/120 s it takes gravity, its forces and
// its contacts, then writes its pose to the Transform; setting the Transform's position or
// rotation from code moves the body there at the next step, keeping its velocity. A kinematic
// body moved through its Transform goes there over the next step, pushing what it meets with
// the velocity of that move.
//
// Drag: each step the velocity is multiplied by max(0, 1 - drag * dt) (angular velocity by
// the same with angularDrag), so drag is a rate per second. The angular speed never exceeds
// maxAngularVelocity. A body whose motion stays below its sleep threshold for 2 s sleeps
// until something touches it or code wakes it. A body that stood still for a whole step
// costs the steps nothing until something touches, pushes or moves it (or its ground moves
// or goes), though it counts as awake until its 2 s have passed.
//
// While its object is inactive the body is out of the simulation; it comes back at rest.
class Rigidbody : public Component {
  public:
    ~Rigidbody() override;

    float mass() const { return mass_; }  // kg; at least 1e-7
    void setMass(float kg);
    float drag() const { return drag_; }  // 1/s; at least 0
    void setDrag(float drag);
    float angularDrag() const { return angularDrag_; }  // 1/s; at least 0
    void setAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool on);
    // A kinematic body is moved only by code (through its Transform); it pushes dynamic bodies
    // but nothing pushes it. Switching to kinematic drops the velocity.
    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool on);
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool on);
    float maxAngularVelocity() const { return maxAngularVelocity_; }  // rad/s; at least 0
    void setMaxAngularVelocity(float radPerSecond);
    // Kinetic energy per kilogram (J/kg) below which the body may fall asleep.
    float sleepThreshold() const { return sleepThreshold_; }
    void setSleepThreshold(float joulesPerKg);
    CollisionDetectionMode collisionDetectionMode() const { return detection_; }
    void setCollisionDetectionMode(CollisionDetectionMode mode);

    // World velocity, m/s, and angular velocity, rad/s. Setting a non-zero value wakes the
    // body. A kinematic body reads as still.
    Vector3 velocity() const;
    void setVelocity(const Vector3& v);
    Vector3 angularVelocity() const;
    void setAngularVelocity(const Vector3& w);

    // The body's pose: its object's world position and rotation.
    Vector3 position() const;
    Quaternion rotation() const;

    // Forces and torques in world axes (see ForceMode); torques turn the body through its
    // inertia tensor. Ignored on a kinematic body.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);

    void WakeUp();
    // Puts the body to sleep at once, at rest.
    void Sleep();
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool freezeRotation_ = false;
    float maxAngularVelocity_ = 7.0f;
    float sleepThreshold_ = 0.005f;
    CollisionDetectionMode detection_ = CollisionDetectionMode::Discrete;
    // Velocities while the body is not (yet) in the simulation.
    Vector3 velocity_ = Vector3::zero();
    Vector3 angularVelocity_ = Vector3::zero();
    // Forces and torques (N, N m) and angular accelerations (rad/s^2) gathered for the next
    // fixed step.
    Vector3 pendingForce_ = Vector3::zero();
    Vector3 pendingTorque_ = Vector3::zero();
    Vector3 pendingAngularAcceleration_ = Vector3::zero();
    // Angular impulses (N m s) for a body that could not join the simulation yet (asked
    // during a step), taken when it does.
    Vector3 pendingAngularImpulse_ = Vector3::zero();
    bool asleep_ = false;  // Sleep() asked before the body was in the simulation
};
