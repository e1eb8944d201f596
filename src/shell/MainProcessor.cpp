/*
 * Watches for a key press each frame and turns it into a time-stamped screenshot file.
 */
#include "shell/MainProcessor.h"

#include <chrono>
#include <cstdio>

#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "platform/os/AppPaths.h"
#include "platform/os/FileSystem.h"
#include "platform/os/PlatformInfo.h"
#include "platform/render/ScreenCapture.h"

void MainProcessor::Update() {
    ScreenShot();
}

void MainProcessor::ScreenShot() {
    // The platform is tested first, so the key is read only on the development host.
    if (PlatformInfo::Kind() != PlatformKind::DevelopmentHost ||
        !Input::GetKeyDown(KeyCode::Pause)) {
        return;
    }
    const std::string folder = ScreenShotFolder();
    // Without the folder there is nowhere to save, so the capture is dropped.
    if (!FileSystem::CreateDirectories(folder)) {
        return;
    }
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    ScreenCapture::CaptureScreenshot(folder + "/" + ScreenShotName(local));
}

std::string MainProcessor::ScreenShotName(const std::tm& local) {
    char stamp[64] = {};
    // tm_year counts from 1900 and tm_mon from 0, so 100 and 0 print as 2000 and 01. Two captures
    // in the same second get the same name.
    std::snprintf(stamp, sizeof stamp, "_%04d_%02d%02d_%02d%02d%02d.jpg", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return std::string(kProductName) + stamp;
}

std::string MainProcessor::ScreenShotFolder() {
    return AppPaths::DataFolder() + "/ScreenShot";
}
