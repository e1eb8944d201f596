/*
 * Builds the flat court ground, with its lines cut into the mesh as geometry so that each surface
 * has its own submesh and material. Breaks gives the cut positions along one axis, BuildMesh makes
 * the grid and uses Band to sort each cell into a surface, and Create puts the mesh on a tagged
 * object for both drawing and collision. Breaks and Band must agree on the line edges, or cells
 * would take the wrong surface.
 */
#include "courts/CourtTerrain.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "courts/GateBallCourtLayout.h"
#include "platform/core/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace {

// The band a coordinate falls in, from the centre out: court, court line, strip, outer
// line, beyond.
int Band(float v, float half) {
    // Half the line width, as each line is centred on its edge. The tests run outwards and each
    // relies on the ones before it. With half = 10, w = 0.05 and outer = 1, a value of -10 gives
    // band 1 and 10.5 gives band 2.
    constexpr float w = GateBallCourtLayout::kLineWidth * 0.5f;
    constexpr float outer = GateBallCourtLayout::kOuterLine;
    const float a = std::fabs(v);
    if (a < half - w) {
        return 0;
    }
    if (a < half + w) {
        return 1;
    }
    if (a < half + outer - w) {
        return 2;
    }
    if (a < half + outer + w) {
        return 3;
    }
    return 4;
}

std::vector<float> Breaks(float half, float margin) {
    constexpr float w = GateBallCourtLayout::kLineWidth * 0.5f;
    constexpr float outer = GateBallCourtLayout::kOuterLine;
    const std::array<float, 5> positive = {half - w, half + w, half + outer - w, half + outer + w,
                                           half + margin};
    std::vector<float> out;
    // The mirrored half is added from the far end inwards, so the ten values rise from -(half +
    // margin) to half + margin. The margin has to reach past the outer line, or the order breaks
    // and cells fold over. With no cut at zero, the court itself is one cell.
    for (auto it = positive.rbegin(); it != positive.rend(); ++it) {
        out.push_back(-*it);
    }
    out.insert(out.end(), positive.begin(), positive.end());
    return out;
}

}  // namespace

const std::vector<std::string>& CourtTerrain::MaterialNames() {
    // Indexed by submesh number, as kColors in Create is, so the order must follow the submesh
    // constants.
    static const std::vector<std::string> names = {
        "GATEBALL_GREEN", "GATEBALL_LINE1", "GATEBALL_LINE2", "GATEBALL_OUT1", "GATEBALL_OUT2"};
    return names;
}

std::shared_ptr<Mesh> CourtTerrain::BuildMesh(float halfX, float halfZ, float margin) {
    const std::vector<float> xs = Breaks(halfX, margin);
    const std::vector<float> zs = Breaks(halfZ, margin);
    const int nx = static_cast<int>(xs.size());
    const int nz = static_cast<int>(zs.size());
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    for (int j = 0; j < nz; ++j) {
        for (int i = 0; i < nx; ++i) {
            vertices.push_back(
                {xs[static_cast<std::size_t>(i)], 0.0f, zs[static_cast<std::size_t>(j)]});
            normals.push_back(Vector3::up());
            uv.push_back({xs[static_cast<std::size_t>(i)], zs[static_cast<std::size_t>(j)]});
        }
    }
    std::array<std::vector<int>, kCount> lists;
    for (int j = 0; j + 1 < nz; ++j) {
        for (int i = 0; i + 1 < nx; ++i) {
            const float cx =
                (xs[static_cast<std::size_t>(i)] + xs[static_cast<std::size_t>(i + 1)]) * 0.5f;
            const float cz =
                (zs[static_cast<std::size_t>(j)] + zs[static_cast<std::size_t>(j + 1)]) * 0.5f;
            // The outer of the two bands wins, which nests the surfaces as rectangles: a cell on
            // the court line in x but in the strip in z belongs to the strip, so the lines stop at
            // the corners.
            const int band = std::max(Band(cx, halfX), Band(cz, halfZ));
            static constexpr std::array<int, 5> kSubMeshOfBand = {kGreen, kLine1, kOut1, kLine2,
                                                                  kOut2};
            auto& list =
                lists[static_cast<std::size_t>(kSubMeshOfBand[static_cast<std::size_t>(band)])];
            // Row by row, matching the order of the vertex loop. With nx = 10 the first cell has a
            // = 0, b = 10, c = 11 and d = 1.
            const int a = j * nx + i;        // (x0, z0)
            const int b = (j + 1) * nx + i;  // (x0, z1)
            const int c = (j + 1) * nx + i + 1;
            const int d = j * nx + i + 1;
            // Front faces up: (x0 z0), (x0 z1), (x1 z1) and (x0 z0), (x1 z1), (x1 z0).
            list.insert(list.end(), {a, b, c, a, c, d});
        }
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->setName("GateBallCourt");
    mesh->setVertices(std::move(vertices));
    mesh->setNormals(std::move(normals));
    mesh->setUv(std::move(uv));
    mesh->setSubMeshCount(kCount);
    for (int s = 0; s < kCount; ++s) {
        mesh->SetTriangles(lists[static_cast<std::size_t>(s)], s);
    }
    return mesh;
}

GameObject* CourtTerrain::Create(const GateBallCourtLayout& layout, Transform* parent) {
    GameObject* go = GameObject::Create("Terrain", parent);
    go->setTag("LAND");
    auto mesh = BuildMesh(layout.halfX, layout.halfZ, GateBallCourtLayout::kTerrainMargin);
    go->AddComponent<MeshFilter>()->setSharedMesh(mesh);
    static const std::array<Color, kCount> kColors = {
        Color(0.30f, 0.58f, 0.30f), Color(0.95f, 0.95f, 0.92f), Color(0.95f, 0.95f, 0.92f),
        Color(0.36f, 0.52f, 0.32f), Color(0.42f, 0.48f, 0.34f)};
    std::vector<std::shared_ptr<Material>> materials;
    for (int s = 0; s < kCount; ++s) {
        auto m = std::make_shared<Material>();
        m->setName(MaterialNames()[static_cast<std::size_t>(s)]);
        m->setColor(kColors[static_cast<std::size_t>(s)]);
        materials.push_back(std::move(m));
    }
    go->AddComponent<MeshRenderer>()->setSharedMaterials(std::move(materials));
    // Shares the drawn mesh, so the surface that is hit is the one that is seen.
    auto* collider = go->AddComponent<MeshCollider>();
    collider->setSharedMesh(mesh);
    collider->setSharedMaterial(
        std::make_shared<PhysicMaterial>("GateBallCourt", 0.12f, 0.12f, 0.1f));
    return go;
}
