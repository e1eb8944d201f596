/*
 * Owns the single Bullet world's lifetime and settings, and takes registrations and requests from
 * the physics components. Adding or removing a collider or Rigidbody mostly changes records and
 * sets dirty flags; Impl::SyncAll later turns those into Bullet bodies, shapes and poses. Velocity
 * and sleep calls act directly on a body already in the simulation, and return false for one that
 * is not. A sync requested during a step is refused, because contact callbacks run while Bullet is
 * using the world.
 */
#include "platform/physics/PhysicsWorld.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Time.h"
#include "platform/os/PlatformLog.h"
#include "platform/physics/ConstantForce.h"
#include "platform/physics/PhysicsWorld_Impl.h"

using physics_world::FromBt;
using physics_world::ToBt;

namespace {

// Set by the constructor and cleared by the destructor, so Existing() can answer without
// constructing the world.
PhysicsWorld* g_instance = nullptr;

}  // namespace

PhysicsWorld::Impl::Impl() {
    world.setGravity(ToBt(gravity));
    world.getSolverInfo().m_restitutionVelocityThreshold = bounceThreshold;
    // Overlaps are always pushed apart by the split impulse, never by adding velocity, so a
    // resting or landing body gains no energy from being pushed out.
    world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0.0f;
    // Bodies out of the simulation keep their bounds; those moved by code update theirs.
    world.setForceUpdateAllAabbs(false);
    // Every body asks for it, so each contact point takes its colliders' materials.
    gContactAddedCallback = &Impl::ContactAdded;
}

// Bodies leave the Bullet world before their records are destroyed, since the world holds plain
// pointers to them.
PhysicsWorld::Impl::~Impl() {
    for (auto* map : {&rigidBodies, &ownBodies}) {
        for (auto& [id, b] : *map) {
            RemoveFromWorld(*b);
        }
    }
}

bool PhysicsWorld::Impl::Refuse(const char* what) const {
    if (!stepping) {
        return false;
    }
    PlatformLog::Write(std::string("Physics: ") + what +
                       " refused inside a contact callback (the world is in its step)");
    return true;
}

PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld world;
    // A static initialiser runs once, so repeated calls to Get() add the system to the engine a
    // single time, after the world is constructed.
    static const bool registered = [] {
        Engine::AddSystem(&world);
        return true;
    }();
    (void)registered;
    return world;
}

PhysicsWorld* PhysicsWorld::Existing() {
    return g_instance;
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {
    g_instance = this;
}

// Torn down only at process exit, when no frame runs any more (the engine's own state may be
// gone already, so the world does not unregister).
PhysicsWorld::~PhysicsWorld() {
    g_instance = nullptr;
}

void PhysicsWorld::OnEngineReset() {
    Impl& w = *impl_;
    // The ids are copied first because DropCollider erases from the map, which would invalidate
    // the iterator of a loop running over it.
    std::vector<std::int64_t> ids;
    for (auto& [id, rec] : w.colliders) {
        ids.push_back(id);
    }
    for (std::int64_t id : ids) {
        w.DropCollider(id);
    }
    // Dropping the colliders has already taken out their own bodies; the Rigidbody ones must leave
    // the Bullet world before clear() destroys them.
    for (auto& [id, b] : w.rigidBodies) {
        w.RemoveFromWorld(*b);
    }
    w.rigidBodies.clear();
    w.ownBodies.clear();
    w.bodyListDirty = true;
    w.rigidbodyObjects.clear();
    w.constantForces.clear();
    w.touching.clear();
    w.movers.clear();
    w.topologyDirty = false;
    w.syncDue = true;
    w.accumulator = 0.0;
    setGravity(Physics::kDefaultGravity);
    setBounceThreshold(Physics::kDefaultBounceThreshold);
    w.queriesHitTriggers = true;
}

void PhysicsWorld::Sync() {
    if (!impl_->Refuse("sync")) {
        impl_->SyncAll();
    }
}

// Only records the collider, ignoring one already registered. With topologyDirty set, the next
// SyncAll runs AssignOwners, which picks the body it belongs to.
void PhysicsWorld::AddCollider(Collider* collider) {
    Impl& w = *impl_;
    const std::int64_t id = collider->instanceId();
    if (w.colliders.contains(id)) {
        return;
    }
    auto rec = std::make_unique<Impl::ColliderRec>();
    rec->collider = collider;
    rec->id = id;
    rec->builtTrigger = collider->isTrigger();
    w.colliders[id] = std::move(rec);
    w.topologyDirty = true;
}

void PhysicsWorld::RemoveCollider(const Collider* collider) {
    impl_->DropCollider(collider->instanceId());
}

void PhysicsWorld::AddRigidbody(Rigidbody* body) {
    Impl& w = *impl_;
    const std::int64_t id = body->instanceId();
    if (w.rigidbodyObjects.contains(id)) {
        return;
    }
    w.rigidbodyObjects[id] = body;
    auto rec = std::make_unique<Impl::BodyRec>();
    rec->rigidbody = body;
    w.rigidBodies[id] = std::move(rec);
    w.bodyListDirty = true;
    w.topologyDirty = true;
}

// Bullet lets go of the shapes first, then each member's back pointer is cleared, and only then is
// the record erased, so no collider is left pointing at a destroyed body.
void PhysicsWorld::RemoveRigidbody(const Rigidbody* body) {
    Impl& w = *impl_;
    const std::int64_t id = body->instanceId();
    w.rigidbodyObjects.erase(id);
    auto it = w.rigidBodies.find(id);
    if (it == w.rigidBodies.end()) {
        return;
    }
    Impl::BodyRec* b = it->second.get();
    w.Detach(*b);
    for (Impl::ColliderRec* m : b->members) {
        m->body = nullptr;
    }
    // Triggers and mesh colliders have bodies of their own that follow this Rigidbody. They lose
    // the pointer to it here, and Detach marks them for rebuilding, after which they are no longer
    // moved along by it.
    for (auto& [cid, own] : w.ownBodies) {
        if (own->rigidbody == body) {
            own->rigidbody = nullptr;
            w.Detach(*own);
        }
    }
    w.rigidBodies.erase(it);
    w.bodyListDirty = true;
    w.topologyDirty = true;
}

void PhysicsWorld::AddConstantForce(ConstantForce* force) {
    impl_->constantForces[force->instanceId()] = force;
}

void PhysicsWorld::RemoveConstantForce(const ConstantForce* force) {
    impl_->constantForces.erase(force->instanceId());
}

Rigidbody* PhysicsWorld::AttachedRigidbody(const Collider* collider) const {
    auto it = impl_->colliders.find(collider->instanceId());
    // The recorded owner counts only while the topology is clean; after a change not yet synced,
    // FindBody walks up the parents instead.
    if (it != impl_->colliders.end() && it->second->body != nullptr && !impl_->topologyDirty) {
        return it->second->body->rigidbody;
    }
    return impl_->FindBody(collider);
}

void PhysicsWorld::RigidbodyChanged(const Rigidbody* body) {
    if (Impl::BodyRec* b = impl_->BodyOf(body)) {
        b->propsDirty = true;
    }
}

// Unlike a property change, which is applied in place, a rebuild takes the body out of the world
// and puts it back at the next sync.
void PhysicsWorld::RigidbodyRebuild(const Rigidbody* body) {
    if (Impl::BodyRec* b = impl_->BodyOf(body)) {
        b->rebuild = true;
    }
}

bool PhysicsWorld::GetVelocities(const Rigidbody* body, Vector3& linear, Vector3& angular) const {
    const Impl::BodyRec* b = impl_->LiveBody(body);
    if (b == nullptr) {
        return false;
    }
    // A kinematic body's velocity is Bullet's own, from its last move; it reads as still.
    const bool moved = b->body->isKinematicObject();
    linear = moved ? Vector3::zero() : FromBt(b->body->getLinearVelocity());
    angular = moved ? Vector3::zero() : FromBt(b->body->getAngularVelocity());
    return true;
}

bool PhysicsWorld::SetVelocities(const Rigidbody* body, const Vector3& linear,
                                 const Vector3& angular) {
    Impl::BodyRec* b = impl_->LiveBody(body);
    if (b == nullptr) {
        return false;
    }
    if (!body->isKinematic()) {
        b->body->setLinearVelocity(ToBt(linear));
        b->body->setAngularVelocity(ToBt(angular));
        // Setting both velocities to zero does not wake a sleeping or resting body.
        if (linear != Vector3::zero() || angular != Vector3::zero()) {
            Impl::Wake(*b);
        }
    }
    return true;
}

bool PhysicsWorld::AddAngularImpulse(const Rigidbody* body, const Vector3& impulse) {
    Impl& w = *impl_;
    // A body just added may have no Bullet body yet, so a sync is tried before the second lookup.
    // During a step no sync runs and the call returns false.
    if (w.LiveBody(body) == nullptr && !w.stepping) {
        w.SyncAll();
    }
    Impl::BodyRec* b = w.LiveBody(body);
    if (b == nullptr) {
        return false;
    }
    if (!body->isKinematic()) {
        Impl::AddAngularImpulse(*b, ToBt(impulse));
    }
    return true;
}

bool PhysicsWorld::Wake(const Rigidbody* body) {
    Impl::BodyRec* b = impl_->LiveBody(body);
    if (b == nullptr) {
        return false;
    }
    if (body->isKinematic()) {
        return true;
    }
    // Bullet already holds a resting body as ISLAND_SLEEPING; Sleeping() reports it asleep only
    // once this time passes gDeactivationTime. Restarted at zero and growing by 1/120 s a step, it
    // takes about 240 steps to reach 2 s.
    if (b->resting) {
        // Still where it stood, it needs no step to stay there: only its sleep time starts
        // again.
        b->body->setDeactivationTime(0.0f);
    } else {
        b->body->activate(true);
    }
    return true;
}

bool PhysicsWorld::PutToSleep(const Rigidbody* body) {
    Impl::BodyRec* b = impl_->LiveBody(body);
    if (b == nullptr) {
        return false;
    }
    if (!body->isKinematic()) {
        // With resting cleared, Sleeping() answers true at once instead of waiting for the sleep
        // time to run out.
        b->resting = false;
        b->body->setLinearVelocity(btVector3(0, 0, 0));
        b->body->setAngularVelocity(btVector3(0, 0, 0));
        b->body->setActivationState(ISLAND_SLEEPING);
        // Inactive bodies do not get their bounds refreshed by the step, so they are brought to
        // the final pose now.
        impl_->world.updateSingleAabb(b->body.get());
    }
    return true;
}

bool PhysicsWorld::Sleeping(const Rigidbody* body, bool& sleeping) const {
    const Impl::BodyRec* b = impl_->LiveBody(body);
    if (b == nullptr) {
        return false;
    }
    // Settle also puts unmoved kinematic bodies into ISLAND_SLEEPING, so the kinematic check keeps
    // those from being reported as asleep.
    sleeping = !body->isKinematic() && Impl::Sleeping(*b);
    return true;
}

Vector3 PhysicsWorld::gravity() const {
    return impl_->gravity;
}

void PhysicsWorld::setGravity(const Vector3& g) {
    impl_->gravity = g;
    impl_->world.setGravity(ToBt(g));
    // Bodies carry their own gravity with the world's disabled, so each must take the new value
    // through ApplyProps, which also wakes resting ones. Colliders' own bodies are left out
    // because theirs is zero.
    for (auto& [id, b] : impl_->rigidBodies) {
        b->propsDirty = true;
    }
}

float PhysicsWorld::bounceThreshold() const {
    return impl_->bounceThreshold;
}

void PhysicsWorld::setBounceThreshold(float v) {
    // A negative threshold becomes zero: -1 is stored as 0, and the solver gets the same clamped
    // value.
    impl_->bounceThreshold = std::max(v, 0.0f);
    impl_->world.getSolverInfo().m_restitutionVelocityThreshold = impl_->bounceThreshold;
}

bool PhysicsWorld::queriesHitTriggers() const {
    return impl_->queriesHitTriggers;
}

void PhysicsWorld::setQueriesHitTriggers(bool on) {
    impl_->queriesHitTriggers = on;
}
