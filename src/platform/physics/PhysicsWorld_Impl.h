#pragma once

// The Bullet side of PhysicsWorld, shared by the files that make it up: PhysicsWorld.cpp (the
// calls the components and Physics make), PhysicsWorld_Shapes.cpp (Bullet shapes from
// colliders), PhysicsWorld_Bodies.cpp (bodies, their registration, poses and rest),
// PhysicsWorld_Stepping.cpp (the fixed step), PhysicsWorld_Contacts.cpp (contact materials and
// callbacks) and PhysicsWorld_Queries.cpp (ray casts). Only those files include it.

#include <btBulletDynamicsCommon.h>

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>
#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/engine/Handle.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/ContactPoint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

class Mesh;

class Transform;

namespace physics_world {

inline btVector3 ToBt(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

// A continuous body moves at most this share of its smallest half size per sub-step: the
// fixed step is split into as many equal sub-steps as its fastest continuous body needs, so a
// ball of 3.5 cm radius moves under 2 cm between two contact tests and cannot pass a ball or a
// 2 cm pole. (Bullet's own swept contacts lose or add bounce; plain sub-steps keep it.)
constexpr float kContinuousShare = 0.5f;
constexpr int kMaxSubSteps = 64;

// The local position, rotation and scale of a transform and of every parent above it, taken
// when the physics last read its world values: while they match, its world pose and scale
// are the same and need not be computed again.
class PoseStamp {
  public:
    bool Matches(const Transform* t) const;
    void Take(const Transform* t);

  private:
    // Compared bit for bit, so a value that only changed sign at zero also counts as moved.
    struct Link {
        const Transform* transform = nullptr;  // compared, never followed
        float local[10] = {};                  // position, rotation (x, y, z, w), scale
    };
    static Link Read(const Transform* t);
    std::vector<Link> links_;
};

}  // namespace physics_world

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
        physics_world::PoseStamp scaleStamp;  // when builtScale was read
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
        physics_world::PoseStamp syncedStamp;  // when syncedPos and syncedRot were read
        bool synced = false;
        bool inWorld = false;
        bool rebuild = true;
        bool propsDirty = true;
        float continuousStep = 0.0f;  // m a continuous body may move per sub-step; 0: discrete
        Vector3 stepForce = Vector3::zero();   // N over the current fixed step
        Vector3 stepTorque = Vector3::zero();  // N m
        // A body Bullet moves without simulating it (kinematic, or following a body above):
        // the move code asked since the last step, spread over the next one.
        bool moving = false;
        btTransform moveFrom = btTransform::getIdentity();
        btTransform moveTo = btTransform::getIdentity();
        // Such a body stays in the simulation for the step after it moved or joined, then
        // rests until it moves again.
        bool movedThisStep = false;
        // A dynamic body that stood still through a whole step: Bullet leaves it out (as it
        // does a sleeping one) until something touches, pushes or moves it, while it counts
        // as awake until its sleep time has passed.
        bool resting = false;
        btTransform stepStart = btTransform::getIdentity();  // pose before the current step

        bool isDynamic() const {
            return own == nullptr && rigidbody != nullptr && !rigidbody->isKinematic();
        }
        bool followsBody() const { return own != nullptr && rigidbody != nullptr; }
        bool active() const { return inWorld && body->isActive(); }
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

    // Two colliders in contact, by instance id, the smaller first.
    struct PairKey {
        std::int64_t a = 0;
        std::int64_t b = 0;
        auto operator<=>(const PairKey&) const = default;
    };
    struct PairState {
        Handle<Collider> a;
        Handle<Collider> b;
        ColliderRec* recA = nullptr;  // null once the collider has left the simulation
        ColliderRec* recB = nullptr;
        bool trigger = false;
    };
    // A pair's contact over one fixed step.
    struct Touch {
        ColliderRec* a = nullptr;
        ColliderRec* b = nullptr;
        bool trigger = false;
        std::vector<ContactPoint> points;  // as side a sees them
        btVector3 impulse{0, 0, 0};        // on side a
    };
    struct Event {
        enum class Kind { Enter, Stay, Exit } kind = Kind::Enter;
        bool trigger = false;
        Handle<Collider> self;
        Handle<Collider> other;
        Collision collision;
    };

    // Bullet's world, except that it predicts no motion for bodies out of the simulation
    // (Bullet's own step integrates every body, asleep or not, every step).
    class DynamicsWorld : public btDiscreteDynamicsWorld {
      public:
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

      protected:
        void predictUnconstraintMotion(btScalar timeStep) override;
    };

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    DynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    std::map<std::int64_t, std::unique_ptr<ColliderRec>> colliders;
    std::map<std::int64_t, std::unique_ptr<BodyRec>> rigidBodies;  // by Rigidbody id
    std::map<std::int64_t, std::unique_ptr<BodyRec>> ownBodies;    // by Collider id
    std::map<std::int64_t, Rigidbody*> rigidbodyObjects;           // registered Rigidbodies
    std::map<std::int64_t, ConstantForce*> constantForces;
    std::map<PairKey, PairState> touching;
    std::vector<BodyRec*> movers;  // bodies with a move to spread over the next step
    // Every body, the Rigidbodies' first (rigidCount of them), in the maps' order, for the
    // loops of each step; rebuilt when the maps change.
    std::vector<BodyRec*> bodyList;
    std::size_t rigidCount = 0;
    bool bodyListDirty = true;
    bool topologyDirty = false;
    bool stepping = false;  // inside a fixed step, its contact callbacks included
    // Game code may have changed transforms, colliders or bodies since the last full sync: a
    // frame or a call has begun, or contact callbacks ran. Between the steps of one call
    // nothing else changes them.
    bool syncDue = true;
    double accumulator = 0.0;
    Vector3 gravity = Physics::kDefaultGravity;
    float bounceThreshold = Physics::kDefaultBounceThreshold;
    bool queriesHitTriggers = true;

    Impl();
    ~Impl();

    // True (and one line in the platform log) when the world is in the middle of its step, so
    // `what` must not change or query it: a contact callback asked for it.
    bool Refuse(const char* what) const;

    // Shapes (PhysicsWorld_Shapes.cpp).
    bool RefreshShape(ColliderRec& rec);
    void BuildMesh(ColliderRec& rec, const std::shared_ptr<Mesh>& mesh, const Vector3& scale);

    // Bodies (PhysicsWorld_Bodies.cpp).
    void RemoveFromWorld(BodyRec& b);
    void Detach(BodyRec& b);
    void DropCollider(std::int64_t id);
    Rigidbody* FindBody(const Collider* c) const;
    void AssignOwners();
    void ApplyProps(BodyRec& b);
    void Rebuild(BodyRec& b);
    void AddToWorld(BodyRec& b);
    bool SyncPose(BodyRec& b);
    void WriteBack(BodyRec& b);
    void SyncAll();
    // The bodies following a Rigidbody, which move with it every step.
    void SyncFollowers();
    void ListBodies();
    BodyRec* BodyOf(const Rigidbody* rb) const;
    // The body of a Rigidbody while it is in the simulation, else null.
    BodyRec* LiveBody(const Rigidbody* rb) const;
    // Puts a dynamic body back into the simulation.
    static void Wake(BodyRec& b);
    // Wakes the resting bodies that touch `object`, which is moving or leaving.
    void WakeRestingNeighbours(const btCollisionObject* object);
    // After a step: bodies that did not move rest, bodies woken by Bullet no longer do.
    void Settle();
    static bool Sleeping(const BodyRec& b);
    // The body's inertia tensor in world axes (kg m^2).
    static btMatrix3x3 WorldInertia(const btRigidBody& body);
    static void AddAngularImpulse(BodyRec& b, const btVector3& impulse);

    // Stepping (PhysicsWorld_Stepping.cpp).
    void Step();
    void GatherForces();
    void PushForces();
    int SubSteps() const;
    void MoveKinematic(int subStep, int subSteps);
    void LimitSpin();

    // Contacts (PhysicsWorld_Contacts.cpp).
    static bool ContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int part0,
                             int index0, const btCollisionObjectWrapper* w1, int part1, int index1);
    void CollectTouches(std::map<PairKey, Touch>& out);
    bool StillNear(ColliderRec* a, ColliderRec* b, Touch& touch);
    void SendContacts(std::map<PairKey, Touch> now);
    static void Dispatch(std::vector<Event>& events);
    static Rigidbody* BodyOfRec(const ColliderRec* rec) {
        return rec->body != nullptr ? rec->body->rigidbody : nullptr;
    }

    // Queries (PhysicsWorld_Queries.cpp).
    std::vector<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction,
                                    float maxDistance);
};
