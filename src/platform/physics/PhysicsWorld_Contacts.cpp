#include "platform/physics/PhysicsWorld_Impl.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/physics/PhysicMaterial.h"

using physics_world::FromBt;

namespace {

using ColliderRec = PhysicsWorld::Impl::ColliderRec;
using BodyRec = PhysicsWorld::Impl::BodyRec;

// A new contact needs a point with a gap of at most this (m), or one the solver pushed on;
// Bullet also keeps points that have just come apart, and those make no contact.
constexpr btScalar kTouchDistance = 0.001f;
// A contact lasts while the two shapes stay this close (m), and ends only beyond it, so a
// contact held with a gap of a hair (two balls rolling together) does not flicker.
constexpr btScalar kKeepDistance = 0.002f;

ColliderRec* RecOf(const btCollisionObject* object, int index) {
    const auto* b = static_cast<const BodyRec*>(object->getUserPointer());
    return b != nullptr ? b->MemberAt(index) : nullptr;
}

const PhysicMaterial* MaterialOf(const ColliderRec* rec) {
    return rec != nullptr ? rec->collider->sharedMaterial().get() : nullptr;
}

// A sphere's contact with a mesh edge or corner whose normal the edge utility turned to the
// neighbouring faces' normal still has its points where the edge contact put them, which
// would put the surface a little above the faces and push the ball up as it rolls over the
// edge. The points and distance are taken again along the turned normal.
void RedoSphereContact(btManifoldPoint& cp, const btCollisionObjectWrapper* mesh,
                       const btCollisionObjectWrapper* sphere, bool meshIsB) {
    const auto* shape = static_cast<const btSphereShape*>(sphere->getCollisionShape());
    const btVector3 centre = sphere->getWorldTransform().getOrigin();
    const btVector3 up = meshIsB ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
    const btVector3 onMeshBefore = meshIsB ? cp.m_positionWorldOnB : cp.m_positionWorldOnA;
    const btScalar height = (centre - onMeshBefore).dot(up);
    const btVector3 onMesh = centre - up * height;
    const btVector3 onSphere = centre - up * shape->getRadius();
    cp.m_distance1 = height - shape->getRadius();
    const btVector3 onA = meshIsB ? onSphere : onMesh;
    const btVector3 onB = meshIsB ? onMesh : onSphere;
    const btCollisionObjectWrapper* a = meshIsB ? sphere : mesh;
    const btCollisionObjectWrapper* b = meshIsB ? mesh : sphere;
    cp.m_positionWorldOnA = onA;
    cp.m_positionWorldOnB = onB;
    cp.m_localPointA = a->getWorldTransform().invXform(onA);
    cp.m_localPointB = b->getWorldTransform().invXform(onB);
}

// A manifold point as collider `self` sees it, its normal pointing from the other collider
// to it: Bullet's normal points from body 1 to body 0, so `flip` when `self` is body 1.
ContactPoint MakePoint(const btManifoldPoint& pt, bool flip, Collider* self, Collider* other) {
    ContactPoint cp;
    cp.point = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
    cp.normal = FromBt(flip ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB);
    cp.separation = pt.getDistance();
    cp.thisCollider = self;
    cp.otherCollider = other;
    return cp;
}

Vector3 VelocityOf(const ColliderRec* rec) {
    const BodyRec* b = rec->body;
    return b != nullptr && b->inWorld ? FromBt(b->body->getLinearVelocity()) : Vector3::zero();
}

Collision MakeCollision(ColliderRec* self, ColliderRec* other, std::vector<ContactPoint> points,
                        const btVector3& impulse) {
    Collision c;
    c.collider = other->collider;
    c.rigidbody = PhysicsWorld::Impl::BodyOfRec(other);
    c.gameObject = other->collider->gameObject();
    c.transform = other->collider->transform();
    c.contacts = std::move(points);
    c.relativeVelocity = VelocityOf(self) - VelocityOf(other);
    c.impulse = FromBt(impulse);
    return c;
}

// Every target of a contact callback: the collider's own object and, when the body sits on a
// parent, the body's object too.
std::vector<Handle<Component>> CallbackTargets(Collider* collider, Rigidbody* body) {
    std::vector<Handle<Component>> out;
    auto addFrom = [&out](GameObject* go) {
        if (go == nullptr || !go->activeInHierarchy()) {
            return;
        }
        for (const auto& c : go->components()) {
            out.emplace_back(c.get());
        }
    };
    addFrom(collider->gameObject());
    if (body != nullptr && body->gameObject() != collider->gameObject()) {
        addFrom(body->gameObject());
    }
    return out;
}

// The closest points of two colliders up to kKeepDistance apart, as collider `a` sees them.
struct NearPoints : btCollisionWorld::ContactResultCallback {
    ColliderRec* a = nullptr;
    ColliderRec* b = nullptr;
    std::vector<ContactPoint> points;

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int,
                             int index0, const btCollisionObjectWrapper* w1, int,
                             int index1) override {
        const ColliderRec* c0 = RecOf(w0->getCollisionObject(), index0);
        const ColliderRec* c1 = RecOf(w1->getCollisionObject(), index1);
        const bool straight = c0 == a && c1 == b;
        if ((straight || (c0 == b && c1 == a)) && cp.getDistance() <= kKeepDistance) {
            points.push_back(MakePoint(cp, !straight, a->collider, b->collider));
        }
        return 0.0f;
    }
};

}  // namespace

// Every new or refreshed contact point: the materials of the very colliders touching (a
// compound body's child), and smoothed normals on mesh edges between coplanar triangles, so
// a ball rolling over a flat mesh does not hop at its internal edges.
bool PhysicsWorld::Impl::ContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0,
                                      int part0, int index0, const btCollisionObjectWrapper* w1,
                                      int part1, int index1) {
    const btVector3 before = cp.m_normalWorldOnB;
    const bool meshIsB = w1->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE;
    const bool meshIsA = w0->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE;
    if (meshIsB) {
        btAdjustInternalEdgeContacts(cp, w1, w0, part1, index1);
    } else if (meshIsA) {
        btAdjustInternalEdgeContacts(cp, w0, w1, part0, index0);
    }
    if ((meshIsA || meshIsB) && cp.m_normalWorldOnB != before) {
        const btCollisionObjectWrapper* other = meshIsB ? w0 : w1;
        if (other->getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
            RedoSphereContact(cp, meshIsB ? w1 : w0, other, meshIsB);
        }
    }
    const PhysicMaterial* m0 = MaterialOf(RecOf(w0->getCollisionObject(), index0));
    const PhysicMaterial* m1 = MaterialOf(RecOf(w1->getCollisionObject(), index1));
    cp.m_combinedFriction = PhysicMaterial::CombinedFriction(m0, m1);
    cp.m_combinedRestitution = PhysicMaterial::CombinedBounciness(m0, m1);
    return false;
}

// Adds the pairs in contact after a sub-step to `out`: a new pair needs a point within
// kTouchDistance or one the solver pushed on (a fast ball is turned by a point Bullet found
// a little before the touch), a pair already in contact a point within kKeepDistance. A pair
// seen before in the step takes its latest points and adds up its impulse. Bodies at rest
// together are left alone: nothing between them changes.
void PhysicsWorld::Impl::CollectTouches(std::map<PairKey, Touch>& out) {
    std::map<PairKey, Touch> now;
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        if (!m->getBody0()->isActive() && !m->getBody1()->isActive()) {
            continue;
        }
        const auto* b0 = static_cast<const BodyRec*>(m->getBody0()->getUserPointer());
        const auto* b1 = static_cast<const BodyRec*>(m->getBody1()->getUserPointer());
        if (b0 == nullptr || b1 == nullptr) {
            continue;
        }
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            ColliderRec* c0 = b0->MemberAt(pt.m_index0);
            ColliderRec* c1 = b1->MemberAt(pt.m_index1);
            if (c0 == nullptr || c1 == nullptr || c0 == c1) {
                continue;
            }
            const bool trigger = c0->collider->isTrigger() || c1->collider->isTrigger();
            // Collisions need a dynamic body on one side; trigger messages need a Rigidbody on
            // either side, of any kind.
            if (!trigger && !b0->isDynamic() && !b1->isDynamic()) {
                continue;
            }
            if (trigger && b0->rigidbody == nullptr && b1->rigidbody == nullptr) {
                continue;
            }
            const bool swap = c0->id > c1->id;
            const PairKey key{std::min(c0->id, c1->id), std::max(c0->id, c1->id)};
            const btScalar reach = touching.contains(key) ? kKeepDistance : kTouchDistance;
            if (pt.getDistance() > reach && !(pt.getAppliedImpulse() > 0.0f)) {
                continue;
            }
            Touch& t = now[key];
            t.a = swap ? c1 : c0;
            t.b = swap ? c0 : c1;
            t.trigger = trigger;
            // Bullet's normal points from body 1 to body 0.
            t.points.push_back(MakePoint(pt, swap, t.a->collider, t.b->collider));
            t.impulse +=
                (swap ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB) * pt.getAppliedImpulse();
        }
    }
    for (auto& [key, t] : now) {
        auto it = out.find(key);
        if (it == out.end()) {
            out.emplace(key, std::move(t));
        } else {
            const btVector3 sum = it->second.impulse + t.impulse;
            it->second = std::move(t);
            it->second.impulse = sum;
        }
    }
}

// Whether a pair in contact without a close point in the manifold is still within
// kKeepDistance: Bullet drops the point of two spheres as soon as they part by a hair.
bool PhysicsWorld::Impl::StillNear(ColliderRec* a, ColliderRec* b, Touch& touch) {
    NearPoints near;
    near.a = a;
    near.b = b;
    near.m_closestDistanceThreshold = kKeepDistance;
    world.contactPairTest(a->body->body.get(), b->body->body.get(), near);
    if (near.points.empty()) {
        return false;
    }
    touch.a = a;
    touch.b = b;
    touch.trigger = a->collider->isTrigger() || b->collider->isTrigger();
    touch.points = std::move(near.points);
    return true;
}

// Turns the step's contacts into callbacks: a pair enters once, stays while it lasts and
// exits when it ends. A pair whose two bodies are both at rest (asleep, or static) lasts
// without stays until one of them moves again.
void PhysicsWorld::Impl::SendContacts(std::map<PairKey, Touch> now) {
    std::vector<Event> events;
    for (auto it = touching.begin(); it != touching.end();) {
        const PairKey key = it->first;
        const PairState& state = it->second;
        if (now.contains(key)) {
            ++it;
            continue;
        }
        Collider* a = state.a.get();
        Collider* b = state.b.get();
        ColliderRec* ra = state.recA;
        ColliderRec* rb = state.recB;
        if (a != nullptr && b != nullptr && ra != nullptr && rb != nullptr) {
            const BodyRec* ba = ra->body;
            const BodyRec* bb = rb->body;
            if (ba != nullptr && bb != nullptr && ba->inWorld && bb->inWorld) {
                if (!ba->body->isActive() && !bb->body->isActive()) {
                    ++it;
                    continue;
                }
                Touch t;
                if (StillNear(ra, rb, t)) {
                    now.emplace(key, std::move(t));
                    ++it;
                    continue;
                }
            }
        }
        if (a != nullptr && b != nullptr) {
            for (int side = 0; side < 2; ++side) {
                Event e;
                e.kind = Event::Kind::Exit;
                e.trigger = state.trigger;
                e.self = side == 0 ? state.a : state.b;
                e.other = side == 0 ? state.b : state.a;
                Collider* other = e.other.get();
                e.collision.collider = other;
                e.collision.rigidbody = other->attachedRigidbody();
                e.collision.gameObject = other->gameObject();
                e.collision.transform = other->transform();
                events.push_back(std::move(e));
            }
        }
        it = touching.erase(it);
    }
    for (auto& [key, t] : now) {
        auto found = touching.find(key);
        const bool known = found != touching.end();
        if (known) {
            found->second.recA = t.a;
            found->second.recB = t.b;
        } else {
            touching.emplace(key, PairState{Handle<Collider>(t.a->collider),
                                            Handle<Collider>(t.b->collider), t.a, t.b, t.trigger});
        }
        if (t.trigger && known) {
            continue;  // triggers report entering and leaving only
        }
        for (int side = 0; side < 2; ++side) {
            ColliderRec* self = side == 0 ? t.a : t.b;
            ColliderRec* other = side == 0 ? t.b : t.a;
            Event e;
            e.kind = known ? Event::Kind::Stay : Event::Kind::Enter;
            e.trigger = t.trigger;
            e.self = Handle<Collider>(self->collider);
            e.other = Handle<Collider>(other->collider);
            if (!t.trigger) {
                std::vector<ContactPoint> points = t.points;
                btVector3 impulse = t.impulse;
                if (side == 1) {
                    for (ContactPoint& p : points) {
                        p.normal = -p.normal;
                        std::swap(p.thisCollider, p.otherCollider);
                    }
                    impulse = -impulse;
                }
                e.collision = MakeCollision(self, other, std::move(points), impulse);
            }
            events.push_back(std::move(e));
        }
    }
    if (!events.empty()) {
        syncDue = true;
        Dispatch(events);
    }
}

void PhysicsWorld::Impl::Dispatch(std::vector<Event>& events) {
    for (Event& e : events) {
        Collider* self = e.self.get();
        Collider* other = e.other.get();
        if (self == nullptr || other == nullptr) {
            continue;
        }
        for (const Handle<Component>& h : CallbackTargets(self, self->attachedRigidbody())) {
            Component* c = h.get();
            if (c == nullptr || e.self.get() == nullptr || e.other.get() == nullptr) {
                continue;
            }
            if (e.trigger) {
                if (e.kind == Event::Kind::Enter) {
                    c->OnTriggerEnter(*other);
                } else if (e.kind == Event::Kind::Exit) {
                    c->OnTriggerExit(*other);
                }
            } else if (e.kind == Event::Kind::Enter) {
                c->OnCollisionEnter(e.collision);
            } else if (e.kind == Event::Kind::Stay) {
                c->OnCollisionStay(e.collision);
            } else {
                c->OnCollisionExit(e.collision);
            }
        }
    }
}
