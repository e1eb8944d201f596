/*
 * Checks how anchors, pivot, size, rotation and scale turn into screen corners, and how screen
 * points map back. Tests set layout values on objects under the fixture's canvas and read the
 * results straight away, without running a frame. Layout values are in canvas units, while world
 * corners and positions are in screen pixels, so the canvas scale factor stands between the two.
 * Exact comparison is used where the numbers come out even, and a small tolerance where rotation
 * or division brings in rounding.
 */
#include "platform/widgets/RectTransform.h"

#include <gtest/gtest.h>

#include <array>

#include "WidgetFixture.h"
#include "platform/engine/Transform.h"

namespace {

// Allows a thousandth of a pixel, since turning by an angle goes through rounded sines and
// cosines.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// One layout and the corners it must give. The anchors pick a span of the parent, sizeDelta is
// added to that span, and the pivot is placed at the anchors plus anchoredPosition. Rotation and
// scale then act about the pivot. For the stretched case, 1280 - 20 = 1260 and 720 - 40 = 680,
// centred on (640, 360), giving x 10..1270 and y 20..700.
struct CornerCase {
    const char* name = "";
    // Resolution in pixels. The canvas scale is the smaller of width / 1280 and height / 720, so
    // 1920 x 1080 gives 1.5, while 1280 x 1440 and 2560 x 720 both give 1.
    Vector2 screen{};
    Vector2 anchorMin{}, anchorMax{}, pivot{}, sizeDelta{}, anchoredPosition{};
    // Positive angles turn counterclockwise. In the case turned about its centre, the bottom left
    // corner at offset (-100, -50) moves to (50, -100), which is (690, 260) on screen.
    float rotation = 0.0f;  // degrees
    Vector2 scale{};
    // The names belong to the rectangle itself and not to the screen: after a turn of 180 degrees
    // the first corner is the upper right one on screen.
    std::array<Vector2, 4> corners{};  // bottom left, top left, top right, bottom right
};

// Expected corners worked out by hand from the anchor, pivot and scale rules.
const CornerCase kCornerCases[] = {
    {"centred",
     {1280, 720},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {200, 100},
     {0, 0},
     0,
     {1, 1},
     {{{540, 310}, {540, 410}, {740, 410}, {740, 310}}}},
    {"bottom left pivot",
     {1280, 720},
     {0, 0},
     {0, 0},
     {0, 0},
     {100, 50},
     {10, 20},
     0,
     {1, 1},
     {{{10, 20}, {10, 70}, {110, 70}, {110, 20}}}},
    {"stretched with margins",
     {1280, 720},
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {-20, -40},
     {0, 0},
     0,
     {1, 1},
     {{{10, 20}, {10, 700}, {1270, 700}, {1270, 20}}}},
    {"top right corner inset",
     {1280, 720},
     {1, 1},
     {1, 1},
     {1, 1},
     {100, 100},
     {-10, -10},
     0,
     {1, 1},
     {{{1170, 610}, {1170, 710}, {1270, 710}, {1270, 610}}}},
    {"horizontal band",
     {1280, 720},
     {0.25f, 0.5f},
     {0.75f, 0.5f},
     {0.5f, 0},
     {0, 40},
     {0, -100},
     0,
     {1, 1},
     {{{320, 260}, {320, 300}, {960, 300}, {960, 260}}}},
    {"canvas scaled 1.5",
     {1920, 1080},
     {0, 0},
     {0, 0},
     {0, 0},
     {100, 50},
     {10, 20},
     0,
     {1, 1},
     {{{15, 30}, {15, 105}, {165, 105}, {165, 30}}}},
    {"tall screen keeps width scale",
     {1280, 1440},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {200, 100},
     {0, 0},
     0,
     {1, 1},
     {{{540, 670}, {540, 770}, {740, 770}, {740, 670}}}},
    {"wide screen right edge",
     {2560, 720},
     {1, 0},
     {1, 0},
     {1, 0},
     {100, 100},
     {0, 0},
     0,
     {1, 1},
     {{{2460, 0}, {2460, 100}, {2560, 100}, {2560, 0}}}},
    {"turned 90 about centre",
     {1280, 720},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {200, 100},
     {0, 0},
     90,
     {1, 1},
     {{{690, 260}, {590, 260}, {590, 460}, {690, 460}}}},
    {"turned 90 about corner pivot",
     {1280, 720},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {200, 100},
     {0, 0},
     90,
     {1, 1},
     {{{640, 360}, {540, 360}, {540, 560}, {640, 560}}}},
    {"scaled about centre",
     {1280, 720},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {200, 100},
     {0, 0},
     0,
     {2, 0.5f},
     {{{440, 335}, {440, 385}, {840, 385}, {840, 335}}}},
    {"turned and canvas scaled",
     {2560, 1440},
     {0, 0},
     {0, 0},
     {0, 0},
     {100, 50},
     {100, 100},
     180,
     {1, 1},
     {{{200, 200}, {200, 100}, {0, 100}, {0, 200}}}},
};

class RectTransformTest : public WidgetFixture {};

TEST_F(RectTransformTest, WorldCornersFollowAnchorsPivotSizePositionRotationAndScale) {
    for (const CornerCase& c : kCornerCases) {
        SCOPED_TRACE(c.name);
        // The resolution comes first in each pass because it sets the canvas scale. At 2560 x 1440
        // the scale is 2, so a pivot at (100, 100) lands on pixel (200, 200).
        ASSERT_TRUE(Screen::SetResolution(static_cast<int>(c.screen.x),
                                          static_cast<int>(c.screen.y), false));
        GameObject* go = GameObject::Create(c.name, canvasObject_->transform());
        RectTransform* rt = RectTransform::Of(go);
        rt->setAnchorMin(c.anchorMin);
        rt->setAnchorMax(c.anchorMax);
        rt->setPivot(c.pivot);
        rt->setSizeDelta(c.sizeDelta);
        rt->setAnchoredPosition(c.anchoredPosition);
        rt->setRotation(c.rotation);
        go->transform()->setLocalScale({c.scale.x, c.scale.y, 1.0f});
        const auto corners = rt->GetWorldCorners();
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(corners[i].x, c.corners[i].x, 1e-3f) << "corner " << i;
            EXPECT_NEAR(corners[i].y, c.corners[i].y, 1e-3f) << "corner " << i;
        }
        // The angle reads back as it was set, so 180 must not come back as -180.
        EXPECT_NEAR(rt->rotation(), c.rotation, 1e-3f);
    }
}

TEST_F(RectTransformTest, ChildLaysOutInParentRectangleAndTurnsWithIt) {
    GameObject* parent = Place("Panel", {100, 100}, {400, 200});
    GameObject* child = GameObject::Create("Fill", parent->transform());
    RectTransform* rt = RectTransform::Of(child);
    // The child spans the right half of the panel over its full height, and a sizeDelta of zero
    // makes it fill that span exactly: 200 by 200.
    rt->setAnchorMin({0.5f, 0.0f});
    rt->setAnchorMax({1.0f, 1.0f});
    rt->setSizeDelta({0, 0});
    // The local rectangle is measured from the child's own pivot, here its centre, so it starts at
    // (-100, -100).
    EXPECT_EQ(rt->rect(), Rect(-100, -100, 200, 200));
    auto corners = rt->GetWorldCorners();
    EXPECT_EQ(corners[0], Vector3(300, 100, 0));
    EXPECT_EQ(corners[2], Vector3(500, 300, 0));

    // Turning the panel a quarter about its lower-left pivot carries the child round it.
    RectTransform::Of(parent)->setRotation(90);
    // Measured from the pivot at (100, 100), the child's first corner was at (200, 0). A quarter
    // turn takes that to (0, 200), which is (100, 300) on screen.
    corners = rt->GetWorldCorners();
    ExpectNear(corners[0], {100, 300, 0});
    ExpectNear(corners[2], {-100, 500, 0});

    // The parent growing moves the stretched child with it; its sizeDelta stays.
    RectTransform::Of(parent)->setRotation(0);
    // The panel's anchors do not stretch it, so the whole 600 goes into its sizeDelta. The child's
    // left edge then sits at 100 + 0.5 * 600 = 400.
    RectTransform::Of(parent)->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 600);
    EXPECT_EQ(RectTransform::Of(parent)->sizeDelta(), Vector2(600, 200));
    EXPECT_EQ(rt->GetWorldCorners()[0], Vector3(400, 100, 0));
    EXPECT_EQ(rt->sizeDelta(), Vector2(0, 0));
}

TEST_F(RectTransformTest, TransformPositionsReadAndWriteScreenPixels) {
    ASSERT_TRUE(Screen::SetResolution(1920, 1080, false));
    GameObject* go = Place("Tag", {100, 40}, {80, 20});
    // At this resolution the scale is 1.5, so the corner (100, 40) is at pixel (150, 60).
    EXPECT_EQ(go->transform()->position(), Vector3(150, 60, 0));

    // Placing the object at a screen point moves its rectangle there.
    go->transform()->setPosition({300, 600, 0});
    RectTransform* rt = RectTransform::Of(go);
    // Writing a position divides by the scale: 300 / 1.5 = 200 and 600 / 1.5 = 400. The size stays
    // 80 by 20 units, or 120 by 30 pixels.
    EXPECT_NEAR(rt->anchoredPosition().x, 200, 1e-3f);
    EXPECT_NEAR(rt->anchoredPosition().y, 400, 1e-3f);
    ExpectNear(rt->GetWorldCorners()[0], {300, 600, 0});
    ExpectNear(rt->GetWorldCorners()[2], {420, 630, 0});
}

TEST_F(RectTransformTest, OffsetsMoveOneEdgeOnly) {
    RectTransform* rt = RectTransform::Of(Place("Box", {100, 100}, {200, 100}));
    // Moving the lower left corner leaves the upper right one at (300, 200), so the size becomes
    // 210 by 120. The next call takes the right edge to 310 and the width to 220.
    rt->setOffsetMin({90, 80});
    rt->setOffsetMax({310, 200});
    const auto corners = rt->GetWorldCorners();
    EXPECT_EQ(corners[0], Vector3(90, 80, 0));
    EXPECT_EQ(corners[2], Vector3(310, 200, 0));
    EXPECT_EQ(rt->sizeDelta(), Vector2(220, 120));
}

TEST_F(RectTransformTest, ContainsScreenPointIncludesExactEdges) {
    RectTransform* upright = RectTransform::Of(Place("Upright", {10, 20}, {100, 50}));
    GameObject* turnedObject = GameObject::Create("Turned", canvasObject_->transform());
    RectTransform* turned = RectTransform::Of(turnedObject);
    turned->setSizeDelta({200, 100});
    turned->setRotation(90);  // covers x 590..690, y 260..460

    struct PointCase {
        RectTransform* rt = nullptr;
        Vector2 point{};
        bool inside = false;
    };
    // The upright rectangle covers x 10..110, y 20..70. The last point, (740, 360), lies on the
    // edge of the other rectangle as it was before turning, so it would pass if the rotation were
    // ignored.
    const PointCase cases[] = {
        {upright, {10, 20}, true},      {upright, {110, 70}, true},
        {upright, {10, 45}, true},      {upright, {110, 45}, true},
        {upright, {60, 20}, true},      {upright, {60, 70}, true},
        {upright, {9.99f, 45}, false},  {upright, {110.01f, 45}, false},
        {upright, {60, 19.99f}, false}, {upright, {60, 70.01f}, false},
        {turned, {640, 360}, true},     {turned, {590, 360}, true},
        {turned, {690, 260}, true},     {turned, {640, 460}, true},
        {turned, {589.9f, 360}, false}, {turned, {690.1f, 260}, false},
        {turned, {640, 460.1f}, false}, {turned, {740, 360}, false},
    };
    for (const PointCase& c : cases) {
        EXPECT_EQ(c.rt->ContainsScreenPoint(c.point), c.inside)
            << c.rt->gameObject()->name() << " at " << c.point.x << ", " << c.point.y;
    }
}

TEST_F(RectTransformTest, CanvasCoversScreenAndLocalPointsInvertTheMapping) {
    ASSERT_TRUE(Screen::SetResolution(1920, 1080, false));
    RectTransform* canvasRect = RectTransform::Of(canvasObject_);
    EXPECT_EQ(canvas_->scaleFactor(), 1.5f);
    EXPECT_EQ(canvasRect->GetWorldCorners()[0], Vector3(0, 0, 0));
    EXPECT_EQ(canvasRect->GetWorldCorners()[2], Vector3(1920, 1080, 0));

    RectTransform* rt = RectTransform::Of(Place("Box", {100, 100}, {200, 100}));
    rt->setRotation(90);
    // The pivot is at pixel (150, 150), so the point is 30 pixels above it. Dividing by 1.5 gives
    // 20 units, and undoing the quarter turn puts them along x.
    const auto local = rt->ScreenPointToLocalPoint({150, 180});
    ASSERT_TRUE(local.has_value());
    EXPECT_NEAR(local->x, 20, 1e-3f);
    EXPECT_NEAR(local->y, 0, 1e-3f);
    // A scale of zero flattens the rectangle to a line, so the mapping cannot be inverted and the
    // result is empty.
    rt->gameObject()->transform()->setLocalScale({0, 1, 1});
    EXPECT_FALSE(rt->ScreenPointToLocalPoint({150, 180}).has_value());
}

}  // namespace
