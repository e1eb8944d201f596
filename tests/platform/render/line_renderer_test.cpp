/*
 * Exercises line and trail renderers through their public calls, with positions compared exactly
 * where no rotation is involved. The fixture resets the engine before each test because game
 * objects and time live in static engine state. Line tests read results straight after the
 * setters, while the trail gains and loses points only as Engine::Step advances frames.
 */
#include "platform/render/LineRenderer.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/TrailRenderer.h"

namespace {

class LineRendererTest : public ::testing::Test {
  protected:
    void SetUp() override { Engine::Reset(); }
};

TEST_F(LineRendererTest, PositionsAreGuardedByIndex) {
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    EXPECT_EQ(line->positions(), (std::vector<Vector3>{Vector3::zero(), Vector3::forward()}));
    // Growing keeps the two default points and appends zeros, so index 3 reads as zero before
    // anything is written there.
    line->setPositionCount(4);
    EXPECT_EQ(line->GetPosition(3), Vector3::zero());
    const Vector3 p{1, 2, 3};
    // 4 is the first index past the end. A bad read gives zero, and the full comparison further
    // down shows that the bad writes touched no neighbouring point.
    for (const int bad : {-1, 4, 100}) {
        line->SetPosition(bad, p);
        EXPECT_EQ(line->GetPosition(bad), Vector3::zero()) << bad;
    }
    line->SetPosition(0, p);
    line->SetPosition(3, p * 2.0f);
    EXPECT_EQ(line->positions(),
              (std::vector<Vector3>{p, Vector3::forward(), Vector3::zero(), p * 2.0f}));
    // A negative count is ignored rather than treated as zero, so the four points survive.
    line->setPositionCount(-1);
    EXPECT_EQ(line->positionCount(), 4);
    line->setPositionCount(1);
    EXPECT_EQ(line->positions(), (std::vector<Vector3>{p}));
    line->setPositionCount(0);
    EXPECT_EQ(line->GetPosition(0), Vector3::zero());
}

TEST_F(LineRendererTest, LocalPointsFollowTheTransform) {
    GameObject* go = GameObject::Create("Guide");
    go->transform()->setPosition({10, 0, 0});
    // A turn of 90 degrees about y takes +z to +x, so local (0, 1, 2) becomes (2, 1, 0), and
    // adding the position gives (12, 1, 0).
    go->transform()->setEulerAngles({0, 90, 0});
    auto* line = go->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {0, 1, 2}});
    EXPECT_EQ(line->WorldPositions(), line->positions());  // world space by default
    line->setUseWorldSpace(false);
    const auto world = line->WorldPositions();
    ASSERT_EQ(world.size(), 2u);
    EXPECT_NEAR(Vector3::Distance(world[0], {10, 0, 0}), 0.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Distance(world[1], {12, 1, 0}), 0.0f, 1e-5f);

    line->setStartWidth(0.02f);
    // Negative widths are clamped to zero.
    line->setEndWidth(-1.0f);
    EXPECT_FLOAT_EQ(line->startWidth(), 0.02f);
    EXPECT_FLOAT_EQ(line->endWidth(), 0.0f);
}

TEST_F(LineRendererTest, TrailKeepsRecentPointsOfTheMovingObject) {
    GameObject* ball = GameObject::Create("Ball");
    auto* trail = ball->AddComponent<TrailRenderer>();
    trail->setTime(0.54f);  // 32 frames of 1/60 s live, the 33rd has expired
    trail->setMinVertexDistance(0.5f);
    constexpr int kFrames = 90;
    for (int f = 1; f <= kFrames; ++f) {
        ball->transform()->setPosition({static_cast<float>(f), 0, 0});
        Engine::Step(1.0f / 60.0f);
    }
    // The newest point has age 0 and the oldest 32 frames, which makes 33 points, from x = 58 to x
    // = 90.
    ASSERT_EQ(trail->positionCount(), 33);
    EXPECT_EQ(trail->GetPosition(0), Vector3(kFrames - 32, 0, 0));
    EXPECT_EQ(trail->GetPosition(32), Vector3(kFrames, 0, 0));
    EXPECT_EQ(trail->GetPosition(33), Vector3::zero());

    // Standing still adds nothing; moving less than the minimum distance adds nothing.
    ball->transform()->setPosition({kFrames + 0.4f, 0, 0});
    Engine::Step(1.0f / 60.0f);
    EXPECT_EQ(trail->GetPosition(trail->positionCount() - 1), Vector3(kFrames, 0, 0));
    trail->setEmitting(false);
    // 40 frames outlast the 0.54 s lifetime, so the old points expire even though emission is off.
    for (int f = 0; f < 40; ++f) {
        Engine::Step(1.0f / 60.0f);
    }
    EXPECT_EQ(trail->positionCount(), 0);
}

}  // namespace
