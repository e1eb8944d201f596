#pragma once

// Fixture worlds for the terrain queries: flat squares of terrain at chosen heights, each a
// mesh collider drawn with named materials and tagged as the hole designer tags them.

#include <cmath>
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

// A square patch of one material, `half` metres half size around (cx, cz) at height y,
// tilted by `tiltDegrees` about the z axis through its centre (its +x edge raised).
inline GameObject* Patch(const std::string& name, const std::string& material, float cx, float cz,
                         float half, float y = 0.0f, float tiltDegrees = 0.0f,
                         const std::string& tag = "LAND") {
    const float a = tiltDegrees * 3.14159265358979f / 180.0f;
    const float dx = half * std::cos(a);
    const float dy = half * std::sin(a);
    auto mesh = std::make_shared<Mesh>();
    mesh->setVertices({{cx - dx, y - dy, cz - half},
                       {cx - dx, y - dy, cz + half},
                       {cx + dx, y + dy, cz - half},
                       {cx + dx, y + dy, cz + half}});
    mesh->setSubMeshCount(1);
    mesh->SetTriangles({0, 1, 3, 0, 3, 2}, 0);
    GameObject* go = GameObject::Create(name);
    go->setTag(tag);
    go->AddComponent<MeshFilter>()->setSharedMesh(mesh);
    auto m = std::make_shared<Material>();
    m->setName(material);
    go->AddComponent<MeshRenderer>()->setSharedMaterials({m});
    go->AddComponent<MeshCollider>();
    return go;
}

// Patches as a hole designer draws them: fairway, a road, water (its own collider tag) and
// out of bounds.
inline GameObject* Fairway(float cx, float cz, float half = 0.3f, float tiltDegrees = 0.0f) {
    return Patch("Fair", "FAIR (Instance)", cx, cz, half, 0.0f, tiltDegrees);
}
inline GameObject* Road(float cx, float cz, float half) {
    return Patch("Road", "ROAD (Instance)", cx, cz, half, -0.1f);
}
inline GameObject* Water(float cx, float cz, float half) {
    return Patch("Water", "WATER (Instance)", cx, cz, half, -0.1f, 0.0f, "WATER");
}
inline GameObject* OutOfBounds(float cx, float cz, float half) {
    return Patch("Ob", "OB (Instance)", cx, cz, half, -0.1f);
}

}  // namespace terrain_test
