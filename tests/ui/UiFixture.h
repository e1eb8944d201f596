#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "ContentRegistry.h"
#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/os/AppPaths.h"
#include "platform/os/PlatformLog.h"
#include "sensor/Main_Senser.h"
#include "services/SoundManager.h"
#include "support/Harness.h"
#include "support/TestFolder.h"

namespace ui_test {

using _GolfLib::GolfDocment;

inline constexpr const char* kButtonClip = "Button01";  // button click, slot 0
inline constexpr const char* kFixtureScene = "UiFixture";

// Every scene registered as the app registers them, the sound service alive, a fresh data
// folder, and a fixture scene loaded for the popups to open on. No sensor worker thread starts.
class UiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_Harness = std::make_unique<Harness>();
        PlatformLog::SetEcho(false);
        AppPaths::SetDataFolder(m_Data.string());
        // The records take their file names from the data folder when they are made.
        GolfDocment::Reset();
        Main_Senser::s_ThreadStart = false;
        RegisterAllContent();
        SceneManager::Register(kFixtureScene, [] { GameObject::Create("FIXTURE"); });
        ASSERT_TRUE(SceneManager::LoadSceneNow(kFixtureScene));
        SoundManager::CreateService();
        m_Harness->Step();
        m_Harness->ClearSounds();
    }
    void TearDown() override { m_Harness.reset(); }

    // Adds a popup scene on top and runs the frame in which it starts; the controller is looked
    // up on the root object `root` (the scene's name unless told).
    template <class T>
    T* Open(const char* scene, const char* root = nullptr) {
        EXPECT_TRUE(SceneManager::LoadSceneNow(scene, LoadSceneMode::Additive));
        m_Harness->Step();
        GameObject* object = GameObject::Find(root != nullptr ? root : scene);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }

    std::string ReadData(const std::string& file) const {
        std::ifstream in(m_Data / file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    bool DataExists(const std::string& file) const {
        return std::filesystem::exists(m_Data / file);
    }

    std::unique_ptr<Harness> m_Harness;
    TestFolder m_Data{"tovarix_ui"};
};

}  // namespace ui_test
