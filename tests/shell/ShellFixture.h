#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "gateball/GateBallMenuScenes.h"
#include "model/GolfDocment.h"
#include "platform/engine/SceneManager.h"
#include "platform/os/AppPaths.h"
#include "platform/os/PlatformLog.h"
#include "sensor/Main_Senser.h"
#include "shell/ShellScenes.h"
#include "support/Harness.h"
#include "support/TestFolder.h"

// A fresh model, engine and temporary machine per test: a data folder and a storage root
// (standing for the device's "/") under one temporary folder, removed afterwards; the sensor
// worker is created without a thread, so no test here starts one. Helpers write and read files
// by path, creating folders as needed.
class ShellTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(top_ / "data");
        std::filesystem::create_directories(top_ / "root");
        AppPaths::SetDataFolder((top_ / "data").string());
        AppPaths::SetStorageRoot((top_ / "root").string());
        PlatformLog::SetEcho(false);  // the harness clears the log and turns echo back on
        // The persistent root's sensor supervisor creates its worker without a thread here
        // (the harness's reset list turns threads back on).
        Main_Senser::s_ThreadStart = false;
        RegisterShellScenes();
        RegisterGateBallMenuScenes();  // the chain ends at the main menu
    }

    // A device path ("/storage/sdcard1/...") on this machine.
    static std::string Device(const std::string& devicePath) {
        return AppPaths::ResolveStorage(devicePath);
    }
    std::string Data(const std::string& relative) const {
        return (top_ / "data" / relative).string();
    }
    std::string Outside(const std::string& relative) const {
        return (top_ / "outside" / relative).string();
    }
    static void Write(const std::string& path, const std::string& bytes) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static void MakeDir(const std::string& path) { std::filesystem::create_directories(path); }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    static bool Exists(const std::string& path) { return std::filesystem::exists(path); }

    // Steps frames of `step` until `scene` is loaded; false when it is not within `frames`.
    bool StepUntilLoaded(const std::string& scene, int frames, float step = Harness::kFrame) {
        for (int i = 0; i < frames; ++i) {
            if (SceneManager::IsLoaded(scene)) {
                return true;
            }
            h_.Step(1, step);
        }
        return SceneManager::IsLoaded(scene);
    }

    Harness h_;
    TestFolder top_{"tovarix_shell"};
};
