/*
 * Vertical rays are cast at boxes, balls, capsules and mesh floors placed at known heights, and
 * the hits are compared with positions worked out by hand. RaycastAll is checked for which
 * colliders it lists and in what order, Raycast for its yes or no answer and its nearest hit. No
 * test steps the simulation, so edits to transforms, shapes and meshes have to be visible to the
 * very next query.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "PhysicsScene.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "support/Harness.h"

using namespace physics_test;

namespace {

class RaycastTest : public ::testing::Test {
  protected:
    Harness harness;
};

// Keeps the order and any repeats, so comparing the result checks sorting and uniqueness as well
// as the names.
std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> out;
    for (const RaycastHit& h : hits) {
        out.push_back(h.name);
    }
    return out;
}

TEST_F(RaycastTest, EveryColliderOnTheRayOnceNearestFirst) {
    GameObject* high = StaticBox("High", {0, 5, 0}, {2, 1, 2});
    high->setTag("LAND");
    StaticBox("Low", {0, 1, 0}, {2, 1, 2});
    GameObject* ball = Ball("Ball", {0, 3, 0}, 0.5f);
    ball->GetComponent<Rigidbody>()->setIsKinematic(true);
    StaticBox("Aside", {5, 3, 0}, {1, 1, 1});

    // From y 10 the ray meets top surfaces at 5.5, 3.5 and 1.5, which gives distances 4.5, 6.5 and
    // 8.5. The box at x 5 reaches only down to x 4.5 and is missed.
    const auto hits = Physics::RaycastAll({0, 10, 0}, Vector3::down(), 100.0f);
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"High", "Ball", "Low"}));
    EXPECT_NEAR(hits[0].distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hits[0].point.y, 5.5f, 1e-4f);
    EXPECT_NEAR(hits[0].normal.y, 1.0f, 1e-4f);
    EXPECT_EQ(hits[0].tag, "LAND");
    EXPECT_FALSE(hits[0].isMeshCollider);
    // Only mesh colliders have triangles to number; a box reports -1.
    EXPECT_EQ(hits[0].triangleIndex, -1);
    EXPECT_NEAR(hits[1].point.y, 3.5f, 1e-3f);
    EXPECT_EQ(hits[1].rigidbody, ball->GetComponent<Rigidbody>());
    EXPECT_NEAR(hits[2].distance, 8.5f, 1e-4f);

    RaycastHit nearest;
    // The direction has length 3 here: it need not be a unit vector.
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -3, 0}, nearest));
    EXPECT_EQ(nearest.name, "High");
}

// The ray starts 9 m above the top face, so the limits 9.001 and 8.999 fall just on either side of
// it. An infinite limit is accepted, while a zero or negative limit and a zero direction give a
// miss.
TEST_F(RaycastTest, MaxDistanceAndDirectionAreCheckedAtTheirBounds) {
    StaticBox("Box", {0, 0, 0}, {2, 2, 2});  // top face at y 1
    struct Case {
        Vector3 direction;
        float maxDistance;
        bool hits;
    };
    const Case cases[] = {
        {Vector3::down(), 9.001f, true},
        {Vector3::down(), 8.999f, false},
        {Vector3::down(), std::numeric_limits<float>::infinity(), true},
        {Vector3::down(), 0.0f, false},
        {Vector3::down(), -5.0f, false},
        {Vector3::zero(), 100.0f, false},
        {Vector3::up(), 100.0f, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Physics::Raycast({0, 10, 0}, c.direction, c.maxDistance), c.hits)
            << c.maxDistance;
    }
}

TEST_F(RaycastTest, MeshHitsNameTheTriangleAndTheSubMeshMaterial) {
    MeshFloor("Floor", 0.0f, 10.0f, "GREEN (Instance)", "OB");
    struct Case {
        float x;
        float z;
        int subMesh;
        const char* material;
        std::vector<int> triangles;  // either of the sub-mesh's two triangles
    };
    // Triangle numbers run on through the whole mesh: sub-mesh 0 owns 0 and 1, so sub-mesh 1
    // starts at 2. The two points in each half lie on opposite sides of its diagonal.
    const Case cases[] = {
        {-5.0f, 8.0f, 0, "GREEN (Instance)", {0}},
        {-2.0f, -8.0f, 0, "GREEN (Instance)", {1}},
        {5.0f, -8.0f, 1, "OB", {3}},
        {2.0f, 8.0f, 1, "OB", {2}},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({c.x, 50, c.z}, Vector3::down(), hit)) << c.x;
        EXPECT_TRUE(hit.isMeshCollider);
        EXPECT_EQ(hit.subMeshIndex, c.subMesh) << c.x << "," << c.z;
        EXPECT_EQ(hit.materialName, c.material);
        EXPECT_EQ(hit.triangleIndex, c.triangles.front()) << c.x << "," << c.z;
        EXPECT_NEAR(hit.point.y, 0.0f, 1e-5f);
        EXPECT_NEAR(hit.normal.y, 1.0f, 1e-5f);
    }
    // Only the front faces stop a ray: from below the floor is not there.
    EXPECT_FALSE(Physics::Raycast({-5, -5, 5}, Vector3::up(), 100.0f));
}

// The ray crosses both sheets, at y 1 and at y 0, but they belong to one collider, so RaycastAll
// returns one hit for it.
TEST_F(RaycastTest, ATwoLayerMeshGivesItsNearestHitOnly) {
    GameObject* floor = MeshFloor("Floor", 0.0f, 10.0f);
    auto mesh = floor->GetComponent<MeshFilter>()->sharedMesh();
    // A second sheet 1 m higher over the same ground in a third sub-mesh.
    std::vector<Vector3> v = mesh->vertices();
    // Triangle indices count from the start of the whole vertex list, so the new corners begin at
    // the old size.
    const int base = static_cast<int>(v.size());
    // The corner order makes this sheet face up; reversed, the ray from above would pass through
    // it.
    v.insert(v.end(), {{-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}});
    ASSERT_TRUE(mesh->setVertices(v));
    // The third sub-mesh has to exist before triangles can be put at index 2.
    mesh->setSubMeshCount(3);
    ASSERT_TRUE(mesh->SetTriangles({base, base + 1, base + 2}, 2));
    const auto hits = Physics::RaycastAll({-0.5f, 10, 0.5f}, Vector3::down(), 100.0f);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].point.y, 1.0f, 1e-5f);
    EXPECT_EQ(hits[0].subMeshIndex, 2);
    // The floor already uses 0 to 3, so the added triangle is number 4.
    EXPECT_EQ(hits[0].triangleIndex, 4);
    EXPECT_EQ(hits[0].materialName, "");  // the renderer has no third slot
}

TEST_F(RaycastTest, TriggersCountUnlessSwitchedOffAndDisabledCollidersDoNot) {
    GameObject* zone = StaticBox("Zone", {0, 5, 0}, {2, 2, 2});
    zone->GetComponent<BoxCollider>()->setIsTrigger(true);
    GameObject* cap = GameObject::Create("Pole");
    cap->transform()->setPosition({0, 1, 0});
    auto* capsule = cap->AddComponent<CapsuleCollider>();
    capsule->setRadius(0.01f);
    capsule->setHeight(2.0f);
    EXPECT_EQ(Names(Physics::RaycastAll({0, 10, 0}, Vector3::down())),
              (std::vector<std::string>{"Zone", "Pole"}));
    RaycastHit top;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::down(), top));
    // The zone is 2 m high around y 5, so its top is at 6. A trigger can therefore be the nearest
    // hit and hide the solid pole below it.
    EXPECT_NEAR(top.point.y, 6.0f, 1e-4f);

    // This switch belongs to Physics as a whole, not to one collider or one call.
    Physics::setQueriesHitTriggers(false);
    EXPECT_EQ(Names(Physics::RaycastAll({0, 10, 0}, Vector3::down())),
              (std::vector<std::string>{"Pole"}));
    // With triggers still switched off, disabling the pole leaves nothing on the ray.
    capsule->setEnabled(false);
    EXPECT_TRUE(Physics::RaycastAll({0, 10, 0}, Vector3::down()).empty());
}

TEST_F(RaycastTest, ShapesFollowScaleAndValueChanges) {
    GameObject* box = StaticBox("Box", {0, 0, 0}, {1, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::down(), hit));
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-4f);
    // Scaling by 4 stretches the half height from 0.5 to 2.
    box->transform()->setLocalScale({1, 4, 1});
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::down(), hit));
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-4f);
    // The centre is in local units, so the scale moves it too: 1 * 4 = 4, plus the half height 2,
    // puts the top at 6.
    box->GetComponent<BoxCollider>()->setCenter({0, 1, 0});
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, Vector3::down(), hit));
    EXPECT_NEAR(hit.point.y, 6.0f, 1e-4f);
    // The box now spans x 2.5 to 3.5, clear of the ray at x 0.
    box->transform()->setPosition({3, 0, 0});
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, Vector3::down(), 100.0f));
}

}  // namespace
