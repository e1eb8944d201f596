/*
 * Camera mathematics is checked against values that can be worked out by hand: world to pixels,
 * pixels back to world, and rays through pixels. The remaining tests cover the camera's limits and
 * defaults, the choice of the main camera, its velocity and its layer mask. Engine and Screen hold
 * global state that projections and camera lookup depend on, so the fixture resets both before
 * each test. Engine::Step is called where a result depends on frames passing, as with velocity and
 * destroyed objects.
 */
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/os/Screen.h"

namespace {

// Half of the 60 degree vertical field of view: at depth z the top edge of the view is z * kTan30
// above the axis.
const float kTan30 = std::tan(30.0f * 3.14159265358979f / 180.0f);
// Width over height of the 1280 x 720 screen that tests get when they set no resolution of their
// own.
constexpr float kWide = 1280.0f / 720.0f;

// The tolerance applies to each component separately, and the label tells apart failures that come
// from the same loop.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance,
                const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

class CameraTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Clears cameras left by earlier tests, which would otherwise turn up in Camera::main()
        // and allCameras().
        Engine::Reset();
        Screen::Reset();
    }
    // The resolution is global, so it is put back for whatever test runs next.
    void TearDown() override { Screen::Reset(); }

    // Angles are in degrees. The camera comes back untagged; tests that need it as the main camera
    // set the tag themselves.
    static Camera* MakeCamera(const Vector3& position, const Vector3& euler,
                              const std::string& name = "Cam") {
        GameObject* go = GameObject::Create(name);
        go->transform()->setPosition(position);
        go->transform()->setEulerAngles(euler);
        return go->AddComponent<Camera>();
    }
};

// One row of the projection table. The viewport is in fractions of the screen, with its origin at
// the bottom left, while the expected point is in pixels.
struct ProjectionCase {
    const char* name;
    Vector3 camPosition;
    Vector3 camEuler;
    float fov;
    int screenW;
    int screenH;
    Rect viewport;
    float aspectOverride;  // 0: from the screen
    Vector3 world;
    Vector3 screen;  // expected pixels, z = depth along forward
};

// Each expected pixel is the viewport centre plus a share of its half size. Sideways the share is
// x / (z * tan(fov / 2) * aspect), upwards the same without the aspect. A point behind the camera
// has negative z, which flips the sign: half the right edge at z -10 gives -0.5, so 640 - 0.5 *
// 640 = 320. With the camera pitched down 30 degrees, a point level with it lies 30 degrees above
// the view axis, exactly on the top edge, at depth 10 * cos 30, about 8.66.
TEST_F(CameraTest, WorldToScreenMatchesClosedForms) {
    const Rect full{0.0f, 0.0f, 1.0f, 1.0f};
    const Vector3 at{5.0f, 2.0f, -3.0f};     // a camera turned to look along +x
    const Vector3 yaw90{0.0f, 90.0f, 0.0f};  // its right is -z
    const ProjectionCase cases[] = {
        {"straight ahead is the centre",
         {},
         {},
         60,
         1280,
         720,
         full,
         0,
         {0, 0, 10},
         {640, 360, 10}},
        {"top edge of the frustum",
         {},
         {},
         60,
         1280,
         720,
         full,
         0,
         {0, 10 * kTan30, 10},
         {640, 720, 10}},
        {"bottom edge", {}, {}, 60, 1280, 720, full, 0, {0, -4 * kTan30, 4}, {640, 0, 4}},
        {"right edge uses the aspect",
         {},
         {},
         60,
         1280,
         720,
         full,
         0,
         {10 * kTan30 * kWide, 0, 10},
         {1280, 360, 10}},
        {"bottom-left corner",
         {},
         {},
         60,
         1280,
         720,
         full,
         0,
         {-10 * kTan30 * kWide, -10 * kTan30, 10},
         {0, 0, 10}},
        {"behind on the axis: negative depth",
         {},
         {},
         60,
         1280,
         720,
         full,
         0,
         {0, 0, -5},
         {640, 360, -5}},
        {"behind to the right mirrors to the left",
         {},
         {},
         60,
         1280,
         720,
         full,
         0,
         {5 * kTan30 * kWide, 0, -10},
         {320, 360, -10}},
        {"square screen: the right edge is the top edge's slope",
         {},
         {},
         60,
         800,
         800,
         full,
         0,
         {10 * kTan30, 0, 10},
         {800, 400, 10}},
        {"aspect set by hand",
         {},
         {},
         60,
         1280,
         720,
         full,
         2.0f,
         {10 * kTan30 * 2, 0, 10},
         {1280, 360, 10}},
        {"90 degrees: the top edge is at y = z",
         {},
         {},
         90,
         1280,
         720,
         full,
         0,
         {0, 7, 7},
         {640, 720, 7}},
        {"moved and turned: ahead",
         at,
         yaw90,
         60,
         1280,
         720,
         full,
         0,
         at + Vector3{10, 0, 0},
         {640, 360, 10}},
        {"moved and turned: top",
         at,
         yaw90,
         60,
         1280,
         720,
         full,
         0,
         at + Vector3{10, 10 * kTan30, 0},
         {640, 720, 10}},
        {"moved and turned: right is -z",
         at,
         yaw90,
         60,
         1280,
         720,
         full,
         0,
         at + Vector3{10, 0, -10 * kTan30 * kWide},
         {1280, 360, 10}},
        {"pitched down 30: a point below ahead sits at the top edge",
         {},
         {30, 0, 0},
         60,
         1280,
         720,
         full,
         0,
         {0, 0, 10},
         {640, 720, 10 * std::cos(30.0f * 3.14159265f / 180.0f)}},
        {"right half of the screen: centre at 960, its own aspect",
         {},
         {},
         60,
         1280,
         720,
         {0.5f, 0.0f, 0.5f, 1.0f},
         0,
         {10 * kTan30 * (640.0f / 720.0f), 0, 10},
         {1280, 360, 10}},
    };
    for (const auto& c : cases) {
        // Every row starts with an empty scene and its own screen size, so no camera or resolution
        // carries over from the row before.
        Engine::Reset();
        ASSERT_TRUE(Screen::SetResolution(c.screenW, c.screenH, false));
        Camera* cam = MakeCamera(c.camPosition, c.camEuler);
        cam->setFieldOfView(c.fov);
        cam->setRect(c.viewport);
        // Called only for rows that ask for it, since a value set by hand would take the place of
        // the one from the screen.
        if (c.aspectOverride > 0.0f) {
            cam->setAspect(c.aspectOverride);
        }
        ExpectNear(cam->WorldToScreenPoint(c.world), c.screen, 2e-3f, c.name);
        // The expected viewport point is derived from the expected pixels, so one table tests both
        // methods. For the right half of the screen, pixel 1280 gives (1280 - 640) / 640 = 1.
        const Rect px = cam->pixelRect();
        const Vector3 viewport{(c.screen.x - px.x) / px.width, (c.screen.y - px.y) / px.height,
                               c.screen.z};
        ExpectNear(cam->WorldToViewportPoint(c.world), viewport, 2e-6f, c.name);
    }
}

// The size is half the visible height, so y 5 is the top edge at whatever depth, and the left edge
// is at -5 * 16 / 9, about -8.89. Depth is still reported in z but no longer moves the pixel.
TEST_F(CameraTest, OrthographicMapsByHalfHeight) {
    Camera* cam = MakeCamera({}, {});
    cam->setOrthographic(true);
    cam->setOrthographicSize(5.0f);
    ExpectNear(cam->WorldToScreenPoint({0, 5, 10}), {640, 720, 10}, 1e-3f, "top");
    ExpectNear(cam->WorldToScreenPoint({-5 * kWide, 0, 3}), {0, 360, 3}, 1e-3f, "left");
    // A pixel well away from the centre is used, because there a perspective ray would lean
    // outwards.
    const Ray ray = cam->ScreenPointToRay({100, 100, 0});
    ExpectNear(ray.direction, Vector3::forward(), 1e-6f, "ortho rays run along the view");
}

TEST_F(CameraTest, ScreenToWorldInvertsWorldToScreen) {
    const Vector3 poses[][2] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{3, 1.5f, -8}, {20, -35, 0}},
        {{-2, 10, 4}, {60, 170, 10}},
    };
    // The depths reach from the default near plane, 0.3, to just short of the default far plane at
    // 1000.
    const Vector3 screens[] = {{0, 0, 0.3f}, {640, 360, 5}, {1280, 720, 50}, {17, 700, 999}};
    for (const auto& pose : poses) {
        Engine::Reset();
        Camera* cam = MakeCamera(pose[0], pose[1]);
        for (const Vector3& s : screens) {
            const Vector3 world = cam->ScreenToWorldPoint(s);
            // Float error grows with distance, so the allowance does too: 0.002 at the camera,
            // about 0.022 at depth 999.
            ExpectNear(cam->WorldToScreenPoint(world), s, 2e-3f * (1.0f + s.z * 0.01f),
                       "screen round trip");
            // z is the distance along the camera's forward.
            EXPECT_NEAR(Vector3::Dot(world - pose[0], cam->transform()->forward()), s.z,
                        1e-3f * (1.0f + s.z));
        }
    }
}

// The origin is checked at the centre pixel, where the near plane point is simply the position
// plus 0.3 along forward. The corner pixel then checks the direction by projecting a distant point
// of the ray back to the screen.
TEST_F(CameraTest, RaysStartOnTheNearPlaneAndPassThroughTheirPixel) {
    Camera* cam = MakeCamera({1, 2, 3}, {10, 45, 0});
    const Vector3 forward = cam->transform()->forward();
    const Ray centre = cam->ScreenPointToRay({640, 360, 0});
    ExpectNear(centre.origin, Vector3{1, 2, 3} + forward * 0.3f, 1e-5f, "origin");
    ExpectNear(centre.direction, forward, 1e-6f, "centre direction");

    const Vector3 corner{1280, 720, 0};
    const Ray ray = cam->ScreenPointToRay(corner);
    EXPECT_NEAR(ray.direction.magnitude(), 1.0f, 1e-6f);
    // The 40 units are measured along the slanted ray, so the depth is smaller; that is why only
    // the sign of back.z is checked below.
    const Vector3 far = ray.GetPoint(40.0f);
    const Vector3 back = cam->WorldToScreenPoint(far);
    EXPECT_NEAR(back.x, corner.x, 1e-2f);
    EXPECT_NEAR(back.y, corner.y, 1e-2f);
    EXPECT_GT(back.z, 0.0f);
}

TEST_F(CameraTest, FieldOfViewIsClampedAndDefaultsHold) {
    Camera* cam = MakeCamera({}, {});
    EXPECT_FLOAT_EQ(cam->fieldOfView(), 60.0f);
    EXPECT_FLOAT_EQ(cam->nearClipPlane(), 0.3f);
    EXPECT_FLOAT_EQ(cam->farClipPlane(), 1000.0f);
    EXPECT_FLOAT_EQ(cam->aspect(), kWide);
    // Pairs of the value set and the value read back; the range is 0.00001 to 179 degrees. The 45
    // row has to stay last, because the NaN check after the loop expects 45 to be kept.
    const float settings[][2] = {{200, 179}, {179, 179}, {0, 0.00001f}, {-5, 0.00001f}, {45, 45}};
    for (const auto& s : settings) {
        cam->setFieldOfView(s[0]);
        EXPECT_FLOAT_EQ(cam->fieldOfView(), s[1]) << s[0];
    }
    // NaN compares false with everything, so a plain range check could let it through; the setter
    // has to leave the old value in place.
    cam->setFieldOfView(std::nanf(""));
    EXPECT_FLOAT_EQ(cam->fieldOfView(), 45.0f);
    // A negative aspect is not stored: the camera goes on using the screen's ratio.
    cam->setAspect(-1.0f);
    EXPECT_FLOAT_EQ(cam->aspect(), kWide);
}

// Creation order decides between candidates, not the order of tagging or activation. The untagged
// camera is made first to show that being first is not enough.
TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraOnAnActiveObject) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* untagged = MakeCamera({}, {}, "Untagged");
    Camera* disabled = MakeCamera({}, {}, "Disabled");
    disabled->gameObject()->setTag("MainCamera");
    disabled->setEnabled(false);
    Camera* inactive = MakeCamera({}, {}, "Inactive");
    inactive->gameObject()->setTag("MainCamera");
    inactive->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera({}, {}, "First");
    first->gameObject()->setTag("MainCamera");
    Camera* second = MakeCamera({}, {}, "Second");
    second->gameObject()->setTag("MainCamera");
    EXPECT_EQ(Camera::main(), first);
    inactive->gameObject()->SetActive(true);
    EXPECT_EQ(Camera::main(), inactive);  // created earlier, so it comes first again
    // This list ignores tags, so the untagged camera is in it, but the disabled one is left out.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{untagged, inactive, first, second}));

    // Destruction is followed by a step before the result is read, so that the removal has taken
    // effect. The two earlier candidates go, and the second camera moves up.
    Object::Destroy(inactive->gameObject());
    Object::Destroy(first->gameObject());
    Engine::Step(1.0f / 60.0f);
    EXPECT_EQ(Camera::main(), second);
}

// Velocity is the change in world position divided by the length of the step just taken. The
// movement therefore has to come before the Step call that should report it.
TEST_F(CameraTest, VelocityIsTheObjectsWorldMovementOverTheLastFrame) {
    GameObject* parent = GameObject::Create("Rig");
    Camera* camera = MakeCamera({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f});
    camera->transform()->SetParent(parent->transform());
    // The first step has no earlier position to compare with, and it must give zero.
    Engine::Step(1.0f / 60.0f);
    ExpectNear(camera->velocity(), Vector3::zero(), 1e-6f, "first frame");
    // Moving the parent moves the camera's object in the world.
    parent->transform()->setPosition({0.0f, 0.5f, 0.0f});
    // 0.5 units in 1/60 s is 30 units per second.
    Engine::Step(1.0f / 60.0f);
    ExpectNear(camera->velocity(), {0.0f, 30.0f, 0.0f}, 1e-3f, "up");
    // Nothing moved since the last step, so the speed drops to zero at once, with no smoothing
    // over frames.
    Engine::Step(1.0f / 60.0f);
    ExpectNear(camera->velocity(), Vector3::zero(), 1e-6f, "still");
    camera->transform()->Translate({-0.25f, 0.0f, 0.0f});
    // A longer frame shows that the real step length is used: 0.25 / (1/30) = 7.5. At a fixed 1/60
    // it would be 15.
    Engine::Step(1.0f / 30.0f);
    ExpectNear(camera->velocity(), {-7.5f, 0.0f, 0.0f}, 1e-3f, "left at 30 frames/s");
}

// The culling mask picks layers by bit, all of them by default; a layer outside 0..31 is
// neither drawn nor taken by an object.
TEST_F(CameraTest, TheCullingMaskPicksLayersByBit) {
    Camera* camera = MakeCamera({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(camera->DrawsLayer(0));
    EXPECT_TRUE(camera->DrawsLayer(31));
    // A single bit is set, so the neighbouring layers 0 and 9 show that the number is used as a
    // bit position.
    camera->setCullingMask(1u << 8);
    EXPECT_FALSE(camera->DrawsLayer(0));
    EXPECT_TRUE(camera->DrawsLayer(8));
    EXPECT_FALSE(camera->DrawsLayer(9));
    // The range has to be tested before shifting, because shifting a 32-bit value by 32 or by -1
    // is undefined in C++.
    EXPECT_FALSE(camera->DrawsLayer(32));
    EXPECT_FALSE(camera->DrawsLayer(-1));
    GameObject* object = GameObject::Create("Guide");
    EXPECT_EQ(object->layer(), 0);
    object->setLayer(8);
    // Both values are out of range and are ignored, not clamped to 31 or 0, so the object stays on
    // layer 8.
    object->setLayer(32);
    object->setLayer(-1);
    EXPECT_EQ(object->layer(), 8);
}

}  // namespace
