#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/render/Mesh.h"

// Holds the mesh a MeshRenderer on the same object draws.
class MeshFilter : public Component {
  public:
    // The mesh as given, possibly shared with other filters and colliders.
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void setSharedMesh(std::shared_ptr<Mesh> mesh);
    // This filter's own copy, made from the shared mesh on first use (named
    // "<name> Instance") so that editing it leaves other users of the shared mesh alone;
    // null when there is no mesh.
    std::shared_ptr<Mesh> mesh();
    // Puts `mesh` in as this filter's own (no copy is made later).
    void setMesh(std::shared_ptr<Mesh> mesh);

  private:
    std::shared_ptr<Mesh> mesh_;
    bool owned_ = false;
};
