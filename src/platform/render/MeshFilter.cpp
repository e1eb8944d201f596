/*
 * Keeps one mesh pointer and a flag for whether it is private; the first mesh() call swaps a
 * shared mesh for a copy, which sharedMesh() then returns too.
 */
#include "platform/render/MeshFilter.h"

void MeshFilter::setSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    owned_ = false;
}

std::shared_ptr<Mesh> MeshFilter::mesh() {
    if (mesh_ != nullptr && !owned_) {
        auto copy = std::make_shared<Mesh>(*mesh_);
        copy->setName(mesh_->name() + " Instance");
        mesh_ = std::move(copy);
        owned_ = true;
    }
    return mesh_;
}

void MeshFilter::setMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    owned_ = mesh_ != nullptr;
}
