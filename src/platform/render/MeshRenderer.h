#pragma once

#include <memory>

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

// Draws the mesh of the MeshFilter on the same object: sub-mesh i with material slot i;
// sub-meshes without a slot and slots without a sub-mesh draw nothing.
class MeshRenderer : public Renderer {
  public:
    // The shared mesh of the object's MeshFilter; null without a filter or mesh.
    std::shared_ptr<Mesh> mesh() const;
};
