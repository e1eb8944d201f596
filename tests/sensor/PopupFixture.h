#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "SupervisorFixture.h"
#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "sensor/SensorScenes.h"

namespace sensor_test {

// The supervisor's root as the app builds it, with the sensor popups registered by name and
// the option file read from the test's data folder, so option saves land there.
class PopupTest : public SupervisorTest {
  protected:
    void SetUp() override {
        SupervisorTest::SetUp();
        RegisterSensorScenes();
        GolfDocment::gOption.FileLoad();
    }

    // Adds a popup scene on top, at once; its Start comes with the next frame.
    template <class T>
    T* Open(const char* scene) {
        EXPECT_TRUE(SceneManager::LoadSceneNow(scene, LoadSceneMode::Additive));
        GameObject* root = GameObject::Find(scene);
        return root != nullptr ? root->GetComponent<T>() : nullptr;
    }

    std::string ReadFile(const std::string& name) const {
        std::ifstream in(m_Data / name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

}  // namespace sensor_test
