#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Quaternion.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ConstantForce.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"

namespace {

PhysicsWorld* g_instance = nullptr;

// Contact points with a gap up to this (m) count as touching; Bullet also keeps points that
// have just come apart, and those make no contact.
constexpr btScalar kTouchDistance = 0.001f;
// A frame's scaled time never asks for more steps than this (1/3 s at 1/120 s).
constexpr int kMaxStepsPerFrame = 40;
// A continuous body moves at most this share of its smallest half size per sub-step: the
// fixed step is split into as many equal sub-steps as its fastest continuous body needs, so
// a ball of 3.5 cm radius moves under 2 cm between two contact tests and cannot pass a ball
// or a 2 cm pole. (Bullet's own swept contacts lose or add bounce; plain sub-steps keep it.)
constexpr float kContinuousShare = 0.5f;
constexpr int kMaxSubSteps = 64;
// A body sleeps after 2 s below its linear and its angular sleep speed; the angular one
// (rad/s) is this many times the linear one (m/s), as in Bullet's own defaults' proportion
// for small bodies.
constexpr btScalar kSleepAngularPerLinear = 10.0f;

btVector3 ToBt(const Vector3& v) {
    return {v.x, v.y, v.z};
}
Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btQuaternion ToBt(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
Quaternion FromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

float MaxAbs(const Vector3& v) {
    return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
}
Vector3 Abs(const Vector3& v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

// Bullet multiplies velocity by (1 - d)^dt each step; the components describe drag as the
// factor max(0, 1 - drag dt) per fixed step, which this d gives exactly at the fixed step.
btScalar DragToDamping(float drag) {
    const double keep = 1.0 - static_cast<double>(drag) * Time::fixedDeltaTime;
    if (keep <= 0.0) {
        return 1.0f;
    }
    return static_cast<btScalar>(1.0 - std::pow(keep, 1.0 / Time::fixedDeltaTime));
}

// A mesh's triangles are searched this far (m) around a shape touching it; without it a ball
// floating a hair above a flat mesh would miss its triangle for that step and drop a step's
// worth of gravity. Spheres meet the triangles exactly; other convex shapes rest this much
// above a mesh.
constexpr btScalar kMeshSearchMargin = 0.002f;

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

}  // namespace

struct PhysicsWorld::Impl {
    struct BodyRec;

    // One registered collider and the Bullet shape built from it.
    struct ColliderRec {
        Collider* collider = nullptr;  // unregisters itself before it goes
        std::int64_t id = 0;
        std::unique_ptr<btCollisionShape> shape;  // null while it has no usable geometry
        // Mesh colliders: the copied, scaled geometry the shape points into.
        std::vector<btScalar> vertices;
        std::vector<int> indices;
        std::unique_ptr<btTriangleIndexVertexArray> meshArray;
        std::unique_ptr<btTriangleInfoMap> triangleInfo;
        std::vector<int> subMeshFirstTriangle;
        std::shared_ptr<Mesh> builtMesh;
        std::uint64_t builtMeshRevision = 0;
        std::uint64_t builtRevision = 0;
        Vector3 builtScale = Vector3::zero();
        bool built = false;
        bool builtTrigger = false;
        Vector3 offset = Vector3::zero();  // shape centre in its object's frame, scaled (m)
        BodyRec* body = nullptr;
    };

    // One Bullet body: a Rigidbody's, or a collider's own (static, trigger or mesh).
    struct BodyRec {
        Rigidbody* rigidbody = nullptr;      // the Rigidbody this body is, or follows
        ColliderRec* own = nullptr;          // set for a collider's own body
        std::vector<ColliderRec*> members;   // every collider assigned to the body
        std::vector<ColliderRec*> children;  // those with a shape, in compound child order
        ColliderRec* primary = nullptr;      // the collider a single-shape body is
        std::unique_ptr<btCompoundShape> compound;
        std::unique_ptr<btEmptyShape> empty;
        std::unique_ptr<btRigidBody> body;
        Vector3 offset = Vector3::zero();  // body origin in the object's frame (m)
        Vector3 syncedPos = Vector3::zero();
        Quaternion syncedRot = Quaternion::identity();
        bool synced = false;
        bool inWorld = false;
        bool rebuild = true;
        bool propsDirty = true;
        float continuousStep = 0.0f;  // m a continuous body may move per sub-step; 0: discrete
        Vector3 stepForce = Vector3::zero();   // N over the current fixed step
        Vector3 stepTorque = Vector3::zero();  // N m

        bool isDynamic() const {
            return own == nullptr && rigidbody != nullptr && !rigidbody->isKinematic();
        }
        bool followsBody() const { return own != nullptr && rigidbody != nullptr; }
        GameObject* object() const {
            if (own != nullptr) {
                return own->collider->gameObject();
            }
            return rigidbody != nullptr ? rigidbody->gameObject() : nullptr;
        }
        // The collider a contact or ray index names on this body.
        ColliderRec* MemberAt(int index) const {
            if (compound != nullptr) {
                return index >= 0 && index < static_cast<int>(children.size())
                           ? children[static_cast<std::size_t>(index)]
                           : nullptr;
            }
            return primary;
        }
    };

    struct PairKey {
        std::int64_t a = 0;  // smaller collider id
        std::int64_t b = 0;
        auto operator<=>(const PairKey&) const = default;
    };
    struct PairState {
        Handle<Collider> a;
        Handle<Collider> b;
        bool trigger = false;
    };

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    std::map<std::int64_t, std::unique_ptr<ColliderRec>> colliders;
    std::map<std::int64_t, std::unique_ptr<BodyRec>> rigidBodies;  // by Rigidbody id
    std::map<std::int64_t, std::unique_ptr<BodyRec>> ownBodies;    // by Collider id
    std::map<std::int64_t, Rigidbody*> rigidbodyObjects;           // registered Rigidbodies
    std::map<std::int64_t, ConstantForce*> constantForces;
    std::map<PairKey, PairState> touching;
    bool topologyDirty = false;
    double accumulator = 0.0;
    Vector3 gravity = Physics::kDefaultGravity;
    float bounceThreshold = Physics::kDefaultBounceThreshold;
    bool queriesHitTriggers = true;

    Impl() {
        world.setGravity(ToBt(gravity));
        world.getSolverInfo().m_restitutionVelocityThreshold = bounceThreshold;
        // Overlaps are always pushed apart by the split impulse, never by adding velocity,
        // so a resting or landing body gains no energy from being pushed out.
        world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0.0f;
        gContactAddedCallback = &Impl::ContactAdded;
        gCalculateCombinedFrictionCallback = &Impl::CombinedFriction;
        gCalculateCombinedRestitutionCallback = &Impl::CombinedRestitution;
    }

    ~Impl() {
        for (auto* map : {&rigidBodies, &ownBodies}) {
            for (auto& [id, b] : *map) {
                RemoveFromWorld(*b);
            }
        }
    }

    // ---- contact materials ----

    static ColliderRec* RecOf(const btCollisionObject* object, int index) {
        const auto* b = static_cast<const BodyRec*>(object->getUserPointer());
        return b != nullptr ? b->MemberAt(index) : nullptr;
    }
    static const PhysicMaterial* MaterialOf(const ColliderRec* rec) {
        return rec != nullptr ? rec->collider->sharedMaterial().get() : nullptr;
    }
    static btScalar CombinedFriction(const btCollisionObject* a, const btCollisionObject* b) {
        return PhysicMaterial::CombinedFriction(MaterialOf(RecOf(a, 0)), MaterialOf(RecOf(b, 0)));
    }
    static btScalar CombinedRestitution(const btCollisionObject* a, const btCollisionObject* b) {
        return PhysicMaterial::CombinedBounciness(MaterialOf(RecOf(a, 0)), MaterialOf(RecOf(b, 0)));
    }
    // A sphere's contact with a mesh edge or corner whose normal the edge utility turned to
    // the neighbouring faces' normal still has its points where the edge contact put them,
    // which would put the surface a little above the faces and push the ball up as it rolls
    // over the edge. The points and distance are taken again along the turned normal.
    static void RedoSphereContact(btManifoldPoint& cp, const btCollisionObjectWrapper* mesh,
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

    // Every new or refreshed contact point: the materials of the very colliders touching (a
    // compound body's child), and smoothed normals on mesh edges between coplanar triangles,
    // so a ball rolling over a flat mesh does not hop at its internal edges.
    static bool ContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int part0,
                             int index0, const btCollisionObjectWrapper* w1, int part1,
                             int index1) {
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

    // ---- registration ----

    void RemoveFromWorld(BodyRec& b) {
        if (b.inWorld && b.body != nullptr) {
            world.removeRigidBody(b.body.get());
        }
        b.inWorld = false;
    }

    // Takes a body out and lets go of every shape it points to, before those shapes change.
    void Detach(BodyRec& b) {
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

    void DropCollider(std::int64_t id) {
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
        colliders.erase(it);
        topologyDirty = true;
    }

    // ---- shapes ----

    // Builds the collider's shape when its values, scale or mesh changed; true when it did.
    bool RefreshShape(ColliderRec& rec) {
        Collider* c = rec.collider;
        const Vector3 scale = c->transform()->lossyScale();
        std::shared_ptr<Mesh> mesh;
        if (auto* mc = dynamic_cast<MeshCollider*>(c)) {
            mesh = mc->effectiveMesh();
        }
        const bool same = rec.built && rec.builtRevision == c->shapeRevision() &&
                          rec.builtScale == scale && rec.builtMesh == mesh &&
                          (mesh == nullptr || rec.builtMeshRevision == mesh->revision());
        if (same) {
            return false;
        }
        if (rec.body != nullptr) {
            Detach(*rec.body);
        }
        rec.shape.reset();
        rec.meshArray.reset();
        rec.triangleInfo.reset();
        rec.vertices.clear();
        rec.indices.clear();
        rec.subMeshFirstTriangle.clear();
        rec.offset = Vector3::zero();
        switch (c->shapeType()) {
            case ColliderShape::Sphere: {
                const auto* s = static_cast<SphereCollider*>(c);
                rec.shape = std::make_unique<btSphereShape>(s->radius() * MaxAbs(scale));
                rec.offset = Vector3::Scale(s->center(), scale);
                break;
            }
            case ColliderShape::Box: {
                const auto* b = static_cast<BoxCollider*>(c);
                const Vector3 half = Vector3::Scale(b->size(), Abs(scale)) * 0.5f;
                auto box = std::make_unique<btBoxShape>(ToBt(half));
                // The default 4 cm margin would round a small box (a pole) away.
                const float smallest = std::min({half.x, half.y, half.z});
                box->setMargin(std::min(0.04f, smallest * 0.2f));
                rec.shape = std::move(box);
                rec.offset = Vector3::Scale(b->center(), scale);
                break;
            }
            case ColliderShape::Capsule: {
                const auto* k = static_cast<CapsuleCollider*>(c);
                const Vector3 a = Abs(scale);
                const int axis = k->direction();
                const float along = axis == 0 ? a.x : (axis == 1 ? a.y : a.z);
                const float across = axis == 0   ? std::max(a.y, a.z)
                                     : axis == 1 ? std::max(a.x, a.z)
                                                 : std::max(a.x, a.y);
                const float r = k->radius() * across;
                const float cylinder = std::max(k->height() * along - 2.0f * r, 0.0f);
                if (axis == 0) {
                    rec.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
                } else if (axis == 1) {
                    rec.shape = std::make_unique<btCapsuleShape>(r, cylinder);
                } else {
                    rec.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
                }
                rec.offset = Vector3::Scale(k->center(), scale);
                break;
            }
            case ColliderShape::Mesh:
                BuildMesh(rec, mesh, scale);
                break;
        }
        rec.built = true;
        rec.builtRevision = c->shapeRevision();
        rec.builtScale = scale;
        rec.builtMesh = mesh;
        rec.builtMeshRevision = mesh != nullptr ? mesh->revision() : 0;
        if (rec.builtTrigger != c->isTrigger()) {
            rec.builtTrigger = c->isTrigger();
            topologyDirty = true;
        }
        return true;
    }

    void BuildMesh(ColliderRec& rec, const std::shared_ptr<Mesh>& mesh, const Vector3& scale) {
        if (mesh == nullptr || mesh->triangleCount() == 0) {
            return;
        }
        for (const Vector3& v : mesh->vertices()) {
            const Vector3 s = Vector3::Scale(v, scale);
            rec.vertices.insert(rec.vertices.end(), {s.x, s.y, s.z});
        }
        rec.indices = mesh->triangles();
        // A mirroring scale turns the triangles over; keep their fronts facing out.
        if (scale.x * scale.y * scale.z < 0.0f) {
            for (std::size_t i = 0; i + 2 < rec.indices.size(); i += 3) {
                std::swap(rec.indices[i + 1], rec.indices[i + 2]);
            }
        }
        int first = 0;
        for (int s = 0; s < mesh->subMeshCount(); ++s) {
            rec.subMeshFirstTriangle.push_back(first);
            first += static_cast<int>(mesh->GetTriangles(s).size() / 3);
        }
        btIndexedMesh part;
        part.m_numTriangles = static_cast<int>(rec.indices.size() / 3);
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(rec.indices.data());
        part.m_triangleIndexStride = 3 * static_cast<int>(sizeof(int));
        part.m_numVertices = mesh->vertexCount();
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(rec.vertices.data());
        part.m_vertexStride = 3 * static_cast<int>(sizeof(btScalar));
        part.m_indexType = PHY_INTEGER;
        part.m_vertexType = PHY_FLOAT;
        rec.meshArray = std::make_unique<btTriangleIndexVertexArray>();
        rec.meshArray->addIndexedMesh(part, PHY_INTEGER);
        auto shape = std::make_unique<btBvhTriangleMeshShape>(rec.meshArray.get(), true);
        shape->setMargin(kMeshSearchMargin);
        rec.triangleInfo = std::make_unique<btTriangleInfoMap>();
        btGenerateInternalEdgeInfo(shape.get(), rec.triangleInfo.get());
        rec.shape = std::move(shape);
    }

    // ---- bodies ----

    Rigidbody* FindBody(const Collider* c) const {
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
    void AssignOwners() {
        topologyDirty = false;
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

    void ApplyProps(BodyRec& b) {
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
            if (b.followsBody()) {
                body.forceActivationState(DISABLE_DEACTIVATION);
            }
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
            body.forceActivationState(DISABLE_DEACTIVATION);
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
        } else if (body.getActivationState() == DISABLE_DEACTIVATION) {
            body.forceActivationState(ACTIVE_TAG);
        }
    }

    void Rebuild(BodyRec& b) {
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
                b.compound->addChildShape(btTransform(ToBt(rel), ToBt(pos)),
                                          usable[i]->shape.get());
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
            linear = FromBt(b.body->getLinearVelocity());
            angular = FromBt(b.body->getAngularVelocity());
            b.body->setCollisionShape(shape);
        }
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
        }
    }

    void AddToWorld(BodyRec& b) {
        int group = btBroadphaseProxy::DefaultFilter;
        int mask = btBroadphaseProxy::AllFilter;
        if (b.body->isStaticObject()) {
            group = btBroadphaseProxy::StaticFilter;
            mask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
        } else if (b.body->isKinematicObject()) {
            group = btBroadphaseProxy::KinematicFilter;
            mask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::KinematicFilter;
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

    // Moves the body to its object's pose when code has moved the object.
    bool SyncPose(BodyRec& b) {
        if (b.body == nullptr) {
            return false;
        }
        const Transform* t = b.object()->transform();
        const Vector3 p = t->position();
        const Quaternion q = t->rotation();
        if (b.synced && p == b.syncedPos && q == b.syncedRot) {
            return false;
        }
        const btTransform pose(ToBt(q), ToBt(p + q * b.offset));
        b.body->setWorldTransform(pose);
        b.body->setInterpolationWorldTransform(pose);
        if (b.isDynamic()) {
            b.body->updateInertiaTensor();
            if (b.synced) {
                b.body->activate(true);
            }
        }
        b.syncedPos = p;
        b.syncedRot = q;
        b.synced = true;
        return true;
    }

    void WriteBack(BodyRec& b) {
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
    }

    void SyncAll() {
        for (auto& [id, rec] : colliders) {
            RefreshShape(*rec);
        }
        if (topologyDirty) {
            AssignOwners();
        }
        bool moved = false;
        for (auto* map : {&rigidBodies, &ownBodies}) {
            for (auto& [id, b] : *map) {
                if (b->rebuild) {
                    Rebuild(*b);
                    moved = true;
                } else if (b->propsDirty && b->body != nullptr) {
                    // In place: taking the body out would end and restart its contacts.
                    ApplyProps(*b);
                }
                if (b->inWorld && SyncPose(*b)) {
                    moved = true;
                }
            }
        }
        if (moved) {
            world.updateAabbs();
        }
    }

    BodyRec* BodyOf(const Rigidbody* rb) const {
        auto it = rigidBodies.find(rb->instanceId());
        return it != rigidBodies.end() ? it->second.get() : nullptr;
    }
    btRigidBody* LiveBody(const Rigidbody* rb) const {
        BodyRec* b = BodyOf(rb);
        return b != nullptr && b->inWorld && b->own == nullptr ? b->body.get() : nullptr;
    }

    // ---- stepping ----

    // The forces of this fixed step: what code added since the last one and the constant
    // forces.
    void GatherForces() {
        for (auto& [id, b] : rigidBodies) {
            Rigidbody* rb = b->rigidbody;
            b->stepForce = rb->pendingForce_;
            b->stepTorque = rb->pendingTorque_;
            rb->pendingForce_ = Vector3::zero();
            rb->pendingTorque_ = Vector3::zero();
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
    void PushForces() {
        for (auto& [id, b] : rigidBodies) {
            if (!b->isDynamic() || !b->inWorld) {
                continue;
            }
            if (b->stepForce != Vector3::zero() || b->stepTorque != Vector3::zero()) {
                b->body->applyCentralForce(ToBt(b->stepForce));
                b->body->applyTorque(ToBt(b->stepTorque));
                b->body->activate(true);
            }
        }
    }

    int SubSteps() const {
        float most = 0.0f;
        for (auto& [id, b] : rigidBodies) {
            if (b->continuousStep > 0.0f && b->isDynamic() && b->inWorld && b->body->isActive()) {
                const float motion = b->body->getLinearVelocity().length() * Time::fixedDeltaTime;
                most = std::max(most, motion / b->continuousStep);
            }
        }
        return std::clamp(static_cast<int>(std::ceil(most)), 1, kMaxSubSteps);
    }

    void LimitSpin() {
        for (auto& [id, b] : rigidBodies) {
            if (!b->isDynamic() || !b->inWorld) {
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

    void Step() {
        SyncAll();
        GatherForces();
        const int subSteps = SubSteps();
        const btScalar h = Time::fixedDeltaTime / static_cast<btScalar>(subSteps);
        std::map<PairKey, Touch> touches;
        for (int i = 0; i < subSteps; ++i) {
            PushForces();
            world.stepSimulation(h, 0, h);
            LimitSpin();
            // A contact made and ended inside one fixed step still counts.
            CollectTouches(touches);
        }
        for (auto& [id, b] : rigidBodies) {
            WriteBack(*b);
        }
        SendContacts(std::move(touches));
    }

    // ---- contacts ----

    struct Touch {
        ColliderRec* a = nullptr;
        ColliderRec* b = nullptr;
        bool trigger = false;
        std::vector<ContactPoint> points;  // as side a sees them
        btVector3 impulse{0, 0, 0};        // on side a
    };

    static Rigidbody* BodyOfRec(const ColliderRec* rec) {
        return rec->body != nullptr ? rec->body->rigidbody : nullptr;
    }
    static Vector3 VelocityOf(const ColliderRec* rec) {
        const BodyRec* b = rec->body;
        return b != nullptr && b->isDynamic() ? FromBt(b->body->getLinearVelocity())
                                              : Vector3::zero();
    }

    // Adds the touching pairs Bullet holds now to `out`; a pair seen before takes its latest
    // points and adds up its impulse.
    void CollectTouches(std::map<PairKey, Touch>& out) {
        std::map<PairKey, Touch> now;
        const int count = dispatcher.getNumManifolds();
        for (int i = 0; i < count; ++i) {
            const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            const auto* b0 = static_cast<const BodyRec*>(m->getBody0()->getUserPointer());
            const auto* b1 = static_cast<const BodyRec*>(m->getBody1()->getUserPointer());
            if (b0 == nullptr || b1 == nullptr) {
                continue;
            }
            for (int j = 0; j < m->getNumContacts(); ++j) {
                const btManifoldPoint& pt = m->getContactPoint(j);
                if (pt.getDistance() > kTouchDistance) {
                    continue;
                }
                ColliderRec* c0 = b0->MemberAt(pt.m_index0);
                ColliderRec* c1 = b1->MemberAt(pt.m_index1);
                if (c0 == nullptr || c1 == nullptr || c0 == c1) {
                    continue;
                }
                const bool trigger = c0->collider->isTrigger() || c1->collider->isTrigger();
                // As in the usual engine: collisions need a moving body on one side, trigger
                // messages a body of any kind.
                if (!trigger && !b0->isDynamic() && !b1->isDynamic()) {
                    continue;
                }
                if (trigger && b0->rigidbody == nullptr && b1->rigidbody == nullptr) {
                    continue;
                }
                const bool swap = c0->id > c1->id;
                const PairKey key{std::min(c0->id, c1->id), std::max(c0->id, c1->id)};
                Touch& t = now[key];
                t.a = swap ? c1 : c0;
                t.b = swap ? c0 : c1;
                t.trigger = trigger;
                // The normal points from body 1 to body 0.
                const btVector3 n = swap ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB;
                ContactPoint cp;
                cp.point = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
                cp.normal = FromBt(n);
                cp.separation = pt.getDistance();
                cp.thisCollider = t.a->collider;
                cp.otherCollider = t.b->collider;
                t.points.push_back(cp);
                t.impulse += n * pt.getAppliedImpulse();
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

    struct Event {
        enum class Kind { Enter, Stay, Exit } kind = Kind::Enter;
        bool trigger = false;
        Handle<Collider> self;
        Handle<Collider> other;
        Collision collision;
    };

    static Collision MakeCollision(ColliderRec* self, ColliderRec* other,
                                   std::vector<ContactPoint> points, const btVector3& impulse) {
        Collision c;
        c.collider = other->collider;
        c.rigidbody = BodyOfRec(other);
        c.gameObject = other->collider->gameObject();
        c.transform = other->collider->transform();
        c.contacts = std::move(points);
        c.relativeVelocity = VelocityOf(self) - VelocityOf(other);
        c.impulse = FromBt(impulse);
        return c;
    }

    void SendContacts(std::map<PairKey, Touch> now) {
        std::vector<Event> events;
        for (auto& [key, state] : touching) {
            if (now.contains(key)) {
                continue;
            }
            Collider* a = state.a.get();
            Collider* b = state.b.get();
            if (a == nullptr || b == nullptr) {
                continue;
            }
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
        std::map<PairKey, PairState> next;
        for (auto& [key, t] : now) {
            const bool known = touching.contains(key);
            next[key] = PairState{Handle<Collider>(t.a->collider), Handle<Collider>(t.b->collider),
                                  t.trigger};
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
        touching = std::move(next);
        Dispatch(events);
    }

    static void Dispatch(std::vector<Event>& events) {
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

    // ---- rays ----

    struct RayHits : btCollisionWorld::RayResultCallback {
        struct Raw {
            const btCollisionObject* object = nullptr;
            btScalar fraction = 1.0f;
            btVector3 normal{0, 1, 0};
            int index = -1;
            bool hasShapeInfo = false;
        };
        std::vector<Raw> hits;
        bool triggers = true;

        bool needsCollision(btBroadphaseProxy* proxy) const override {
            if (!RayResultCallback::needsCollision(proxy)) {
                return false;
            }
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            return triggers || object->hasContactResponse();
        }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r,
                                 bool normalInWorldSpace) override {
            Raw raw;
            raw.object = r.m_collisionObject;
            raw.fraction = r.m_hitFraction;
            raw.normal = normalInWorldSpace ? r.m_hitNormalLocal
                                            : r.m_collisionObject->getWorldTransform().getBasis() *
                                                  r.m_hitNormalLocal;
            if (r.m_localShapeInfo != nullptr) {
                raw.index = r.m_localShapeInfo->m_triangleIndex;
                raw.hasShapeInfo = true;
            }
            hits.push_back(raw);
            m_collisionObject = r.m_collisionObject;
            // Keeping the closest fraction at 1 makes Bullet report every hit.
            return m_closestHitFraction;
        }
    };

    static void FillMeshHit(const ColliderRec& rec, int triangle, RaycastHit& hit) {
        hit.triangleIndex = triangle;
        const auto& starts = rec.subMeshFirstTriangle;
        for (int s = static_cast<int>(starts.size()) - 1; s >= 0; --s) {
            if (triangle >= starts[static_cast<std::size_t>(s)]) {
                hit.subMeshIndex = s;
                break;
            }
        }
        const auto* renderer = rec.collider->GetComponent<MeshRenderer>();
        if (renderer == nullptr || hit.subMeshIndex < 0) {
            return;
        }
        const auto& slots = renderer->sharedMaterials();
        const auto s = static_cast<std::size_t>(hit.subMeshIndex);
        if (s < slots.size() && slots[s] != nullptr) {
            hit.materialName = slots[s]->name();
        }
    }

    std::vector<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction,
                                    float maxDistance) {
        std::vector<RaycastHit> out;
        const Vector3 dir = direction.normalized();
        if (dir == Vector3::zero() || !(maxDistance > 0.0f)) {
            return out;
        }
        const float length = std::min(maxDistance, Physics::kMaxRayDistance);
        SyncAll();
        const btVector3 from = ToBt(origin);
        const btVector3 to = ToBt(origin + dir * length);
        RayHits hits;
        hits.triggers = queriesHitTriggers;
        hits.m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces;
        world.rayTest(from, to, hits);

        // The nearest hit of each collider.
        std::map<std::int64_t, std::pair<RayHits::Raw, ColliderRec*>> nearest;
        for (const RayHits::Raw& raw : hits.hits) {
            const auto* b = static_cast<const BodyRec*>(raw.object->getUserPointer());
            if (b == nullptr) {
                continue;
            }
            const bool mesh = b->own != nullptr && b->own->collider->isMeshCollider();
            ColliderRec* rec = mesh ? b->own : b->MemberAt(raw.hasShapeInfo ? raw.index : 0);
            if (rec == nullptr) {
                continue;
            }
            auto it = nearest.find(rec->id);
            if (it == nearest.end() || raw.fraction < it->second.first.fraction) {
                nearest[rec->id] = {raw, rec};
            }
        }
        for (auto& [id, entry] : nearest) {
            const RayHits::Raw& raw = entry.first;
            const ColliderRec& rec = *entry.second;
            RaycastHit hit;
            hit.distance = raw.fraction * length;
            hit.point = origin + dir * hit.distance;
            hit.normal = FromBt(raw.normal).normalized();
            hit.collider = rec.collider;
            hit.rigidbody = BodyOfRec(&rec);
            hit.transform = rec.collider->transform();
            hit.name = rec.collider->gameObject()->name();
            hit.tag = rec.collider->gameObject()->tag();
            hit.isMeshCollider = rec.collider->isMeshCollider();
            if (hit.isMeshCollider && raw.hasShapeInfo) {
                FillMeshHit(rec, raw.index, hit);
            }
            out.push_back(std::move(hit));
        }
        // Map order is creation order, so equal distances keep it.
        std::stable_sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) {
            return a.distance < b.distance;
        });
        return out;
    }
};

// ---- PhysicsWorld ----

PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld world;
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

void PhysicsWorld::Simulate(float scaledDeltaTime) {
    Impl& w = *impl_;
    w.accumulator += std::max(scaledDeltaTime, 0.0f);
    // A hair of slack so that two frames of 1/120 s summed in float still make two steps.
    constexpr double kStep = Time::fixedDeltaTime;
    constexpr double kSlack = 1e-7;
    int steps = 0;
    while (w.accumulator + kSlack >= kStep && steps < kMaxStepsPerFrame) {
        w.accumulator -= kStep;
        w.Step();
        ++steps;
    }
    if (w.accumulator < 0.0) {
        w.accumulator = 0.0;
    }
}

void PhysicsWorld::OnEngineReset() {
    Impl& w = *impl_;
    std::vector<std::int64_t> ids;
    for (auto& [id, rec] : w.colliders) {
        ids.push_back(id);
    }
    for (std::int64_t id : ids) {
        w.DropCollider(id);
    }
    for (auto& [id, b] : w.rigidBodies) {
        w.RemoveFromWorld(*b);
    }
    w.rigidBodies.clear();
    w.ownBodies.clear();
    w.rigidbodyObjects.clear();
    w.constantForces.clear();
    w.touching.clear();
    w.topologyDirty = false;
    w.accumulator = 0.0;
    setGravity(Physics::kDefaultGravity);
    setBounceThreshold(Physics::kDefaultBounceThreshold);
    w.queriesHitTriggers = true;
}

void PhysicsWorld::StepFixed(int steps) {
    for (int i = 0; i < steps; ++i) {
        impl_->Step();
    }
}

void PhysicsWorld::Sync() {
    impl_->SyncAll();
}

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
    w.topologyDirty = true;
}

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
    for (auto& [cid, own] : w.ownBodies) {
        if (own->rigidbody == body) {
            own->rigidbody = nullptr;
            w.Detach(*own);
        }
    }
    w.rigidBodies.erase(it);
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

void PhysicsWorld::RigidbodyRebuild(const Rigidbody* body) {
    if (Impl::BodyRec* b = impl_->BodyOf(body)) {
        b->rebuild = true;
    }
}

bool PhysicsWorld::GetVelocities(const Rigidbody* body, Vector3& linear, Vector3& angular) const {
    btRigidBody* b = impl_->LiveBody(body);
    if (b == nullptr) {
        return false;
    }
    linear = FromBt(b->getLinearVelocity());
    angular = FromBt(b->getAngularVelocity());
    return true;
}

bool PhysicsWorld::SetVelocities(const Rigidbody* body, const Vector3& linear,
                                 const Vector3& angular) {
    btRigidBody* b = impl_->LiveBody(body);
    if (b == nullptr) {
        return false;
    }
    if (!body->isKinematic()) {
        b->setLinearVelocity(ToBt(linear));
        b->setAngularVelocity(ToBt(angular));
        if (linear != Vector3::zero() || angular != Vector3::zero()) {
            b->activate(true);
        }
    }
    return true;
}

bool PhysicsWorld::Wake(const Rigidbody* body) {
    btRigidBody* b = impl_->LiveBody(body);
    if (b == nullptr) {
        return false;
    }
    if (!body->isKinematic()) {
        b->activate(true);
    }
    return true;
}

bool PhysicsWorld::PutToSleep(const Rigidbody* body) {
    btRigidBody* b = impl_->LiveBody(body);
    if (b == nullptr) {
        return false;
    }
    if (!body->isKinematic()) {
        b->setLinearVelocity(btVector3(0, 0, 0));
        b->setAngularVelocity(btVector3(0, 0, 0));
        b->setActivationState(ISLAND_SLEEPING);
    }
    return true;
}

bool PhysicsWorld::Sleeping(const Rigidbody* body, bool& sleeping) const {
    btRigidBody* b = impl_->LiveBody(body);
    if (b == nullptr) {
        return false;
    }
    sleeping = !body->isKinematic() && b->getActivationState() == ISLAND_SLEEPING;
    return true;
}

Vector3 PhysicsWorld::gravity() const {
    return impl_->gravity;
}

void PhysicsWorld::setGravity(const Vector3& g) {
    impl_->gravity = g;
    impl_->world.setGravity(ToBt(g));
    for (auto& [id, b] : impl_->rigidBodies) {
        b->propsDirty = true;
    }
}

float PhysicsWorld::bounceThreshold() const {
    return impl_->bounceThreshold;
}

void PhysicsWorld::setBounceThreshold(float v) {
    impl_->bounceThreshold = std::max(v, 0.0f);
    impl_->world.getSolverInfo().m_restitutionVelocityThreshold = impl_->bounceThreshold;
}

bool PhysicsWorld::queriesHitTriggers() const {
    return impl_->queriesHitTriggers;
}

void PhysicsWorld::setQueriesHitTriggers(bool on) {
    impl_->queriesHitTriggers = on;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction,
                                                 float maxDistance) {
    return impl_->Raycast(origin, direction, maxDistance);
}
