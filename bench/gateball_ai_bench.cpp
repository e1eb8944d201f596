#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "ContentRegistry.h"
#include "fixtures/GateBallAIMatchFixture.h"
#include "gateball/GateBallPlay.h"
#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/os/AppPaths.h"
#include "play/GolfProcessorMain.h"
#include "play/PlayProcessors.h"
#include "services/SoundManager.h"
#include "support/Harness.h"

namespace {

using namespace _GolfLib;

// The default match, ten players with a 10 s shot clock and a 30 min game clock, played by
// the computer on both sides headless from the main menu to the score card. Reports
// simulated seconds per real second; budget: over 1000 on one core (16.7 us a frame).
void BM_GateBallAIMatchDefault(benchmark::State& state) {
    const std::filesystem::path top = std::filesystem::temp_directory_path() /
                                      ("tovarix_bench_ai_match_" + std::to_string(::getpid()));
    double simulated = 0.0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Harness harness;
        std::filesystem::remove_all(top);
        std::filesystem::create_directories(top / "data" / "CourseData" / "Loading");
        AppPaths::SetDataFolder((top / "data").string());
        GolfDocment::m_Directory_CousePlay = (top / "data" / "CourseData").string();
        GolfDocment::gCourse.CourseData_MakeBuiltIn();
        RegisterAllContent();
        SoundManager::CreateService();
        GameObject* root = GameObject::Create("MainProcessor");
        Object::DontDestroyOnLoad(root);
        root->AddComponent<GolfProcessorMain>();
        BuildPlayProcessors(root->transform());
        BuildGateBallPlay(*root);
        state.ResumeTiming();
        const GateBallAIMatchFixture::Report report =
            GateBallAIMatchFixture::Play(GateBallAIMatchFixture::Settings{});
        if (!report.ended) {
            state.SkipWithError("the match did not end");
            break;
        }
        simulated += report.seconds;
        frames += report.frames;
    }
    std::filesystem::remove_all(top);
    state.counters["sim_s_per_real_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GateBallAIMatchDefault)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
