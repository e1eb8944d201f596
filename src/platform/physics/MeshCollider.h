#pragma once

#include <memory>

#include "platform/physics/Collider.h"
#include "platform/render/Mesh.h"

// The triangles of a mesh, taken as they are (not convex). A mesh collider never moves as a
// dynamic body: on its own it is static, under a Rigidbody it follows its Transform like a
// kinematic body. Only the front faces of its triangles stop rays. Ray hits report the
// triangle and the sub-mesh holding it (see RaycastHit).
class MeshCollider : public Collider {
  public:
    ColliderShape shapeType() const override { return ColliderShape::Mesh; }

    // The mesh given, or null: then the object's MeshFilter mesh is used.
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void setSharedMesh(std::shared_ptr<Mesh> mesh);
    // The mesh the collider uses: the one given, else the MeshFilter's; null without either.
    std::shared_ptr<Mesh> effectiveMesh() const;

  private:
    std::shared_ptr<Mesh> mesh_;
};
