#include "platform/physics/PhysicsWorld_Impl.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "platform/core/Quaternion.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/ConstantForce.h"

using physics_world::kMaxSubSteps;
using physics_world::ToBt;

namespace {

btTransform Between(const btTransform& from, const btTransform& to, btScalar t) {
    return btTransform(from.getRotation().slerp(to.getRotation(), t),
                       from.getOrigin().lerp(to.getOrigin(), t));
}

}  // namespace

void PhysicsWorld::Impl::DynamicsWorld::predictUnconstraintMotion(btScalar timeStep) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (!body->isStaticOrKinematicObject() && body->isActive()) {
            body->applyDamping(timeStep);
            body->predictIntegratedTransform(timeStep, body->getInterpolationWorldTransform());
        }
    }
}

// The frame's scaled time is stepped in whole fixed steps, all of it: only the part of a
// step that is left over waits for the next frame, so no frame carries a backlog of steps.
void PhysicsWorld::Simulate(float scaledDeltaTime) {
    Impl& w = *impl_;
    if (w.Refuse("simulate")) {
        return;
    }
    w.syncDue = true;
    w.accumulator += static_cast<double>(std::max(scaledDeltaTime, 0.0f));
    // A hair of slack so that two frames of 1/120 s summed in float still make two steps.
    constexpr double kStep = Time::fixedDeltaTime;
    constexpr double kSlack = 1e-7;
    while (w.accumulator + kSlack >= kStep) {
        w.accumulator -= kStep;
        w.Step();
    }
    if (w.accumulator < 0.0) {
        w.accumulator = 0.0;
    }
}

void PhysicsWorld::StepFixed(int steps) {
    if (impl_->Refuse("simulate")) {
        return;
    }
    impl_->syncDue = true;
    for (int i = 0; i < steps; ++i) {
        impl_->Step();
    }
}

// The forces of this fixed step: what code added since the last one and the constant forces.
// Torques asked as angular accelerations go through the inertia tensor, and angular impulses
// held for a body that was not yet in the simulation are taken now.
void PhysicsWorld::Impl::GatherForces() {
    for (std::size_t i = 0; i < rigidCount; ++i) {
        BodyRec* b = bodyList[i];
        Rigidbody* rb = b->rigidbody;
        b->stepForce = rb->pendingForce_;
        b->stepTorque = rb->pendingTorque_;
        const bool live = b->isDynamic() && b->inWorld;
        if (live && rb->pendingAngularAcceleration_ != Vector3::zero()) {
            b->stepTorque += physics_world::FromBt(WorldInertia(*b->body) *
                                                   ToBt(rb->pendingAngularAcceleration_));
        }
        if (live && rb->pendingAngularImpulse_ != Vector3::zero()) {
            AddAngularImpulse(*b, ToBt(rb->pendingAngularImpulse_));
        }
        rb->pendingForce_ = Vector3::zero();
        rb->pendingTorque_ = Vector3::zero();
        rb->pendingAngularAcceleration_ = Vector3::zero();
        rb->pendingAngularImpulse_ = Vector3::zero();
    }
    for (auto& [id, cf] : constantForces) {
        auto* rb = cf->GetComponent<Rigidbody>();
        if (rb == nullptr || !cf->isActiveAndEnabled()) {
            continue;
        }
        if (BodyRec* b = BodyOf(rb)) {
            const Quaternion q = rb->transform()->rotation();
            b->stepForce += cf->force() + q * cf->relativeForce();
            b->stepTorque += cf->torque() + q * cf->relativeTorque();
        }
    }
}

// Bullet forgets forces after each of its steps, so every sub-step gets them again.
void PhysicsWorld::Impl::PushForces() {
    for (std::size_t i = 0; i < rigidCount; ++i) {
        BodyRec* b = bodyList[i];
        if (!b->isDynamic() || !b->inWorld) {
            continue;
        }
        if (b->stepForce != Vector3::zero() || b->stepTorque != Vector3::zero()) {
            b->body->applyCentralForce(ToBt(b->stepForce));
            b->body->applyTorque(ToBt(b->stepTorque));
            Wake(*b);
        }
    }
}

int PhysicsWorld::Impl::SubSteps() const {
    float most = 0.0f;
    for (std::size_t i = 0; i < rigidCount; ++i) {
        BodyRec* b = bodyList[i];
        if (b->continuousStep > 0.0f && b->isDynamic() && b->active()) {
            const float motion = b->body->getLinearVelocity().length() * Time::fixedDeltaTime;
            most = std::max(most, motion / b->continuousStep);
        }
    }
    return std::clamp(static_cast<int>(std::ceil(most)), 1, kMaxSubSteps);
}

// Bodies moved by code go their share of the way in each sub-step; Bullet takes their
// velocity from where each sub-step starts and ends.
void PhysicsWorld::Impl::MoveKinematic(int subStep, int subSteps) {
    const btScalar n = static_cast<btScalar>(subSteps);
    for (BodyRec* b : movers) {
        b->body->setInterpolationWorldTransform(
            Between(b->moveFrom, b->moveTo, static_cast<btScalar>(subStep) / n));
        b->body->setWorldTransform(
            Between(b->moveFrom, b->moveTo, static_cast<btScalar>(subStep + 1) / n));
    }
}

void PhysicsWorld::Impl::LimitSpin() {
    for (std::size_t i = 0; i < rigidCount; ++i) {
        BodyRec* b = bodyList[i];
        if (!b->isDynamic() || !b->active()) {
            continue;
        }
        const btVector3 w = b->body->getAngularVelocity();
        const btScalar limit = b->rigidbody->maxAngularVelocity();
        const btScalar len = w.length();
        if (len > limit) {
            b->body->setAngularVelocity(len > 0.0f ? w * (limit / len) : w);
        }
    }
}

void PhysicsWorld::Impl::Step() {
    stepping = true;
    const bool full = syncDue;
    if (full) {
        SyncAll();
        syncDue = false;
    }
    ListBodies();
    if (!full) {
        SyncFollowers();
    }
    GatherForces();
    for (std::size_t i = 0; i < rigidCount; ++i) {
        BodyRec* b = bodyList[i];
        if (b->inWorld) {
            b->stepStart = b->body->getWorldTransform();
        }
    }
    // With every body out of the simulation (static, resting, asleep, or moved by code but
    // not moved since) and no force to give, Bullet's step would change nothing.
    const bool idle =
        movers.empty() && std::none_of(bodyList.begin(), bodyList.end(), [](const BodyRec* b) {
            return b->active() || b->stepForce != Vector3::zero() ||
                   b->stepTorque != Vector3::zero();
        });
    const int subSteps = idle ? 0 : SubSteps();
    const btScalar h = Time::fixedDeltaTime / static_cast<btScalar>(std::max(subSteps, 1));
    std::map<PairKey, Touch> touches;
    for (int i = 0; i < subSteps; ++i) {
        MoveKinematic(i, subSteps);
        PushForces();
        world.stepSimulation(h, 0, h);
        LimitSpin();
        // A contact made and ended inside one fixed step still counts.
        CollectTouches(touches);
    }
    for (BodyRec* b : movers) {
        b->moving = false;
        b->movedThisStep = true;
    }
    movers.clear();
    for (std::size_t i = 0; i < rigidCount; ++i) {
        BodyRec* b = bodyList[i];
        WriteBack(*b);
    }
    Settle();
    SendContacts(std::move(touches));
    stepping = false;
}
