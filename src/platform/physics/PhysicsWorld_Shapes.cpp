/*
 * Turns a collider's settings into the Bullet shape that stands for it, and rebuilds that shape
 * only when one of its inputs has changed. RefreshShape compares the collider's revision, scale
 * and mesh with those kept in the ColliderRec from the last build; on a difference it detaches the
 * body, drops the old shape with its buffers and builds again. Spheres, boxes and capsules take
 * the scale into their dimensions, while BuildMesh bakes it into a copy of the vertices. The
 * record owns that copy, because Bullet's mesh shape only points into it.
 */
#include "platform/physics/PhysicsWorld_Impl.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Mesh.h"

using physics_world::ToBt;

namespace {

float MaxAbs(const Vector3& v) {
    return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
}
Vector3 Abs(const Vector3& v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

// A mesh's triangles are searched this far (m) around a shape touching it; without it a ball
// floating a hair above a flat mesh would miss its triangle for that step and drop a step's
// worth of gravity. Spheres meet the triangles exactly; other convex shapes rest this much
// above a mesh.
constexpr btScalar kMeshSearchMargin = 0.002f;

}  // namespace

// Builds the collider's shape when its values, scale or mesh changed; true when it did.
bool PhysicsWorld::Impl::RefreshShape(ColliderRec& rec) {
    Collider* c = rec.collider;
    const Transform* t = c->transform();
    const bool moved = !rec.scaleStamp.Matches(t);
    if (moved) {
        rec.scaleStamp.Take(t);
    }
    // The lossy scale is asked for only when the stamp no longer matches; otherwise the scale of
    // the last build stands.
    const Vector3 scale = moved ? t->lossyScale() : rec.builtScale;
    std::shared_ptr<Mesh> mesh;
    if (c->isMeshCollider()) {
        mesh = static_cast<const MeshCollider*>(c)->effectiveMesh();
    }
    // The pointer test catches a swapped mesh, the revision test one edited in place. A null mesh
    // has no revision to read, so it is tested first.
    const bool same = rec.built && rec.builtRevision == c->shapeRevision() &&
                      rec.builtScale == scale && rec.builtMesh == mesh &&
                      (mesh == nullptr || rec.builtMeshRevision == mesh->revision());
    if (same) {
        return false;
    }
    if (rec.body != nullptr) {
        Detach(*rec.body);
    }
    // Dropped from user to used: the shape points at the mesh array, which points into the vectors
    // cleared below.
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
            // A sphere cannot stretch, so the largest axis wins: radius 0.5 under scale (1, -3, 2)
            // becomes 1.5.
            rec.shape = std::make_unique<btSphereShape>(s->radius() * MaxAbs(scale));
            rec.offset = Vector3::Scale(s->center(), scale);
            break;
        }
        case ColliderShape::Box: {
            const auto* b = static_cast<BoxCollider*>(c);
            // Bullet wants half extents, which must not be negative. The centre below keeps the
            // sign of the scale, so mirroring moves it to the other side.
            const Vector3 half = Vector3::Scale(b->size(), Abs(scale)) * 0.5f;
            auto box = std::make_unique<btBoxShape>(ToBt(half));
            // The default 4 cm margin would round a small box (a pole) away.
            const float smallest = std::min({half.x, half.y, half.z});
            // A smallest half extent of 0.05 gives a margin of 0.01; from 0.2 upwards the 0.04 cap
            // holds.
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
            // Bullet's capsule height leaves out the round ends. Height 2 with r 0.5 gives a
            // cylinder of 1; height 0.8 would give -0.2, so it becomes 0 and a plain sphere
            // remains.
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
    // Set even when BuildMesh made no shape, so an empty mesh is not tried again until an input
    // changes.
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

// Expects the record's buffers to be empty, since vertices and sub-mesh starts are appended.
// Without a mesh or triangles it returns early and rec.shape stays null.
void PhysicsWorld::Impl::BuildMesh(ColliderRec& rec, const std::shared_ptr<Mesh>& mesh,
                                   const Vector3& scale) {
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
        // Two negative axes cancel out: (-1, -1, 1) has the product 1 and is only a half turn, so
        // the order stays.
        for (std::size_t i = 0; i + 2 < rec.indices.size(); i += 3) {
            std::swap(rec.indices[i + 1], rec.indices[i + 2]);
        }
    }
    int first = 0;
    for (int s = 0; s < mesh->subMeshCount(); ++s) {
        // Sub-meshes of 12 and 4 triangles store 0 and 12, so triangle 13 of the whole list
        // belongs to the second.
        rec.subMeshFirstTriangle.push_back(first);
        first += static_cast<int>(mesh->GetTriangles(s).size() / 3);
    }
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(rec.indices.size() / 3);
    // Bullet keeps this raw pointer and the vertex one below, so neither vector may be resized
    // while the shape lives.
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
    // Records how neighbouring triangles meet, so that contacts on inner edges can be corrected
    // instead of catching on seams. The shape keeps a pointer to the map, which the record
    // therefore owns as well.
    btGenerateInternalEdgeInfo(shape.get(), rec.triangleInfo.get());
    rec.shape = std::move(shape);
}
