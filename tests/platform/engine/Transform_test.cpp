/*
 * Checks how local and world poses convert through a parent chain, how reparenting treats pose,
 * sibling order and active state, and how rotation helpers move and turn an object. Objects live
 * in the global engine, which is reset around each test. No frame is ever stepped, so each result
 * must be visible right after the setter that causes it.
 */
#include <gtest/gtest.h>

#include "platform/core/Quaternion.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace {

// Compares by component with a tolerance, since rotations go through trigonometry and rarely give
// exact zeros.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTest : public ::testing::Test {
  protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }
};

TEST_F(TransformTest, WorldValuesFollowTheParentChain) {
    GameObject* parent = GameObject::Create("P");
    parent->transform()->setLocalPosition({10.0f, 0.0f, 0.0f});
    parent->transform()->setLocalRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
    parent->transform()->setLocalScale({2.0f, 2.0f, 2.0f});
    GameObject* child = GameObject::Create("C", parent->transform());
    child->transform()->setLocalPosition({0.0f, 0.0f, 1.0f});
    // Yaw 90 turns +z toward +x (left-handed, y up); scale 2 doubles the offset.
    ExpectNear(child->transform()->position(), {12.0f, 0.0f, 0.0f});
    ExpectNear(child->transform()->forward(), {1.0f, 0.0f, 0.0f});
    ExpectNear(child->transform()->lossyScale(), {2.0f, 2.0f, 2.0f});
    // The way back: 12 - 10 leaves 2 along x, undoing the yaw turns that to 2 along z, and
    // dividing by the scale gives 1.
    ExpectNear(parent->transform()->InverseTransformPoint({12.0f, 0.0f, 0.0f}), {0.0f, 0.0f, 1.0f});

    child->transform()->setPosition({10.0f, 4.0f, 0.0f});
    // The world offset of 4 along y is untouched by the yaw and halved by the parent's scale of 2.
    ExpectNear(child->transform()->localPosition(), {0.0f, 2.0f, 0.0f});
}

TEST_F(TransformTest, SetParentKeepsOrDropsTheWorldPose) {
    GameObject* parent = GameObject::Create("P");
    parent->transform()->setPosition({5.0f, 0.0f, 0.0f});
    GameObject* a = GameObject::Create("A");
    a->transform()->setPosition({1.0f, 2.0f, 3.0f});
    a->transform()->SetParent(parent->transform(), true);
    ExpectNear(a->transform()->position(), {1.0f, 2.0f, 3.0f});
    // Keeping the world pose rewrites the local one: 1 - 5 = -4.
    ExpectNear(a->transform()->localPosition(), {-4.0f, 2.0f, 3.0f});

    GameObject* b = GameObject::Create("B");
    b->transform()->setPosition({1.0f, 2.0f, 3.0f});
    b->transform()->SetParent(parent->transform(), false);
    // Dropping it keeps the local values, so the object shifts by the parent's offset: 5 + 1 = 6.
    ExpectNear(b->transform()->position(), {6.0f, 2.0f, 3.0f});
    EXPECT_EQ(parent->transform()->childCount(), 2);
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 1);
    b->transform()->SetSiblingIndex(0);
    EXPECT_EQ(parent->transform()->GetChild(0), b->transform());
}

TEST_F(TransformTest, ParentingUnderAnInactiveObjectDeactivates) {
    GameObject* off = GameObject::Create("Off");
    off->SetActive(false);
    GameObject* a = GameObject::Create("A");
    a->transform()->SetParent(off->transform());
    // The object's own switch stays on; only the effective state follows the parent, so detaching
    // brings it back.
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(a->activeInHierarchy());
    a->transform()->SetParent(nullptr);
    EXPECT_TRUE(a->activeInHierarchy());
}

TEST_F(TransformTest, RotateAroundAndLookAt) {
    GameObject* go = GameObject::Create("G");
    go->transform()->setPosition({1.0f, 0.0f, 0.0f});
    // A yaw of 90 degrees carries +x to -z, matching the turn of +z to +x above.
    go->transform()->RotateAround(Vector3::zero(), Vector3::up(), 90.0f);
    ExpectNear(go->transform()->position(), {0.0f, 0.0f, -1.0f});
    go->transform()->LookAt({0.0f, 0.0f, 5.0f});
    ExpectNear(go->transform()->forward(), {0.0f, 0.0f, 1.0f});
    // Looking at its own position changes nothing.
    const Quaternion before = go->transform()->rotation();
    go->transform()->LookAt(go->transform()->position());
    EXPECT_EQ(go->transform()->rotation(), before);
}

}  // namespace
