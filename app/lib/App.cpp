#include "App.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "ContentRegistry.h"
#include "SensorCentralChoice.h"
#include "fixtures/FixtureScenes.h"
#include "model/GolfDocment.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio_sdl/SdlMixerAudioBackend.h"
#include "platform/camera/CameraBackend.h"
#include "platform/camera/SyntheticCamera.h"
#include "platform/camera/V4l2Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/os/ActivityBridgeHost.h"
#include "platform/os/AppPaths.h"
#include "platform/os/PlatformInfo.h"
#include "platform/os/Screen.h"
#include "platform/render/GlSceneRenderer.h"
#include "platform/render/GlScreenCapture.h"
#include "platform/render/GlUiRenderer.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/SdlWindow.h"
#include "platform/widgets/FontAtlas.h"
#include "platform/widgets/WidgetDrawer.h"

namespace {
constexpr float kHeadlessStep = 1.0f / 60.0f;

// Ends a run with every thread the game started stopped and joined: the engine's reset destroys
// every object (the supervisor joins its sensor workers, the cameras join their capture
// threads), then the document lets go of the app's activity, whose speech thread is joined.
// The BLE central stops with the run's SensorCentralChoice.
void EndRun() {
    Engine::Reset();
    _GolfLib::GolfDocment::m_AndroidJavaObject.reset();
}

void InstallCamera(CameraBackendKind kind) {
    switch (kind) {
        case CameraBackendKind::V4l2:
            CameraBackend::Install(std::make_shared<V4l2Camera>());
            break;
        case CameraBackendKind::Synthetic:
            CameraBackend::Install(std::make_shared<SyntheticCamera>());
            break;
        case CameraBackendKind::None:
            CameraBackend::Install(nullptr);
            break;
    }
}

// Frames in the window, in real time: input, the engine's frame, the scene, the widgets and
// the GUI on top, screenshots, then the frame is shown (vsync, or paced to the target rate).
int RunWindowed(SdlWindow& window, const AppOptions& options) {
    GlSceneRenderer scene;
    GlUiRenderer ui;
    if (!scene.Init() || !ui.Init()) {
        std::fprintf(stderr, "tovarix: the OpenGL renderer could not start\n");
        return 1;
    }
    FontAtlas fonts;
    WidgetDrawer widgets(fonts);
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    for (long long frame = 0; !options.frames || frame < *options.frames; ++frame) {
        window.PumpEvents();
        const auto now = Clock::now();
        const float dt =
            frame == 0 ? kHeadlessStep : std::chrono::duration<float>(now - last).count();
        last = now;
        const bool lastFrame = options.frames ? frame + 1 == *options.frames : frame == 0;
        if (lastFrame && !options.capturePath.empty()) {
            ScreenCapture::CaptureScreenshot(options.capturePath);
        }
        Engine::Step(dt);
        const int w = window.drawableWidth();
        const int h = window.drawableHeight();
        if (const auto region = FontRegionFor(_GolfLib::GolfDocment::gPlay.GetLangMode())) {
            fonts.SetRegion(*region);
        }
        scene.Render(w, h);
        widgets.Build(w, h);
        widgets.Render(ui, scene.textures());
        GlScreenCapture::Serve(w, h);
        window.Present();
        if (PlatformInfo::QuitRequested()) {
            EndRun();
            return PlatformInfo::ExitCode();
        }
    }
    EndRun();
    return 0;
}

}  // namespace

std::optional<FontAtlas::Region> FontRegionFor(int langMode) {
    switch (langMode) {
        case 1:
            return FontAtlas::Region::Korean;
        case 2:
            return FontAtlas::Region::Japanese;
        case 3:
            return FontAtlas::Region::SimplifiedChinese;
        case 4:
            return FontAtlas::Region::TraditionalChinese;
        default:
            return std::nullopt;
    }
}

int AppMain(const std::vector<std::string>& args, _GolfLib::_COMPILE_VERSION edition) {
    const AppOptionsResult parsed = ParseAppOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "%s: %s\n", ProgramName(edition), parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(AppUsage(edition).c_str(), stdout);
        return 0;
    }
    return RunApp(parsed.options, edition);
}

int RunApp(const AppOptions& options, _GolfLib::_COMPILE_VERSION edition) {
    if (!options.dataFolder.empty()) {
        AppPaths::SetDataFolder(options.dataFolder);
    }
    if (!options.storageRoot.empty()) {
        AppPaths::SetStorageRoot(options.storageRoot);
    }
    // The records take their file names from the folders when they are made: rebuilt here, a
    // run started on any scene reads and saves in the folders it was given.
    _GolfLib::GolfDocment::Reset();
    _GolfLib::GolfDocment::gCompile.m_Compile_Version = edition;

    // The window opens when a display is there and --headless is not given; anything that
    // keeps it from opening leaves the game running headless.
    // Without a frame limit a headless run goes on until it is stopped, so the line says how.
    const char* const until = options.frames ? "" : " until stopped (Ctrl+C)";
    SdlWindow window;
    if (!options.headless) {
        if (!SdlWindow::DisplayNamed()) {
            std::fprintf(stderr, "tovarix: no display, running headless%s\n", until);
        } else if (!window.Open(
                       {options.width, options.height, options.fullscreen, ProgramName(edition)})) {
            std::fprintf(stderr, "tovarix: the window could not open, running headless%s\n", until);
        }
    }
    if (!window.isOpen() && !options.capturePath.empty()) {
        std::fprintf(stderr, "tovarix: --capture needs the window; nothing is captured\n");
    }

    InstallCamera(CameraFor(options, window.isOpen()));

    RegisterAllContent();
    // The fixture scenes are for checks, so only a run started on a named scene has them.
    if (!options.scene.empty()) {
        RegisterFixtureScenes();
    }
    const SensorCentralChoice sensors(options.sensor);
    const std::string first = options.scene.empty() ? std::string(kFirstSceneName) : options.scene;
    if (!SceneManager::LoadSceneNow(first)) {
        std::fprintf(stderr, "tovarix: the scene '%s' is missing\n", first.c_str());
        return 1;
    }
    if (window.isOpen()) {
        // Sound plays only with the window; without an audio device the game stays silent.
        if (auto sound = CreateSdlMixerAudioBackend()) {
            AudioBackend::Set(std::move(sound));
        } else {
            std::fprintf(stderr, "tovarix: no audio device, running silent\n");
        }
        // Spoken prompts are heard only with the window; headless runs synthesise silently.
        ActivityBridgeHost::SetSpeechOutputMode(SpeechOutput::Device);
        return RunWindowed(window, options);
    }

    // Headless frames use a fixed step; without a frame limit they are paced to real time.
    const auto frameLength = std::chrono::duration<double>(kHeadlessStep);
    auto next = std::chrono::steady_clock::now();
    for (long long frame = 0; !options.frames || frame < *options.frames; ++frame) {
        Engine::Step(kHeadlessStep);
        if (PlatformInfo::QuitRequested()) {
            EndRun();
            return PlatformInfo::ExitCode();
        }
        if (!options.frames) {
            next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(frameLength);
            std::this_thread::sleep_until(next);
        }
    }
    EndRun();
    return 0;
}
