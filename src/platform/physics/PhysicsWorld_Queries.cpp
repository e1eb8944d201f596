/*
 * Casts a ray through the Bullet world and returns one hit per collider, nearest first. The public
 * call gives way to Refuse before it touches the world; Raycast then syncs the bodies, lets
 * RayHits gather the raw Bullet results, maps each one back to a collider through its body's user
 * pointer, and keeps that collider's nearest. Only those survivors are turned into a RaycastHit,
 * with sub-mesh and material details added for mesh colliders.
 */
#include "platform/physics/PhysicsWorld_Impl.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

using physics_world::FromBt;
using physics_world::ToBt;

namespace {

struct RayHits : btCollisionWorld::RayResultCallback {
    struct Raw {
        const btCollisionObject* object = nullptr;
        btScalar fraction = 1.0f;
        btVector3 normal{0, 1, 0};
        // A triangle number on a mesh body but a child number on a compound one, so it means
        // nothing until the body is known.
        int index = -1;
        bool hasShapeInfo = false;
    };
    std::vector<Raw> hits;
    bool triggers = true;

    // The base class applies the group and mask filter first; with triggers off, objects without
    // contact response are then left out before their shapes are tested.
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
        // Bullet reports some normals in the object's own axes, and these are turned to world axes
        // here while the object is at hand.
        raw.normal = normalInWorldSpace
                         ? r.m_hitNormalLocal
                         : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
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

void FillMeshHit(const PhysicsWorld::Impl::ColliderRec& rec, int triangle, RaycastHit& hit) {
    hit.triangleIndex = triangle;
    const auto& starts = rec.subMeshFirstTriangle;
    // Walks back to the last sub-mesh starting at or before the triangle, which needs ascending
    // starts. With starts 0, 12, 20, triangle 15 fails against 20, passes against 12 and gives
    // sub-mesh 1.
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

}  // namespace

std::vector<RaycastHit> PhysicsWorld::Impl::Raycast(const Vector3& origin, const Vector3& direction,
                                                    float maxDistance) {
    std::vector<RaycastHit> out;
    const Vector3 dir = direction.normalized();
    // Written as a negated comparison so that a NaN distance is turned away too.
    if (dir == Vector3::zero() || !(maxDistance > 0.0f)) {
        return out;
    }
    // Bullet needs a finite end point, so an infinite distance is cut to the limit here.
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
        // A mesh body is its collider's own, so its triangle number must not reach MemberAt as a
        // child index. Without shape info 0 is passed, which a single-shape body ignores.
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
        // Fractions run along the capped length, not the distance asked for: 0.25 of a 40 m ray is
        // 10 m.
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

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction,
                                                 float maxDistance) {
    // A refused cast returns the same empty list as a miss.
    if (impl_->Refuse("ray cast")) {
        return {};
    }
    return impl_->Raycast(origin, direction, maxDistance);
}
