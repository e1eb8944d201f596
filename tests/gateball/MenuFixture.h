#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "ContentRegistry.h"
#include "gateball/GamePlay_GateBallSenPlay.h"
#include "gateball/GateBallPlay.h"
#include "golf/GolfBallObject.h"
#include "model/GolfBallState.h"
#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/os/AppPaths.h"
#include "play/GolfProcessorMain.h"
#include "play/PlayProcessors.h"
#include "services/SoundManager.h"
#include "support/Harness.h"
#include "support/TestFolder.h"
#include "support/game/TouchSwingPull.h"

// The gateball screens over the registered content with a sound service, an app data folder
// and a play course tree in a temporary folder removed afterwards.
class MenuFixture : public ::testing::Test {
  protected:
    static constexpr const char* kClick = "Button01";

    void SetUp() override {
        std::filesystem::create_directories(top_ / "data");
        AppPaths::SetDataFolder((top_ / "data").string());
        _GolfLib::GolfDocment::m_Directory_CousePlay = Play();
        _GolfLib::GolfDocment::gCourse.CourseData_MakeBuiltIn();
        RegisterAllContent();
        SoundManager::CreateService();
    }

    std::string Play(const std::string& relative = "") const {
        return (top_ / "data" / "CourseData" / relative).string();
    }
    std::string Data(const std::string& relative) const {
        return (top_ / "data" / relative).string();
    }
    static void Write(const std::string& path, const std::string& bytes) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The persistent main root as the shell builds it for play: frame clock, play processors
    // and the gateball play object.
    static GameObject* BuildPlayRoot() {
        GameObject* root = GameObject::Create("MainProcessor");
        Object::DontDestroyOnLoad(root);
        root->AddComponent<GolfProcessorMain>();
        BuildPlayProcessors(root->transform());
        BuildGateBallPlay(*root);
        return root;
    }
    // The play root with the golf ball and the loader's scratch folder, as a golf hole needs.
    GameObject* BuildGolfPlayRoot() const {
        std::filesystem::create_directories(Play("Loading"));
        GameObject* root = BuildPlayRoot();
        BuildGolfBall(root->transform());
        return root;
    }
    // The first component T on the named object, or null.
    template <class T>
    static T* Find(const char* object) {
        GameObject* go = GameObject::Find(object);
        return go != nullptr ? go->GetComponent<T>() : nullptr;
    }
    // While the player in turn stands at a READY ball and the touch swing waits for a pull,
    // pulls its circle down past the gauge's bottom; answers whether it did.
    bool PullTouchSwing() {
        const std::optional<test_support::TouchPull> pull = test_support::TouchSwingPull();
        if (!pull) {
            return false;
        }
        h_.Drag(pull->from, pull->to, 6);
        return true;
    }
    int Clicks() const {
        int n = 0;
        for (const std::string& clip : h_.PlayedClips()) {
            n += clip == kClick ? 1 : 0;
        }
        return n;
    }

    Harness h_;
    TestFolder top_{"tovarix_menu"};
};
