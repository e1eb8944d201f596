#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "ContentRegistry.h"
#include "gateball/GateBallPlay.h"
#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/os/AppPaths.h"
#include "play/GolfProcessorMain.h"
#include "play/PlayProcessors.h"
#include "services/SoundManager.h"
#include "support/Harness.h"

// What a match from the main menu needs, as the shell leaves it: a clean harness, a data folder
// of this process's own under the temporary folder with the built-in course data, the content,
// the sound service and (unless the start-up scene is to build it) the persistent main root with
// the play processors.
class MatchRoot {
  public:
    explicit MatchRoot(const std::string& name, bool withMainRoot = true)
        : top_(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {
        using _GolfLib::GolfDocment;
        std::filesystem::remove_all(top_);
        std::filesystem::create_directories(top_ / "data" / "CourseData" / "Loading");
        AppPaths::SetDataFolder((top_ / "data").string());
        GolfDocment::m_Directory_CousePlay = (top_ / "data" / "CourseData").string();
        GolfDocment::gCourse.CourseData_MakeBuiltIn();
        RegisterAllContent();
        SoundManager::CreateService();
        if (!withMainRoot) {
            return;
        }
        GameObject* root = GameObject::Create("MainProcessor");
        Object::DontDestroyOnLoad(root);
        root->AddComponent<GolfProcessorMain>();
        BuildPlayProcessors(root->transform());
        BuildGateBallPlay(*root);
    }
    ~MatchRoot() {
        std::error_code ignored;
        std::filesystem::remove_all(top_, ignored);
    }
    MatchRoot(const MatchRoot&) = delete;
    MatchRoot& operator=(const MatchRoot&) = delete;

  private:
    std::filesystem::path top_;
    Harness harness_;
};
