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
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Shader.h"
#include "support/Harness.h"

namespace {

constexpr const char* kInnerVariable = "TOVARIX_PARTICLE_WINDOW_INNER";

TEST(ParticleWindow, ABurstDrawsAsSquaresFacingTheCamera) {
    if (std::getenv(kInnerVariable) != nullptr) {
        GTEST_SKIP() << "running inside the Xvfb run";
    }
    frontend_test::RunSelfUnderXvfb(kInnerVariable, "ParticleWindowInner.*");
}

// Lines through the window on a blue background: a "Particles/Additive" line adds its yellow
// to the blue, an alpha-blended one covers it.
TEST(ParticleWindow, AdditiveLinesAddTheirColourToWhatIsBehind) {
    if (std::getenv(kInnerVariable) != nullptr) {
        GTEST_SKIP() << "running inside the Xvfb run";
    }
    frontend_test::RunSelfUnderXvfb(kInnerVariable, "LineBlendWindowInner.*");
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

class LineBlendWindowInner : public ::testing::Test {
  public:
    void TestBody() override {
        Harness harness;
        frontend_test::WindowRig rig;
        ASSERT_TRUE(rig.Open("line blending"));
        GameObject* eye = GameObject::Create("Main Camera");
        eye->transform()->setPosition({0.0f, 0.0f, -5.0f});
        auto* camera = eye->AddComponent<Camera>();
        camera->setClearFlags(CameraClearFlags::SolidColor);
        camera->setBackgroundColor({0.0f, 0.0f, 0.5f, 1.0f});
        // Two horizontal yellow lines 0.4 m wide, the additive one above the middle.
        const auto line = [](const char* shader, float y) {
            auto* lr = GameObject::Create(shader)->AddComponent<LineRenderer>();
            lr->setSharedMaterial(std::make_shared<Material>(Shader::Find(shader)));
            lr->SetPositions({{-2.0f, y, 0.0f}, {2.0f, y, 0.0f}});
            lr->setStartWidth(0.4f);
            lr->setEndWidth(0.4f);
            const Color yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
            lr->setStartColor(yellow);
            lr->setEndColor(yellow);
        };
        line("Particles/Additive", 1.0f);
        line("Particles/Alpha Blended", -1.0f);
        rig.Frame();
        const GlImage shot = rig.Capture();
        ASSERT_FALSE(shot.empty());
        const auto pixel = [&](float worldY) {
            // 60 degrees of view over 5 m: one world metre is about h / 5.77 pixels.
            const int y = shot.height / 2 + static_cast<int>(worldY * shot.height / 5.77f);
            return &shot.rgba[shot.offset(shot.width / 2, y)];
        };
        const std::uint8_t* added = pixel(1.0f);
        const std::uint8_t* covered = pixel(-1.0f);
        EXPECT_GT(added[0], 230);
        EXPECT_GT(added[1], 210);
        EXPECT_GT(added[2], 120);  // the blue behind shows through
        EXPECT_GT(covered[0], 230);
        EXPECT_LT(covered[2], 30);  // covered by the line's own colour
        const std::uint8_t* background = pixel(0.0f);
        EXPECT_LT(background[0], 20);
        EXPECT_GT(background[2], 110);
    }
};

const bool kInnerRegistered = [] {
    if (std::getenv(kInnerVariable) != nullptr) {
        ::testing::RegisterTest("ParticleWindowInner", "DrawsSquares", nullptr, nullptr, __FILE__,
                                __LINE__,
                                []() -> ::testing::Test* { return new ParticleWindowInner; });
        ::testing::RegisterTest("LineBlendWindowInner", "AddsAndCovers", nullptr, nullptr, __FILE__,
                                __LINE__,
                                []() -> ::testing::Test* { return new LineBlendWindowInner; });
    }
    return true;
}();

}  // namespace
