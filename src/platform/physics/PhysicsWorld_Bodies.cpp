#include "platform/physics/PhysicsWorld_Impl.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

using physics_world::FromBt;
using physics_world::kContinuousShare;
using physics_world::ToBt;

namespace {

// A body sleeps after 2 s below its linear and its angular sleep speed; the angular one
// (rad/s) is this many times the linear one (m/s), as in Bullet's own defaults' proportion
// for small bodies.
constexpr btScalar kSleepAngularPerLinear = 10.0f;

// A dynamic body that moved less than this over a whole step, and ends it slower than this,
// stands still: the same step again would leave it where it is.
constexpr btScalar kRestMotion = 1e-5f;        // m, and rad of turn
constexpr btScalar kRestSpeed = 1e-3f;         // m/s
constexpr btScalar kRestAngularSpeed = 1e-2f;  // rad/s

// Which kinds of body may meet in the broadphase. Collisions need a dynamic body on one side,
// trigger messages a trigger on one side and a Rigidbody on either, so static and kinematic
// bodies never test each other.
enum Group : int {
    kDynamic = 1,  // Bullet's default group, which ray queries use
    kStatic = 2,
    kKinematic = 4,
    kStaticTrigger = 8,
    kBodyTrigger = 16,  // a trigger moving with a Rigidbody
    kAll = kDynamic | kStatic | kKinematic | kStaticTrigger | kBodyTrigger,
};

// Bullet multiplies velocity by (1 - d)^dt each step; the components describe drag as the
// factor max(0, 1 - drag dt) per fixed step, which this d gives exactly at the fixed step.
btScalar DragToDamping(float drag) {
    const double keep = 1.0 - static_cast<double>(drag) * static_cast<double>(Time::fixedDeltaTime);
    if (keep <= 0.0) {
        return 1.0f;
    }
    return static_cast<btScalar>(1.0 -
                                 std::pow(keep, 1.0 / static_cast<double>(Time::fixedDeltaTime)));
}

// The angle (rad) between two rotations, for small ones.
btScalar Turn(const btQuaternion& a, const btQuaternion& b) {
    const btQuaternion d = a.inverse() * b;
    return 2.0f * btVector3(d.x(), d.y(), d.z()).length();
}

}  // namespace

physics_world::PoseStamp::Link physics_world::PoseStamp::Read(const Transform* t) {
    const Vector3 p = t->localPosition();
    const Quaternion q = t->localRotation();
    const Vector3 s = t->localScale();
    return {t, {p.x, p.y, p.z, q.x, q.y, q.z, q.w, s.x, s.y, s.z}};
}

bool physics_world::PoseStamp::Matches(const Transform* t) const {
    std::size_t i = 0;
    for (; t != nullptr; t = t->parent(), ++i) {
        if (i == links_.size()) {
            return false;
        }
        const Link now = Read(t);
        const Link& then = links_[i];
        if (then.transform != t || std::memcmp(then.local, now.local, sizeof(now.local)) != 0) {
            return false;
        }
    }
    return i == links_.size();
}

void physics_world::PoseStamp::Take(const Transform* t) {
    links_.clear();
    for (; t != nullptr; t = t->parent()) {
        links_.push_back(Read(t));
    }
}

void PhysicsWorld::Impl::RemoveFromWorld(BodyRec& b) {
    if (b.inWorld && b.body != nullptr) {
        WakeRestingNeighbours(b.body.get());
        world.removeRigidBody(b.body.get());
    }
    b.inWorld = false;
    b.moving = false;
    std::erase(movers, &b);
}

// Takes a body out and lets go of every shape it points to, before those shapes change.
void PhysicsWorld::Impl::Detach(BodyRec& b) {
    RemoveFromWorld(b);
    if (b.body != nullptr) {
        if (b.empty == nullptr) {
            b.empty = std::make_unique<btEmptyShape>();
        }
        b.body->setCollisionShape(b.empty.get());
    }
    b.compound.reset();
    b.children.clear();
    b.primary = nullptr;
    b.rebuild = true;
}

void PhysicsWorld::Impl::DropCollider(std::int64_t id) {
    auto it = colliders.find(id);
    if (it == colliders.end()) {
        return;
    }
    ColliderRec* rec = it->second.get();
    if (rec->body != nullptr) {
        Detach(*rec->body);
        std::erase(rec->body->members, rec);
    }
    if (auto own = ownBodies.find(id); own != ownBodies.end()) {
        RemoveFromWorld(*own->second);
        ownBodies.erase(own);
    }
    for (auto& [key, pair] : touching) {
        if (pair.recA == rec) {
            pair.recA = nullptr;
        }
        if (pair.recB == rec) {
            pair.recB = nullptr;
        }
    }
    colliders.erase(it);
    topologyDirty = true;
    bodyListDirty = true;
}

Rigidbody* PhysicsWorld::Impl::FindBody(const Collider* c) const {
    for (Transform* t = c->transform(); t != nullptr; t = t->parent()) {
        if (auto* rb = t->gameObject()->GetComponent<Rigidbody>()) {
            if (rigidbodyObjects.contains(rb->instanceId())) {
                return rb;
            }
        }
    }
    return nullptr;
}

// Puts every collider on the body it belongs to now; bodies whose members changed are
// rebuilt.
void PhysicsWorld::Impl::AssignOwners() {
    topologyDirty = false;
    bodyListDirty = true;
    std::map<BodyRec*, std::vector<ColliderRec*>> wanted;
    for (auto& [id, b] : rigidBodies) {
        wanted[b.get()];
    }
    for (auto& [id, rec] : colliders) {
        Collider* c = rec->collider;
        Rigidbody* rb = FindBody(c);
        const bool alone = rb == nullptr || c->isMeshCollider() || c->isTrigger();
        BodyRec* target = nullptr;
        if (alone) {
            auto& slot = ownBodies[id];
            if (slot == nullptr) {
                slot = std::make_unique<BodyRec>();
                slot->own = rec.get();
            }
            if (slot->rigidbody != rb) {
                slot->rigidbody = rb;
                Detach(*slot);
            }
            target = slot.get();
        } else {
            auto body = rigidBodies.find(rb->instanceId());
            if (body == rigidBodies.end()) {
                continue;  // FindBody only answers registered bodies
            }
            target = body->second.get();
            if (auto own = ownBodies.find(id); own != ownBodies.end()) {
                RemoveFromWorld(*own->second);
                ownBodies.erase(own);
            }
        }
        rec->body = target;
        wanted[target].push_back(rec.get());
    }
    for (auto& [body, members] : wanted) {
        if (body->members != members) {
            Detach(*body);
            body->members = members;
        }
    }
}

void PhysicsWorld::Impl::ApplyProps(BodyRec& b) {
    b.propsDirty = false;
    btRigidBody& body = *b.body;
    int flags = body.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    flags &= ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
               btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (b.own != nullptr && b.own->collider->isTrigger()) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    Rigidbody* rb = b.own == nullptr ? b.rigidbody : nullptr;
    if (rb == nullptr) {
        // A collider's own body: static, or moved along by the Rigidbody above it.
        flags |= b.followsBody() ? btCollisionObject::CF_KINEMATIC_OBJECT
                                 : btCollisionObject::CF_STATIC_OBJECT;
        body.setCollisionFlags(flags);
        body.setMassProps(0.0f, btVector3(0, 0, 0));
        body.setGravity(btVector3(0, 0, 0));
        return;
    }
    const bool kinematic = rb->isKinematic();
    if (kinematic) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    }
    body.setCollisionFlags(flags);
    btVector3 inertia(0, 0, 0);
    const btScalar mass = kinematic ? 0.0f : rb->mass();
    if (!kinematic) {
        if (b.members.empty() || body.getCollisionShape() == b.empty.get()) {
            // A body without a shape turns like a 1 m cube.
            inertia.setValue(mass / 6.0f, mass / 6.0f, mass / 6.0f);
        } else {
            body.getCollisionShape()->calculateLocalInertia(mass, inertia);
        }
    }
    body.setMassProps(mass, inertia);
    body.updateInertiaTensor();
    body.setDamping(DragToDamping(rb->drag()), DragToDamping(rb->angularDrag()));
    body.setGravity(rb->useGravity() && !kinematic ? ToBt(gravity) : btVector3(0, 0, 0));
    body.setAngularFactor(rb->freezeRotation() ? 0.0f : 1.0f);
    const btScalar linear = std::sqrt(2.0f * std::max(rb->sleepThreshold(), 0.0f));
    body.setSleepingThresholds(linear, linear * kSleepAngularPerLinear);
    b.continuousStep = 0.0f;
    const bool continuous = rb->collisionDetectionMode() != CollisionDetectionMode::Discrete;
    if (continuous && !kinematic) {
        btVector3 lo;
        btVector3 hi;
        btTransform identity;
        identity.setIdentity();
        body.getCollisionShape()->getAabb(identity, lo, hi);
        const btVector3 half = (hi - lo) * 0.5f;
        const btScalar smallest = std::max(std::min({half.x(), half.y(), half.z()}), 0.001f);
        b.continuousStep = smallest * kContinuousShare;
    }
    if (kinematic) {
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
    } else if (body.getActivationState() == DISABLE_DEACTIVATION) {
        body.forceActivationState(ACTIVE_TAG);  // kinematic until now
    } else if (b.resting) {
        // New values may move a body that stood still under the old ones.
        Wake(b);
    }
}

void PhysicsWorld::Impl::Rebuild(BodyRec& b) {
    Detach(b);
    b.rebuild = false;
    std::vector<ColliderRec*> usable;
    for (ColliderRec* m : b.members) {
        if (m->shape != nullptr) {
            usable.push_back(m);
        }
    }
    GameObject* go = b.object();
    btCollisionShape* shape = nullptr;
    b.offset = Vector3::zero();
    if (usable.size() == 1 && usable.front()->collider->gameObject() == go) {
        // One shape on the body's own object: used as it is, so a sphere keeps its
        // continuous sweep (compound shapes are not swept).
        shape = usable.front()->shape.get();
        b.offset = usable.front()->offset;
        b.primary = usable.front();
    } else if (!usable.empty()) {
        b.compound = std::make_unique<btCompoundShape>();
        const Transform* root = go->transform();
        const Quaternion rootRot = root->rotation();
        const Quaternion inv = Quaternion::Inverse(rootRot);
        const Vector3 rootPos = root->position();
        b.children = usable;
        for (std::size_t i = 0; i < usable.size(); ++i) {
            const Transform* t = usable[i]->collider->transform();
            const Quaternion rel = inv * t->rotation();
            const Vector3 pos = inv * (t->position() - rootPos) + rel * usable[i]->offset;
            b.compound->addChildShape(btTransform(ToBt(rel), ToBt(pos)), usable[i]->shape.get());
        }
        shape = b.compound.get();
    }
    const bool hasShape = shape != nullptr;
    if (!hasShape) {
        if (b.empty == nullptr) {
            b.empty = std::make_unique<btEmptyShape>();
        }
        shape = b.empty.get();
    }
    if (b.own != nullptr && !hasShape) {
        // A collider without geometry (an empty mesh) takes no part.
        return;
    }
    Vector3 linear = Vector3::zero();
    Vector3 angular = Vector3::zero();
    const bool fresh = b.body == nullptr;
    if (fresh) {
        btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, shape);
        b.body = std::make_unique<btRigidBody>(info);
        b.body->setUserPointer(&b);
        if (b.own == nullptr && b.rigidbody != nullptr) {
            linear = b.rigidbody->velocity_;
            angular = b.rigidbody->angularVelocity_;
        }
    } else {
        // A body that was kinematic comes back at rest, whatever its moves were, unless code
        // gave it a velocity after it stopped being kinematic.
        if (!b.body->isStaticOrKinematicObject()) {
            linear = FromBt(b.body->getLinearVelocity());
            angular = FromBt(b.body->getAngularVelocity());
        } else if (b.own == nullptr && b.rigidbody != nullptr) {
            linear = b.rigidbody->velocity_;
            angular = b.rigidbody->angularVelocity_;
        }
        b.body->setCollisionShape(shape);
    }
    b.resting = false;
    ApplyProps(b);
    b.synced = false;
    SyncPose(b);
    AddToWorld(b);
    if (b.isDynamic()) {
        b.body->setLinearVelocity(ToBt(linear));
        b.body->setAngularVelocity(ToBt(angular));
        if (fresh && b.rigidbody->asleep_) {
            b.body->setActivationState(ISLAND_SLEEPING);
        } else {
            b.body->activate(true);
        }
    } else if (b.body->isKinematicObject()) {
        // In the simulation for its first step, so that it meets what it was put into.
        b.body->forceActivationState(DISABLE_DEACTIVATION);
        b.movedThisStep = true;
    }
}

void PhysicsWorld::Impl::AddToWorld(BodyRec& b) {
    const bool trigger = b.own != nullptr && b.own->collider->isTrigger();
    int group = kDynamic;
    int mask = kAll;
    if (trigger) {
        group = b.rigidbody != nullptr ? kBodyTrigger : kStaticTrigger;
        mask = b.rigidbody != nullptr ? kAll : kDynamic | kKinematic | kBodyTrigger;
    } else if (b.body->isStaticObject()) {
        group = kStatic;
        mask = kDynamic | kBodyTrigger;
    } else if (b.body->isKinematicObject()) {
        group = kKinematic;
        mask = kDynamic | kStaticTrigger | kBodyTrigger;
    }
    world.addRigidBody(b.body.get(), group, mask);
    // addRigidBody puts the world's gravity on; the body keeps its own.
    if (b.isDynamic() && b.rigidbody->useGravity()) {
        b.body->setGravity(ToBt(gravity));
    } else {
        b.body->setGravity(btVector3(0, 0, 0));
    }
    b.inWorld = true;
}

// Moves the body to its object's pose when code has moved the object. A body Bullet does not
// simulate (kinematic, or following a body above) moves there over the next step, with the
// velocity of that move, so that it pushes what it meets on the way.
bool PhysicsWorld::Impl::SyncPose(BodyRec& b) {
    if (b.body == nullptr) {
        return false;
    }
    const Transform* t = b.object()->transform();
    if (b.synced && b.syncedStamp.Matches(t)) {
        return false;
    }
    b.syncedStamp.Take(t);
    const Vector3 p = t->position();
    const Quaternion q = t->rotation();
    if (b.synced && p == b.syncedPos && q == b.syncedRot) {
        return false;
    }
    const btTransform pose(ToBt(q), ToBt(p + q * b.offset));
    if (b.synced && b.inWorld && b.body->isKinematicObject()) {
        if (!b.moving) {
            b.moving = true;
            b.moveFrom = b.body->getWorldTransform();
            movers.push_back(&b);
        }
        b.moveTo = pose;
        b.body->forceActivationState(DISABLE_DEACTIVATION);
    }
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
    if (b.isDynamic()) {
        b.body->updateInertiaTensor();
        if (b.synced) {
            Wake(b);
        }
    }
    if (b.inWorld) {
        if (b.synced && b.body->isStaticObject()) {
            WakeRestingNeighbours(b.body.get());
        }
        world.updateSingleAabb(b.body.get());
    }
    b.syncedPos = p;
    b.syncedRot = q;
    b.synced = true;
    return true;
}

void PhysicsWorld::Impl::WriteBack(BodyRec& b) {
    if (!b.isDynamic() || !b.inWorld || !b.body->isActive()) {
        return;
    }
    Transform* t = b.object()->transform();
    const btTransform& pose = b.body->getWorldTransform();
    const Quaternion q = FromBt(pose.getRotation());
    t->setPosition(FromBt(pose.getOrigin()) - q * b.offset);
    t->setRotation(q);
    b.syncedPos = t->position();
    b.syncedRot = t->rotation();
    b.syncedStamp.Take(t);
}

void PhysicsWorld::Impl::SyncAll() {
    for (auto& [id, rec] : colliders) {
        RefreshShape(*rec);
    }
    if (topologyDirty) {
        AssignOwners();
    }
    for (auto* map : {&rigidBodies, &ownBodies}) {
        for (auto& [id, b] : *map) {
            if (b->rebuild) {
                Rebuild(*b);
            } else if (b->propsDirty && b->body != nullptr) {
                // In place: taking the body out would end and restart its contacts.
                ApplyProps(*b);
            }
            if (b->inWorld) {
                SyncPose(*b);
            }
        }
    }
}

void PhysicsWorld::Impl::SyncFollowers() {
    for (std::size_t i = rigidCount; i < bodyList.size(); ++i) {
        if (bodyList[i]->followsBody() && bodyList[i]->inWorld) {
            SyncPose(*bodyList[i]);
        }
    }
}

void PhysicsWorld::Impl::ListBodies() {
    if (!bodyListDirty) {
        return;
    }
    bodyListDirty = false;
    bodyList.clear();
    for (auto& [id, b] : rigidBodies) {
        bodyList.push_back(b.get());
    }
    rigidCount = bodyList.size();
    for (auto& [id, b] : ownBodies) {
        bodyList.push_back(b.get());
    }
}

PhysicsWorld::Impl::BodyRec* PhysicsWorld::Impl::BodyOf(const Rigidbody* rb) const {
    auto it = rigidBodies.find(rb->instanceId());
    return it != rigidBodies.end() ? it->second.get() : nullptr;
}

PhysicsWorld::Impl::BodyRec* PhysicsWorld::Impl::LiveBody(const Rigidbody* rb) const {
    BodyRec* b = BodyOf(rb);
    return b != nullptr && b->inWorld && b->own == nullptr ? b : nullptr;
}

void PhysicsWorld::Impl::Wake(BodyRec& b) {
    b.resting = false;
    b.body->activate(true);
}

void PhysicsWorld::Impl::WakeRestingNeighbours(const btCollisionObject* object) {
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* other = m->getBody0() == object   ? m->getBody1()
                                         : m->getBody1() == object ? m->getBody0()
                                                                   : nullptr;
        if (other == nullptr) {
            continue;
        }
        auto* rec = static_cast<BodyRec*>(other->getUserPointer());
        if (rec != nullptr && rec->resting) {
            Wake(*rec);
        }
    }
}

// A body at rest costs the step nothing: Bullet leaves out bodies that are not active, and
// wakes them when an active body touches them. A dynamic body rests once it stood still for a
// step; its sleep time runs on while it rests, so it sleeps when it would have if simulated.
// A body moved by code rests once a step has passed without a move.
void PhysicsWorld::Impl::Settle() {
    for (BodyRec* rec : bodyList) {
        BodyRec& b = *rec;
        if (!b.inWorld) {
            continue;
        }
        btRigidBody& body = *b.body;
        if (body.isKinematicObject()) {
            if (b.movedThisStep) {
                b.movedThisStep = false;
            } else if (body.getActivationState() != ISLAND_SLEEPING) {
                body.forceActivationState(ISLAND_SLEEPING);
                body.setLinearVelocity(btVector3(0, 0, 0));
                body.setAngularVelocity(btVector3(0, 0, 0));
            }
            continue;
        }
        if (!b.isDynamic()) {
            continue;
        }
        if (b.resting) {
            if (body.getActivationState() == ISLAND_SLEEPING) {
                body.setDeactivationTime(body.getDeactivationTime() + Time::fixedDeltaTime);
                continue;
            }
            b.resting = false;  // touched by a body that moves
        }
        if (!body.isActive()) {
            continue;
        }
        const btTransform& now = body.getWorldTransform();
        const bool still = b.stepForce == Vector3::zero() && b.stepTorque == Vector3::zero() &&
                           (now.getOrigin() - b.stepStart.getOrigin()).length() <= kRestMotion &&
                           Turn(now.getRotation(), b.stepStart.getRotation()) <= kRestMotion &&
                           body.getLinearVelocity().length() <= kRestSpeed &&
                           body.getAngularVelocity().length() <= kRestAngularSpeed;
        if (still) {
            body.setActivationState(ISLAND_SLEEPING);
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
            world.updateSingleAabb(&body);
            b.resting = true;
        }
    }
}

bool PhysicsWorld::Impl::Sleeping(const BodyRec& b) {
    if (b.body->getActivationState() != ISLAND_SLEEPING) {
        return false;
    }
    return !b.resting || b.body->getDeactivationTime() > gDeactivationTime;
}

btMatrix3x3 PhysicsWorld::Impl::WorldInertia(const btRigidBody& body) {
    const btMatrix3x3& r = body.getWorldTransform().getBasis();
    return r.scaled(body.getLocalInertia()) * r.transpose();
}

void PhysicsWorld::Impl::AddAngularImpulse(BodyRec& b, const btVector3& impulse) {
    btRigidBody& body = *b.body;
    const btVector3 change = body.getInvInertiaTensorWorld() * impulse * body.getAngularFactor();
    body.setAngularVelocity(body.getAngularVelocity() + change);
    if (!change.fuzzyZero()) {
        Wake(b);
    }
}
