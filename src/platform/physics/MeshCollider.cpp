/*
 * Holds an optional mesh of its own and falls back to the object's MeshFilter, looked up afresh on
 * each call.
 */
#include "platform/physics/MeshCollider.h"

#include "platform/engine/GameObject.h"
#include "platform/render/MeshFilter.h"

void MeshCollider::setSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    ShapeChanged();
}

std::shared_ptr<Mesh> MeshCollider::effectiveMesh() const {
    if (mesh_ != nullptr) {
        return mesh_;
    }
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter != nullptr ? filter->sharedMesh() : nullptr;
}
