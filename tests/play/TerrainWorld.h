#pragma once

// Fixture worlds for the terrain queries: flat squares of terrain at chosen heights, each a
// mesh collider drawn with named materials and tagged as the hole designer tags them.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace terrain_test {

// A square of `half` metres half size around (cx, cz) at height y, facing up, in one sub-mesh
// per material (strips along x, in order), tagged `tag`. An empty material name leaves that
// renderer slot and every later one out (fewer slots than sub-meshes).
inline GameObject* Surface(const std::string& name, float y, std::vector<std::string> materials,
                           const std::string& tag = "LAND", float half = 5.0f, float cx = 0.0f,
                           float cz = 0.0f, bool withRenderer = true) {
    auto mesh = std::make_shared<Mesh>();
    const int n = static_cast<int>(materials.size());
    std::vector<Vector3> v;
    for (int i = 0; i <= n; ++i) {
        const float x = cx - half + 2.0f * half * static_cast<float>(i) / static_cast<float>(n);
        v.push_back({x, y, cz - half});
        v.push_back({x, y, cz + half});
    }
    mesh->setVertices(v);
    mesh->setSubMeshCount(n);
    for (int i = 0; i < n; ++i) {
        const int a = 2 * i;  // (x0, -z), then (x0, +z), (x1, -z), (x1, +z)
        mesh->SetTriangles({a, a + 1, a + 3, a, a + 3, a + 2}, i);
    }
    GameObject* go = GameObject::Create(name);
    go->setTag(tag);
    go->AddComponent<MeshFilter>()->setSharedMesh(mesh);
    std::vector<std::shared_ptr<Material>> slots;
    for (const std::string& m : materials) {
        if (m.empty()) {
            break;
        }
        auto material = std::make_shared<Material>();
        material->setName(m);
        slots.push_back(material);
    }
    if (withRenderer) {
        go->AddComponent<MeshRenderer>()->setSharedMaterials(std::move(slots));
    }
    go->AddComponent<MeshCollider>();
    return go;
}

}  // namespace terrain_test
