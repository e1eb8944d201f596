/*
 * Exercises three small components of the shell on objects built by hand instead of a loaded
 * scene: the intro camera hand-over, the rebinding of shaders and the screenshot key. Each test
 * creates its objects, steps the frame in which the component acts, and compares state before and
 * after.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>

#include "ShellFixture.h"
#include "model/GolfDocment.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/engine/GameObject.h"
#include "platform/input/KeyCode.h"
#include "platform/os/PlatformInfo.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/Shader.h"
#include "platform/render/Skybox.h"
#include "shell/IntroCamera.h"
#include "shell/MainProcessor.h"
#include "shell/ReApplyShaders.h"

using _GolfLib::GolfDocment;

namespace {

using ShellComponentsTest = ShellTest;

// Each sky gets a material of its own, so two cameras hold the same one only after it has been
// handed over.
Camera* MakeCamera(const char* name, const Vector3& at, const Quaternion& turn, bool sky) {
    GameObject* go = GameObject::Create(name);
    go->transform()->setPosition(at);
    go->transform()->setRotation(turn);
    if (sky) {
        go->AddComponent<Skybox>()->setMaterial(std::make_shared<Material>());
    }
    return go->AddComponent<Camera>();
}

// The main camera takes the intro camera's place, turn and sky on the first frame, and the
// intro object goes; without a main camera nothing moves, and the object goes all the same.
TEST_F(ShellComponentsTest, IntroCameraPlacesTheMainCamera) {
    const Vector3 place{1.0f, 2.0f, 3.0f};
    const Quaternion turn = Quaternion::Euler(10.0f, 20.0f, 0.0f);
    for (const bool withMain : {true, false}) {
        Camera* intro = MakeCamera("Intro", place, turn, true);
        Camera* main = MakeCamera("Main", Vector3::zero(), Quaternion::identity(), true);
        // The global handle is the component's only way to the main camera; an empty one stands
        // for a game without it, although the camera object itself still exists.
        GolfDocment::gObjectMgr.m_CamMain = withMain ? Handle<Camera>(main) : Handle<Camera>();
        GameObject* holder = GameObject::Create("IntroCamera");
        holder->AddComponent<IntroCamera>()->m_IntroCamera = intro;
        h_.Step();
        EXPECT_EQ(GameObject::Find("IntroCamera"), nullptr);
        EXPECT_EQ(main->transform()->position(), withMain ? place : Vector3::zero());
        EXPECT_EQ(
            main->GetComponent<Skybox>()->material() == intro->GetComponent<Skybox>()->material(),
            withMain);
        Object::Destroy(intro->gameObject());
        Object::Destroy(main->gameObject());
        // Lets the destruction take effect before the next round creates objects with the same
        // names.
        h_.Step();
    }
}

TEST_F(ShellComponentsTest, ReApplyShadersRebindsByName) {
    GameObject* root = GameObject::Create("Course");
    GameObject* child = GameObject::Create("Tree", root->transform());
    // Carries the name of a registered shader but is a separate object, so the pointer comparison
    // can tell a rebound material from an untouched one.
    auto stray = std::make_shared<Material>(std::make_shared<Shader>("Legacy/Diffuse"));
    auto bare = std::make_shared<Material>(std::shared_ptr<Shader>());
    // The null slot and the material without a shader must be passed over without a crash. They
    // sit on a child, so the component on the root has to search the hierarchy.
    child->AddComponent<MeshRenderer>()->setSharedMaterials({stray, nullptr, bare});
    root->AddComponent<ReApplyShaders>();
    EXPECT_NE(stray->shader(), Shader::Find("Legacy/Diffuse"));
    h_.Step();
    EXPECT_EQ(stray->shader(), Shader::Find("Legacy/Diffuse"));
    EXPECT_EQ(bare->shader(), nullptr);
}

TEST_F(ShellComponentsTest, PauseSavesAScreenshotOnTheDevelopmentHostOnly) {
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so the stored month 0 has to come out as
    // 01 and the hour, minute and second as 230509.
    t.tm_year = 2024 - 1900;
    t.tm_mon = 0;
    t.tm_mday = 31;
    t.tm_hour = 23;
    t.tm_min = 5;
    t.tm_sec = 9;
    EXPECT_EQ(MainProcessor::ScreenShotName(t), "Tovarix_2024_0131_230509.jpg");

    GameObject::Create("MainProcessor")->AddComponent<MainProcessor>();
    h_.PressKey(KeyCode::Pause);
    EXPECT_TRUE(ScreenCapture::pending().empty());  // the device has no such key
    PlatformInfo::SetKind(PlatformKind::DevelopmentHost);
    h_.PressKey(KeyCode::Pause);
    ASSERT_EQ(ScreenCapture::pending().size(), 1u);
    const std::string path = ScreenCapture::pending()[0].path;
    // rfind with start position 0 can match only at the beginning, so this is a prefix test; the
    // rest of the name depends on the clock.
    EXPECT_EQ(path.rfind(MainProcessor::ScreenShotFolder() + "/Tovarix_", 0), 0u) << path;
    EXPECT_TRUE(std::filesystem::is_directory(MainProcessor::ScreenShotFolder()));
    h_.Step(3);  // held or released: no more
    EXPECT_EQ(ScreenCapture::pending().size(), 1u);
    // Pending captures are static and would be counted by a later test.
    ScreenCapture::Reset();
}

}  // namespace
