/*
 * Looks the mesh up through the MeshFilter on each call, so none is cached or copied here.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/engine/GameObject.h"
#include "platform/render/MeshFilter.h"

std::shared_ptr<Mesh> MeshRenderer::mesh() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter != nullptr ? filter->sharedMesh() : nullptr;
}
