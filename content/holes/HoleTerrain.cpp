/*
 * Makes the meshes and plain coloured materials that the hole scene is drawn and collided with.
 * BuildMesh samples the layout's height on an uneven grid and sorts the triangles into one
 * sub-mesh per HoleSurface, while Materials returns its list in the same order, so the two must be
 * used together. EllipseMesh gives the flat discs for cups and water. SurfaceColor also feeds the
 * map pictures, so a colour changed there changes both.
 */
#include "holes/HoleTerrain.h"

#include <array>
#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace HoleTerrain {

std::shared_ptr<Mesh> BuildMesh(const HoleLayout& l) {
    // Fine lines run across the whole mesh, so the 1 m columns and rows also continue as narrow
    // strips beyond the green.
    const std::vector<float> xs = HoleGridLines(-l.meshHalfX, l.meshHalfX, l.fine.x0, l.fine.x1);
    const std::vector<float> zs = HoleGridLines(l.meshZ0, l.meshZ1, l.fine.z0, l.fine.z1);
    const int nx = static_cast<int>(xs.size());
    const int nz = static_cast<int>(zs.size());
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    vertices.reserve(static_cast<std::size_t>(nx * nz));
    uv.reserve(static_cast<std::size_t>(nx * nz));
    for (const float z : zs) {
        for (const float x : xs) {
            vertices.push_back({x, l.Height(x, z), z});
            // Taken from world position, one unit per 8 m, so a texture keeps its size where the
            // cells change.
            uv.push_back({x * 0.125f, z * 0.125f});
        }
    }
    std::array<std::vector<int>, kHoleSurfaceCount> lists;
    const auto add = [&](int a, int b, int c) {
        const Vector3& va = vertices[static_cast<std::size_t>(a)];
        const Vector3& vb = vertices[static_cast<std::size_t>(b)];
        const Vector3& vc = vertices[static_cast<std::size_t>(c)];
        // The centroid decides for the whole triangle, so borders between surfaces follow cell
        // edges and are sharper on the fine grid.
        const HoleSurface s = l.SurfaceAt((va.x + vb.x + vc.x) / 3.0f, (va.z + vb.z + vc.z) / 3.0f);
        lists[static_cast<std::size_t>(s)].insert(lists[static_cast<std::size_t>(s)].end(),
                                                  {a, b, c});
    };
    for (int j = 0; j + 1 < nz; ++j) {
        for (int i = 0; i + 1 < nx; ++i) {
            // Vertices lie row by row along x. With nx = 4, the cell i = 2, j = 1 has a = 6, b =
            // 10, c = 11 and d = 7.
            const int a = j * nx + i;        // (x0, z0)
            const int b = (j + 1) * nx + i;  // (x0, z1)
            const int c = b + 1;             // (x1, z1)
            const int d = a + 1;             // (x1, z0)
            // Front faces up.
            add(a, b, c);
            add(a, c, d);
        }
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->setName(l.scene);
    // The vertices may be moved out only now, as `add` reads them until the last triangle.
    mesh->setVertices(std::move(vertices));
    mesh->setUv(std::move(uv));
    mesh->setSubMeshCount(kHoleSurfaceCount);
    // Empty lists are set too, so a sub-mesh's index stays equal to its HoleSurface value.
    for (int s = 0; s < kHoleSurfaceCount; ++s) {
        mesh->SetTriangles(std::move(lists[static_cast<std::size_t>(s)]), s);
    }
    mesh->RecalculateNormals();
    return mesh;
}

// A fan round the centre, all at height `y`; the ellipse's own centre height is ignored. `dir`
// must be a level unit vector, or the radii come out wrong.
std::shared_ptr<Mesh> EllipseMesh(const HoleEllipse& e, float y, int segments) {
    std::vector<Vector3> v = {{e.centre.x, y, e.centre.z}};
    const Vector3 right{e.dir.z, 0.0f, -e.dir.x};
    for (int k = 0; k < segments; ++k) {
        const float a = Mathf::PI * 2.0f * static_cast<float>(k) / static_cast<float>(segments);
        const Vector3 p = e.centre + e.dir * (e.a * std::cos(a)) + right * (e.b * std::sin(a));
        v.push_back({p.x, y, p.z});
    }
    std::vector<int> t;
    for (int k = 0; k < segments; ++k) {
        const int a = 1 + k;
        // The remainder closes the fan: with 16 segments the last triangle joins corners 16 and 1.
        const int b = 1 + (k + 1) % segments;
        // Corners run from the first axis toward the right, which winds the face up.
        t.insert(t.end(), {0, a, b});
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->setVertices(std::move(v));
    mesh->setTriangles(std::move(t));
    mesh->RecalculateNormals();
    return mesh;
}

Color SurfaceColor(HoleSurface s) {
    // Rows are in enum order, and a surface added to the enum needs its row at the same place.
    static constexpr std::array<Color, kHoleSurfaceCount> kColors = {{
        {0.30f, 0.68f, 0.30f},  // GREEN
        {0.33f, 0.62f, 0.27f},  // APRON
        {0.37f, 0.63f, 0.25f},  // FAIR1
        {0.32f, 0.57f, 0.22f},  // FAIR2
        {0.24f, 0.44f, 0.17f},  // ROUGH
        {0.88f, 0.81f, 0.62f},  // BUNKER
        {0.90f, 0.84f, 0.66f},  // BUNKERGREEN
        {0.56f, 0.54f, 0.50f},  // ROAD
        {0.55f, 0.45f, 0.25f},  // HAZARD
        {0.18f, 0.34f, 0.55f},  // WATER
        {0.21f, 0.37f, 0.15f},  // OB
        {0.50f, 0.48f, 0.45f},  // OB_ROAD
        {0.52f, 0.52f, 0.50f},  // OB_STONE
        {0.80f, 0.74f, 0.56f},  // OB_BUNKER
        {0.50f, 0.40f, 0.22f},  // OB_HAZARD
        {0.16f, 0.30f, 0.50f},  // OB_WATER
        {0.17f, 0.29f, 0.13f},  // OB_OUT
    }};
    const int i = static_cast<int>(s);
    // Values outside the table, Count among them, give white.
    return i >= 0 && i < kHoleSurfaceCount ? kColors[static_cast<std::size_t>(i)] : Color::white();
}

// Each call makes a new material, so a caller can change its own, as the signboard does, without
// affecting others.
std::shared_ptr<Material> Named(const char* name, const Color& color) {
    auto m = std::make_shared<Material>();
    m->setName(name);
    m->setColor(color);
    return m;
}

std::vector<std::shared_ptr<Material>> Materials() {
    std::vector<std::shared_ptr<Material>> out;
    for (int s = 0; s < kHoleSurfaceCount; ++s) {
        const auto surface = static_cast<HoleSurface>(s);
        out.push_back(Named(HoleSurfaceName(surface), SurfaceColor(surface)));
    }
    return out;
}

}  // namespace HoleTerrain
