#include "App.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "ContentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/os/AppPaths.h"
#include "platform/os/PlatformInfo.h"
#include "platform/os/Screen.h"

namespace {
constexpr float kHeadlessStep = 1.0f / 60.0f;
}

int RunApp(const AppOptions& options) {
    if (!options.dataFolder.empty()) {
        AppPaths::SetDataFolder(options.dataFolder);
    }
    if (!options.storageRoot.empty()) {
        AppPaths::SetStorageRoot(options.storageRoot);
    }
    if (!options.headless) {
        // No window backend is built yet: the game runs headless.
        std::fprintf(stderr, "tovarix: no window backend yet, running headless\n");
    }

    RegisterAllContent();
    if (!SceneManager::LoadSceneNow(kFirstSceneName)) {
        std::fprintf(stderr, "tovarix: the first scene '%s' is missing\n", kFirstSceneName);
        return 1;
    }

    // Headless frames use a fixed step; without a frame limit they are paced to real time.
    const auto frameLength = std::chrono::duration<double>(kHeadlessStep);
    auto next = std::chrono::steady_clock::now();
    for (long long frame = 0; !options.frames || frame < *options.frames; ++frame) {
        Engine::Step(kHeadlessStep);
        if (PlatformInfo::QuitRequested()) {
            return PlatformInfo::ExitCode();
        }
        if (!options.frames) {
            next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(frameLength);
            std::this_thread::sleep_until(next);
        }
    }
    Engine::Reset();
    return 0;
}
