/*
 * Tests the mesh container and the built-in shapes made from it. Setters validate their whole
 * input and return false without changing anything when indices or counts do not fit, so most
 * tests pair a refused call with a check that the old data survived. Vertices come first, because
 * triangles and per-vertex attributes are checked against their count. The shape tests then verify
 * sizes, counts, and that triangle winding agrees with the normals.
 */
#include "platform/render/Mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/render/PrimitiveMesh.h"

namespace {

// Two triangles over four vertices of a unit square in the xz plane, front face up.
std::shared_ptr<Mesh> Square() {
    auto m = std::make_shared<Mesh>();
    EXPECT_TRUE(m->setVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}}));
    // Both triangles run so that Cross(b - a, c - a) points to +y: for the first, (0, 0, 1) x (1,
    // 0, 1) = (0, 1, 0).
    EXPECT_TRUE(m->setTriangles({0, 1, 2, 0, 2, 3}));
    return m;
}

TEST(MeshTest, ReplacingVerticesKeepsSubMeshesOnlyWhenTheyStillFit) {
    auto m = Square();
    m->RecalculateNormals();
    const auto before = m->revision();

    // Same count: the triangles and the per-vertex normals stay, the bounds follow.
    ASSERT_TRUE(m->setVertices({{0, 2, 0}, {0, 2, 3}, {4, 2, 3}, {4, 2, 0}}));
    EXPECT_EQ(m->triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(m->normals().size(), 4u);
    // x spans 0 to 4, z spans 0 to 3 and y is constantly 2, hence the centre (2, 2, 1.5) and a
    // height of zero. No explicit RecalculateBounds is needed after setVertices.
    EXPECT_EQ(m->bounds(), Bounds({2, 2, 1.5f}, {4, 0, 3}));
    EXPECT_GT(m->revision(), before);

    // Fewer vertices than the triangles use: refused, nothing changes.
    const auto kept = m->vertices();
    // The triangles still use index 3, which a list of three vertices does not have.
    EXPECT_FALSE(m->setVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 1}}));
    EXPECT_EQ(m->vertices(), kept);
    EXPECT_EQ(m->triangleCount(), 2);
    EXPECT_EQ(m->bounds(), Bounds({2, 2, 1.5f}, {4, 0, 3}));

    // More vertices: accepted; attributes of the old count are dropped.
    ASSERT_TRUE(m->setVertices(std::vector<Vector3>(6, Vector3::one())));
    EXPECT_EQ(m->triangleCount(), 2);
    // Four normals cannot describe six vertices, so they are cleared, whereas the triangles still
    // index valid vertices and stay.
    EXPECT_TRUE(m->normals().empty());
}

TEST(MeshTest, TriangleListsAreCheckedAtTheirBounds) {
    auto m = Square();
    // Sub-mesh 1 starts empty, which is why a refused list must leave it empty below.
    m->setSubMeshCount(2);
    struct Case {
        std::vector<int> indices;
        int subMesh;
        bool accepted;
    };
    const Case cases[] = {
        {{1, 2, 3}, 1, true},    // highest vertex index
        {{1, 2, 4}, 1, false},   // one past the last vertex
        {{-1, 0, 1}, 1, false},  // negative index
        {{0, 1}, 1, false},      // not whole triangles
        {{0, 1, 2}, 2, false},   // sub-mesh past the last
        {{0, 1, 2}, -1, false},  // negative sub-mesh
        {{}, 1, true},           // empty is a valid list
    };
    for (const auto& c : cases) {
        // Each case works on a fresh copy, so an accepted list cannot leak into the next case.
        auto copy = std::make_shared<Mesh>(*m);
        EXPECT_EQ(copy->SetTriangles(c.indices, c.subMesh), c.accepted) << c.subMesh;
        // The accepted cases all target sub-mesh 1, so reading that one back is enough. The cases
        // with a bad sub-mesh number must leave it empty as well.
        const std::vector<int> expected = c.accepted ? c.indices : std::vector<int>{};
        EXPECT_EQ(copy->GetTriangles(1), expected);
        EXPECT_EQ(copy->GetTriangles(0), (std::vector<int>{0, 1, 2, 0, 2, 3}));
    }
    EXPECT_TRUE(m->GetTriangles(-1).empty());
    EXPECT_TRUE(m->GetTriangles(2).empty());
    ASSERT_TRUE(m->SetTriangles({3, 2, 1}, 1));
    // triangles() joins the sub-mesh lists in order, sub-mesh 0 first.
    EXPECT_EQ(m->triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3, 3, 2, 1}));
    // Index 9 is out of range, so the call is refused before it can disturb the two sub-meshes.
    EXPECT_FALSE(m->setTriangles({0, 1, 9}));
    EXPECT_EQ(m->subMeshCount(), 2);
    // A negative count is ignored.
    m->setSubMeshCount(-1);
    EXPECT_EQ(m->subMeshCount(), 2);
}

TEST(MeshTest, AttributeListsMustMatchTheVertexCount) {
    auto m = Square();
    EXPECT_FALSE(m->setNormals(std::vector<Vector3>(3)));
    EXPECT_FALSE(m->setUv(std::vector<Vector2>(5)));
    EXPECT_FALSE(m->setColors(std::vector<Color>(1)));
    EXPECT_TRUE(m->setUv(std::vector<Vector2>(4)));
    // An empty attribute list is accepted whatever the vertex count, since it means that the mesh
    // has no such attribute.
    EXPECT_TRUE(m->setColors({}));
}

TEST(MeshTest, RecalculatedNormalsFollowTheWinding) {
    auto m = Square();
    m->RecalculateNormals();
    for (const Vector3& n : m->normals()) {
        EXPECT_EQ(n, Vector3::up());
    }
    // A cube's faces own their vertices, so recomputed normals equal the face normals.
    auto cube = PrimitiveMesh::Cube();
    const auto built = cube->normals();
    // The built normals are removed first, so that the comparison cannot pass on leftovers.
    ASSERT_TRUE(cube->setNormals({}));
    cube->RecalculateNormals();
    ASSERT_EQ(cube->normals().size(), built.size());
    for (std::size_t i = 0; i < built.size(); ++i) {
        EXPECT_NEAR(Vector3::Distance(cube->normals()[i], built[i]), 0.0f, 1e-6f) << i;
    }
}

TEST(MeshTest, BoundsEncloseEveryVertex) {
    Mesh m;
    EXPECT_EQ(m.bounds(), Bounds());
    ASSERT_TRUE(m.setVertices({{-1, 0, 2}, {3, -4, 2}, {0, 6, 5}}));
    m.RecalculateBounds();
    // x runs from -1 to 3, y from -4 to 6 and z from 2 to 5, so the centre is (1, 1, 3.5) and the
    // size (4, 10, 3).
    EXPECT_EQ(m.bounds().center, Vector3(1, 1, 3.5f));
    EXPECT_EQ(m.bounds().size, Vector3(4, 10, 3));
    // (3, 6, 5) is the maximum corner, and the border counts as inside.
    EXPECT_TRUE(m.bounds().Contains({3, 6, 5}));
    EXPECT_FALSE(m.bounds().Contains({3.01f, 6, 5}));
    m.Clear();
    EXPECT_EQ(m.vertexCount(), 0);
    // Clearing leaves one empty sub-mesh rather than none.
    EXPECT_EQ(m.subMeshCount(), 1);
    EXPECT_EQ(m.bounds(), Bounds());
}

TEST(MeshTest, PrimitivesHaveTheUsualSizesAndOutwardWinding) {
    struct Case {
        PrimitiveType type;
        int vertices;
        int triangles;
        Vector3 size;
        bool closed;
    };
    // The sphere has 24 x 16 cells of two triangles, 768 in all, minus 24 at each pole where a
    // cell has only one, which leaves 720. The plane has 10 x 10 cells, so 11 x 11 = 121 vertices
    // and 200 triangles.
    const Case cases[] = {
        {PrimitiveType::Cube, 24, 12, {1, 1, 1}, true},
        {PrimitiveType::Sphere, 25 * 17, 24 * 16 * 2 - 2 * 24, {1, 1, 1}, true},
        {PrimitiveType::Plane, 121, 200, {10, 0, 10}, false},
        {PrimitiveType::Cylinder, 50 + 52, 48 + 48, {1, 2, 1}, true},
        {PrimitiveType::Quad, 4, 2, {1, 1, 0}, false},
    };
    for (const auto& c : cases) {
        const auto mesh = PrimitiveMesh::Create(c.type);
        const int id = static_cast<int>(c.type);
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->vertexCount(), c.vertices) << id;
        EXPECT_EQ(mesh->triangleCount(), c.triangles) << id;
        EXPECT_EQ(mesh->normals().size(), mesh->vertices().size()) << id;
        EXPECT_EQ(mesh->uv().size(), mesh->vertices().size()) << id;
        EXPECT_NEAR(Vector3::Distance(mesh->bounds().size, c.size), 0.0f, 1e-5f) << id;
        EXPECT_NEAR(mesh->bounds().center.magnitude(), 0.0f, 1e-5f) << id;

        const auto& v = mesh->vertices();
        const auto& n = mesh->normals();
        const auto tris = mesh->triangles();
        for (std::size_t t = 0; t < tris.size(); t += 3) {
            const auto a = static_cast<std::size_t>(tris[t]);
            const auto b = static_cast<std::size_t>(tris[t + 1]);
            const auto d = static_cast<std::size_t>(tris[t + 2]);
            // The cross product of two edges points to the front of the face. Zero length would
            // mean that corners coincide or lie on one line.
            const Vector3 face = Vector3::Cross(v[b] - v[a], v[d] - v[a]);
            ASSERT_GT(face.magnitude(), 0.0f) << id << " degenerate triangle " << t / 3;
            // Each corner normal must lie on the front side of its triangle, or lighting and
            // winding would disagree.
            for (const std::size_t k : {a, b, d}) {
                ASSERT_GT(Vector3::Dot(face, n[k]), 0.0f) << id << " triangle " << t / 3;
            }
            // The closed shapes are convex and centred on the origin, so the sum of the corners
            // points outward. For the flat shapes the origin lies in the plane of the faces and
            // the product would be zero.
            if (c.closed) {
                ASSERT_GT(Vector3::Dot(face, v[a] + v[b] + v[d]), 0.0f) << id;
            }
        }
    }
    EXPECT_EQ(PrimitiveMesh::Quad()->normals()[0], Vector3::back());
    EXPECT_EQ(PrimitiveMesh::Plane()->normals()[0], Vector3::up());
}

}  // namespace

namespace {

// A flat ring lies between its radii at its height and faces up.
TEST(PrimitiveMeshTest, FlatRingLiesBetweenItsRadiiFacingUp) {
    const auto ring = PrimitiveMesh::FlatRing(0.3f, 0.5f, 16, 0.01f);
    // 16 segments need 17 pairs of vertices, because the first pair is repeated where the ring
    // closes. Two triangles per segment make 32.
    ASSERT_EQ(ring->vertexCount(), 34);
    EXPECT_EQ(ring->triangleCount(), 32);
    for (int i = 0; i < ring->vertexCount(); ++i) {
        const Vector3 v = ring->vertices()[static_cast<std::size_t>(i)];
        // Even indices lie on the inner radius and odd ones on the outer radius.
        EXPECT_NEAR(std::hypot(v.x, v.z), i % 2 == 0 ? 0.3f : 0.5f, 1e-5f);
        EXPECT_FLOAT_EQ(v.y, 0.01f);
        EXPECT_NEAR(ring->normals()[static_cast<std::size_t>(i)].y, 1.0f, 1e-5f);
    }
}

}  // namespace
