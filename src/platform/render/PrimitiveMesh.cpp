#include "platform/render/PrimitiveMesh.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Mathf.h"

namespace {

struct Builder {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;

    int Add(const Vector3& p, const Vector3& n, const Vector2& t) {
        vertices.push_back(p);
        normals.push_back(n);
        uv.push_back(t);
        return static_cast<int>(vertices.size()) - 1;
    }
    // Corners as seen from the front: bottom-left, top-left, top-right, bottom-right.
    void Quad(int bl, int tl, int tr, int br) {
        triangles.insert(triangles.end(), {bl, tl, tr, bl, tr, br});
    }
    std::shared_ptr<Mesh> Build(const char* name) {
        auto mesh = std::make_shared<Mesh>();
        mesh->setName(name);
        mesh->setVertices(std::move(vertices));
        mesh->setNormals(std::move(normals));
        mesh->setUv(std::move(uv));
        mesh->setTriangles(std::move(triangles));
        return mesh;
    }
};

// One face of a box: centre c, outward normal n, unit up v on the face, half edge h. The
// face's right, seen from outside, is Cross(n, v) in a left-handed frame.
void AddFace(Builder& b, const Vector3& c, const Vector3& n, const Vector3& v, float h) {
    const Vector3 u = Vector3::Cross(n, v);
    const int bl = b.Add(c - u * h - v * h, n, {0.0f, 0.0f});
    const int tl = b.Add(c - u * h + v * h, n, {0.0f, 1.0f});
    const int tr = b.Add(c + u * h + v * h, n, {1.0f, 1.0f});
    const int br = b.Add(c + u * h - v * h, n, {1.0f, 0.0f});
    b.Quad(bl, tl, tr, br);
}

}  // namespace

std::shared_ptr<Mesh> PrimitiveMesh::Cube(float size) {
    Builder b;
    const float h = size * 0.5f;
    AddFace(b, Vector3::forward() * h, Vector3::forward(), Vector3::up(), h);
    AddFace(b, Vector3::back() * h, Vector3::back(), Vector3::up(), h);
    AddFace(b, Vector3::right() * h, Vector3::right(), Vector3::up(), h);
    AddFace(b, Vector3::left() * h, Vector3::left(), Vector3::up(), h);
    AddFace(b, Vector3::up() * h, Vector3::up(), Vector3::forward(), h);
    AddFace(b, Vector3::down() * h, Vector3::down(), Vector3::back(), h);
    return b.Build("Cube");
}

std::shared_ptr<Mesh> PrimitiveMesh::Sphere(float radius, int longitudes, int latitudes) {
    const int lon = Mathf::Max(longitudes, 3);
    const int lat = Mathf::Max(latitudes, 2);
    Builder b;
    // Rows from the north pole (row 0) to the south pole; the seam column is doubled so the
    // texture wraps once. Longitude grows towards +z from +x, which is rightwards seen from
    // outside, and rows go down, so (row, k), (row, k+1), (row+1, k+1) winds clockwise.
    for (int r = 0; r <= lat; ++r) {
        const float theta = Mathf::PI * static_cast<float>(r) / static_cast<float>(lat);
        for (int k = 0; k <= lon; ++k) {
            const float phi = 2.0f * Mathf::PI * static_cast<float>(k) / static_cast<float>(lon);
            const Vector3 n{std::sin(theta) * std::cos(phi), std::cos(theta),
                            std::sin(theta) * std::sin(phi)};
            b.Add(n * radius, n,
                  {static_cast<float>(k) / static_cast<float>(lon),
                   1.0f - static_cast<float>(r) / static_cast<float>(lat)});
        }
    }
    const int row = lon + 1;
    for (int r = 0; r < lat; ++r) {
        for (int k = 0; k < lon; ++k) {
            const int tl = r * row + k;
            const int tr = tl + 1;
            const int bl = tl + row;
            const int br = bl + 1;
            // At the poles one triangle of each quad has no area; leave it out.
            if (r != 0) {
                b.triangles.insert(b.triangles.end(), {tl, tr, br});
            }
            if (r != lat - 1) {
                b.triangles.insert(b.triangles.end(), {tl, br, bl});
            }
        }
    }
    return b.Build("Sphere");
}

std::shared_ptr<Mesh> PrimitiveMesh::Plane(float size, int segments) {
    const int n = Mathf::Max(segments, 1);
    Builder b;
    for (int j = 0; j <= n; ++j) {
        for (int i = 0; i <= n; ++i) {
            const float s = static_cast<float>(i) / static_cast<float>(n);
            const float t = static_cast<float>(j) / static_cast<float>(n);
            b.Add({(s - 0.5f) * size, 0.0f, (t - 0.5f) * size}, Vector3::up(), {s, t});
        }
    }
    // Seen from above, +x is right and +z is up.
    const int row = n + 1;
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            const int bl = j * row + i;
            b.Quad(bl, bl + row, bl + row + 1, bl + 1);
        }
    }
    return b.Build("Plane");
}

std::shared_ptr<Mesh> PrimitiveMesh::Cylinder(float radius, float height, int segments) {
    const int n = Mathf::Max(segments, 3);
    const float h = height * 0.5f;
    Builder b;
    // Side: a top and a bottom ring with a doubled seam, wound like the sphere's bands.
    for (int k = 0; k <= n; ++k) {
        const float phi = 2.0f * Mathf::PI * static_cast<float>(k) / static_cast<float>(n);
        const Vector3 out{std::cos(phi), 0.0f, std::sin(phi)};
        const float u = static_cast<float>(k) / static_cast<float>(n);
        b.Add(out * radius + Vector3::up() * h, out, {u, 1.0f});
        b.Add(out * radius + Vector3::down() * h, out, {u, 0.0f});
    }
    for (int k = 0; k < n; ++k) {
        const int tl = 2 * k;
        b.Quad(tl + 1, tl, tl + 2, tl + 3);
    }
    // Caps: a fan round each centre, with their own vertices for the flat normals.
    for (const float side : {1.0f, -1.0f}) {
        const Vector3 normal = Vector3::up() * side;
        const int centre = b.Add(normal * h, normal, {0.5f, 0.5f});
        const int first = centre + 1;
        for (int k = 0; k <= n; ++k) {
            const float phi = 2.0f * Mathf::PI * static_cast<float>(k) / static_cast<float>(n);
            const Vector3 out{std::cos(phi), 0.0f, std::sin(phi)};
            b.Add(out * radius + normal * h, normal, {0.5f + out.x * 0.5f, 0.5f + out.z * 0.5f});
        }
        for (int k = 0; k < n; ++k) {
            if (side > 0.0f) {
                b.triangles.insert(b.triangles.end(), {centre, first + k + 1, first + k});
            } else {
                b.triangles.insert(b.triangles.end(), {centre, first + k, first + k + 1});
            }
        }
    }
    return b.Build("Cylinder");
}

std::shared_ptr<Mesh> PrimitiveMesh::Quad(float size) {
    Builder b;
    AddFace(b, Vector3::zero(), Vector3::back(), Vector3::up(), size * 0.5f);
    return b.Build("Quad");
}

std::shared_ptr<Mesh> PrimitiveMesh::FlatRing(float inner, float outer, int segments, float y) {
    segments = std::max(segments, 3);
    std::vector<Vector3> v;
    std::vector<int> t;
    for (int i = 0; i <= segments; ++i) {
        const float a = Mathf::PI * 2.0f * static_cast<float>(i) / static_cast<float>(segments);
        v.push_back({inner * std::cos(a), y, inner * std::sin(a)});
        v.push_back({outer * std::cos(a), y, outer * std::sin(a)});
    }
    for (int i = 0; i < segments; ++i) {
        const int a = 2 * i;
        // Front faces up.
        t.insert(t.end(), {a, a + 3, a + 1, a, a + 2, a + 3});
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->setName("FlatRing");
    mesh->setVertices(std::move(v));
    mesh->setTriangles(std::move(t));
    mesh->RecalculateNormals();
    return mesh;
}

std::shared_ptr<Mesh> PrimitiveMesh::Create(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Cube:
            return Cube();
        case PrimitiveType::Sphere:
            return Sphere();
        case PrimitiveType::Plane:
            return Plane();
        case PrimitiveType::Cylinder:
            return Cylinder();
        case PrimitiveType::Quad:
            return Quad();
    }
    return nullptr;
}
