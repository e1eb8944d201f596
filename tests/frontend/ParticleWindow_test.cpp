// A particle burst in a real window under Xvfb with Mesa's software OpenGL: its particles
// draw as squares facing the camera, seen square from a camera looking down at an angle. The
// test program runs itself again under Xvfb with kInnerVariable set, which registers the inner
// test.

#include <gtest/gtest.h>

#include <cstdlib>

#include "WindowRig.h"
#include "XvfbSelfRun.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "support/Harness.h"

namespace {

constexpr const char* kInnerVariable = "TOVARIX_PARTICLE_WINDOW_INNER";

TEST(ParticleWindow, ABurstDrawsAsSquaresFacingTheCamera) {
    if (std::getenv(kInnerVariable) != nullptr) {
        GTEST_SKIP() << "running inside the Xvfb run";
    }
    frontend_test::RunSelfUnderXvfb(kInnerVariable, "ParticleWindowInner.*");
}

bool Red(const GlImage& shot, int x, int y) {
    const std::size_t o = shot.offset(x, y);
    return shot.rgba[o] > 200 && shot.rgba[o + 1] < 60 && shot.rgba[o + 2] < 60;
}

class ParticleWindowInner : public ::testing::Test {
  public:
    void TestBody() override {
        Harness harness;
        frontend_test::WindowRig rig;
        ASSERT_TRUE(rig.Open("particles"));
        // Seen from above and aside, so a flat square in the world would not look square.
        GameObject* eye = GameObject::Create("Main Camera");
        eye->transform()->setPosition({3.0f, 3.0f, -3.0f});
        eye->transform()->LookAt(Vector3::zero());
        auto* camera = eye->AddComponent<Camera>();
        camera->setClearFlags(CameraClearFlags::SolidColor);
        camera->setBackgroundColor({0.0f, 0.0f, 0.0f, 1.0f});
        // Particles that stay where they are emitted, at the world origin.
        auto* burst = GameObject::Create("Burst")->AddComponent<ParticleSystem>();
        burst->burstCount = 5;
        burst->lifetime = 10.0f;
        burst->minSpeed = burst->maxSpeed = 0.0f;
        burst->gravity = 0.0f;
        burst->size = 0.5f;
        burst->startColor = burst->endColor = {1.0f, 0.0f, 0.0f, 1.0f};
        rig.Frame();
        rig.Frame();
        ASSERT_EQ(burst->particleCount(), 5);
        const GlImage shot = rig.Capture();
        ASSERT_FALSE(shot.empty());
        const int cx = shot.width / 2;
        const int cy = shot.height / 2;
        ASSERT_TRUE(Red(shot, cx, cy));
        int right = 0;
        int up = 0;
        while (cx + right + 1 < shot.width && Red(shot, cx + right + 1, cy)) {
            ++right;
        }
        while (cy + up + 1 < shot.height && Red(shot, cx, cy + up + 1)) {
            ++up;
        }
        // Half a side each way, as a square facing the camera: about 0.25 m at 5.2 m.
        EXPECT_GT(right, 10);
        EXPECT_NEAR(right, up, 2);
        EXPECT_FALSE(Red(shot, cx + 3 * right, cy));
    }
};

const bool kInnerRegistered = [] {
    if (std::getenv(kInnerVariable) != nullptr) {
        ::testing::RegisterTest("ParticleWindowInner", "DrawsSquares", nullptr, nullptr, __FILE__,
                                __LINE__,
                                []() -> ::testing::Test* { return new ParticleWindowInner; });
    }
    return true;
}();

}  // namespace
