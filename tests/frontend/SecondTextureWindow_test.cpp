// The scene renderer's shader for a second picture property, in a real window under Xvfb with
// Mesa's software OpenGL: a board on kMainTex1Shader draws its "_MainTex1" texture, a board on
// the usual shader its main texture, each holding both. The test program runs itself again
// under Xvfb with kInnerVariable set, which registers the inner test.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "WindowRig.h"
#include "XvfbSelfRun.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture2D.h"
#include "support/Harness.h"

namespace {

constexpr const char* kInnerVariable = "TOVARIX_SECOND_TEXTURE_WINDOW_INNER";

// The inner run also contains this test, so the variable check keeps the child process from
// starting a further run of itself.
TEST(SecondTextureWindow, TheBoardShaderDrawsItsSecondPicture) {
    if (std::getenv(kInnerVariable) != nullptr) {
        GTEST_SKIP() << "running inside the Xvfb run";
    }
    frontend_test::RunSelfUnderXvfb(kInnerVariable, "SecondTextureWindowInner.*");
}

// Headless the choice is the material's own.
TEST(SecondTexture, TheSampledTextureFollowsTheShader) {
    // One material goes through all three states, so the second check shows that the choice
    // follows the shader set last, not the order in which the textures were set.
    Material m;
    const auto main = Texture2D::Create(1, 1);
    const auto second = Texture2D::Create(1, 1);
    m.setMainTexture(main);
    m.SetTexture(Material::kMainTex1, second);
    EXPECT_EQ(m.sampledTexture(), main);
    m.setShader(Shader::Find(Material::kMainTex1Shader));
    EXPECT_EQ(m.sampledTexture(), second);
    m.SetTexture(Material::kMainTex1, nullptr);
    EXPECT_EQ(m.sampledTexture(), nullptr) << "the main texture is not its picture";
}

// One colour in all 16 texels, so the test pixel does not depend on which texel is sampled or how
// it is filtered.
std::shared_ptr<Texture2D> Solid(const Color& c) {
    auto t = Texture2D::Create(4, 4);
    t->Fill(c);
    t->Apply();
    return t;
}

// A complete test that overrides TestBody itself, because TEST_F would register it in normal runs
// too, where it must not appear.
class SecondTextureWindowInner : public ::testing::Test {
  public:
    void TestBody() override {
        Harness harness;
        frontend_test::WindowRig rig;
        ASSERT_TRUE(rig.Open("second texture"));
        GameObject* eye = GameObject::Create("Main Camera");
        eye->transform()->setPosition({0.0f, 0.0f, -3.0f});
        eye->transform()->LookAt(Vector3::zero());
        auto* camera = eye->AddComponent<Camera>();
        camera->setClearFlags(CameraClearFlags::SolidColor);
        camera->setBackgroundColor({0.0f, 0.0f, 0.0f, 1.0f});
        GameObject* sun = GameObject::Create("Sun");
        sun->transform()->setRotation(Quaternion::Euler(0.0f, 0.0f, 0.0f));
        sun->AddComponent<Light>()->setType(LightType::Directional);
        const auto red = Solid({1.0f, 0.0f, 0.0f, 1.0f});
        const auto green = Solid({0.0f, 1.0f, 0.0f, 1.0f});
        // Both boards hold the same green and red textures and differ only in shader, name and
        // place, so a difference in colour comes from the shader. At x -0.8 and 0.8 the one-metre
        // quads cover -1.3 to -0.3 and 0.3 to 1.3 and do not overlap.
        for (const bool second : {true, false}) {
            GameObject* board = GameObject::Create(second ? "Second" : "Main");
            board->transform()->setPosition({second ? -0.8f : 0.8f, 0.0f, 0.0f});
            board->AddComponent<MeshFilter>()->setSharedMesh(PrimitiveMesh::Quad(1.0f));
            auto material = std::make_shared<Material>();
            if (second) {
                material->setShader(Shader::Find(Material::kMainTex1Shader));
            }
            material->setMainTexture(green);
            material->SetTexture(Material::kMainTex1, red);
            board->AddComponent<MeshRenderer>()->setSharedMaterial(material);
        }
        rig.Frame();
        rig.Frame();
        const GlImage shot = rig.Capture();
        // Stops here on a failed capture, since the checks below index straight into the pixel
        // bytes.
        ASSERT_FALSE(shot.rgba.empty());
        // Projects the boards' centres through the same camera that drew them, so the sampled
        // pixels follow if the camera or the boards are moved together.
        const Vector3 left = camera->WorldToScreenPoint({-0.8f, 0.0f, 0.0f});
        const Vector3 right = camera->WorldToScreenPoint({0.8f, 0.0f, 0.0f});
        const auto at = [&](const Vector3& p) {
            return shot.offset(static_cast<int>(p.x), static_cast<int>(p.y));
        };
        const std::size_t l = at(left);
        const std::size_t r = at(right);
        EXPECT_GT(shot.rgba[l], 40) << "the second picture, red";
        // A ratio rather than an exact colour, because lighting may scale the texture's
        // brightness: a red of 41 passes with a green of up to 13. The check above rules out the
        // black background.
        EXPECT_GT(shot.rgba[l], 3 * shot.rgba[l + 1]);
        EXPECT_GT(shot.rgba[r + 1], 40) << "the main picture, green";
        EXPECT_GT(shot.rgba[r + 1], 3 * shot.rgba[r]);
    }
};

// Initialised before main runs, so the inner test is registered before GoogleTest collects its
// tests. The returned true only gives the constant a value; GoogleTest deletes the object the
// factory creates.
const bool kInnerRegistered = [] {
    if (std::getenv(kInnerVariable) != nullptr) {
        ::testing::RegisterTest("SecondTextureWindowInner", "Draws", nullptr, nullptr, __FILE__,
                                __LINE__,
                                []() -> ::testing::Test* { return new SecondTextureWindowInner; });
    }
    return true;
}();

}  // namespace
