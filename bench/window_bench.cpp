#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

#include "ContentRegistry.h"
#include "CourtPlayScene.h"
#include "MatchRoot.h"
#include "WindowRig.h"
#include "fixtures/GateBallAIMatchFixture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"

// The window benches: frames drawn at 1280 x 720 on the software OpenGL of the display, the
// start-up to the main menu, and the memory of a window run through menu, setup and matches.
// All need a display: run them under `xvfb-run -a -s "-screen 0 1280x720x24"`.
namespace {

constexpr const char* kMenuScene = GateBallAIMatchFixture::kSceneName;
constexpr const char* kSetupScene = "GameSetup_GateBallCourt01";
constexpr double kFixedWaits = 1.0;  // s the start-up screens wait whatever the machine

// A drawn court play frame: the ten rolling balls, the court's HUD panels and banners of the
// HUD frame bench, drawn whole. Budget 8.3 ms, half the 60 Hz frame.
void BM_GateBallCourtWindowFrame(benchmark::State& state) {
    Engine::Reset();
    WindowRig rig;
    if (const std::string error = rig.Open(); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    {
        CourtPlayScene court(true);
        // The first frames bake the glyphs and upload the meshes.
        for (int i = 0; i < 5; ++i) {
            court.Frame();
        }
        for (auto _ : state) {
            court.Frame();
        }
        state.counters["draw_calls"] = rig.scene().lastStats().drawCalls + rig.ui().drawCalls();
    }
}
BENCHMARK(BM_GateBallCourtWindowFrame)->UseRealTime()->Unit(benchmark::kMillisecond);

// From the window opening to the first drawn frame of the main menu, through the start-up
// screens in real time; `after_waits_ms` takes off their fixed 1 s. Budget: 150 ms after the
// waits.
void BM_WindowStartupToMenu(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    double total = 0.0;
    double opening = 0.0;
    double menuFrame = 0.0;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<MatchRoot> root;
        root.emplace("tovarix_bench_startup", false);
        state.ResumeTiming();
        const auto start = Clock::now();
        WindowRig rig;
        if (const std::string error = rig.Open(); !error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
        opening += std::chrono::duration<double>(Clock::now() - start).count();
        if (!SceneManager::LoadSceneNow(kFirstSceneName)) {
            state.SkipWithError("no start-up scene");
            return;
        }
        auto last = Clock::now();
        bool menuDrawn = false;
        for (int frame = 0; frame < 60 * 30 && !menuDrawn; ++frame) {
            // The menu drawn in this frame if it was loaded when the frame began.
            const bool menu = SceneManager::IsLoaded(kMenuScene);
            const auto now = Clock::now();
            Engine::Step(frame == 0 ? 1.0f / 60.0f
                                    : std::chrono::duration<float>(now - last).count());
            last = now;
            menuDrawn = menu;
            ++frames;
            if (menuDrawn) {
                menuFrame += std::chrono::duration<double>(Clock::now() - now).count();
            }
        }
        if (!menuDrawn) {
            state.SkipWithError("the main menu did not come up");
            return;
        }
        total += std::chrono::duration<double>(Clock::now() - start).count();
        state.PauseTiming();
        Engine::Reset();
        state.ResumeTiming();
    }
    const auto runs =
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    const double each = total / runs;
    state.counters["to_menu_ms"] = each * 1000.0;
    state.counters["window_open_ms"] = opening / runs * 1000.0;
    state.counters["menu_frame_ms"] = menuFrame / runs * 1000.0;
    state.counters["frames"] = frames / runs;
    state.counters["after_waits_ms"] = (each - kFixedWaits) * 1000.0;
}
BENCHMARK(BM_WindowStartupToMenu)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

// Samples resident memory after every drawn frame, by what is on the screen.
class MemoryWatch : public EngineSystem {
  public:
    void EndDraw() override {
        const double now = WindowRig::ResidentMB();
        phasePeak = std::max(phasePeak, now);
        peak = std::max(peak, now);
        if (SceneManager::IsLoaded(kSetupScene)) {
            setupPeak = std::max(setupPeak, now);
        }
    }
    double phasePeak = 0.0;  // MB, since the last reset
    double peak = 0.0;       // MB, over the whole run
    double setupPeak = 0.0;  // MB, on the setup screen
};

void Report(const char* where) {
    std::printf("window memory at %s: %.0f MB resident (%.0f MB private, %.0f MB of files)\n",
                where, WindowRig::ResidentMB(), WindowRig::AnonymousMB(), WindowRig::FileMB());
}

// The window through the main menu, the setup screen, a computer match of `range(0)` minutes
// and back to the menu, twice. Resident memory in MB: at the first menu, on the setup screen,
// the peak of each match, at the menu after each, and the process's peak and final figure.
// Budgets: a match under 300 MB, back at the menu within 10 % of the first menu, the second
// match not above the first.
void BM_WindowMatchMemory(benchmark::State& state) {
    Engine::Reset();
    WindowRig rig;
    if (const std::string error = rig.Open(); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    MemoryWatch watch;
    Engine::AddSystem(&watch);
    for (auto _ : state) {
        MatchRoot root("tovarix_bench_memory");
        SceneManager::LoadSceneNow(kMenuScene);
        for (int i = 0; i < 60; ++i) {
            Engine::Step(1.0f / 60.0f);
        }
        state.counters["menu0_MB"] = WindowRig::ResidentMB();
        Report("first menu");
        for (int match = 1; match <= 2; ++match) {
            watch.phasePeak = 0.0;
            GateBallAIMatchFixture::Settings settings;
            settings.gameClock = static_cast<int>(state.range(0));
            const auto report = GateBallAIMatchFixture::Play(settings);
            if (!report.ended) {
                state.SkipWithError("the match did not end");
                break;
            }
            const std::string n = std::to_string(match);
            state.counters["match" + n + "_MB"] = watch.phasePeak;
            Report(("the end of match " + n).c_str());
            SceneManager::LoadSceneNow(kMenuScene);
            for (int i = 0; i < 60; ++i) {
                Engine::Step(1.0f / 60.0f);
            }
            state.counters["menu" + n + "_MB"] = WindowRig::ResidentMB();
            Report(("menu after match " + n).c_str());
        }
        state.counters["setup_MB"] = watch.setupPeak;
        const double peak = std::max(watch.peak, WindowRig::PeakResidentMB());
        state.counters["peak_MB"] = peak;
        state.counters["final_MB"] = WindowRig::ResidentMB();
        std::printf("window memory: peak %.0f MB, final %.0f MB\n", peak, WindowRig::ResidentMB());
    }
    Engine::RemoveSystem(&watch);
    Engine::Reset();
}
BENCHMARK(BM_WindowMatchMemory)->Arg(2)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
