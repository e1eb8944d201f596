#include <benchmark/benchmark.h>

#include <string>

#include "WindowRig.h"
#include "fixtures/FrontendFixture.h"
#include "platform/core/Utf8.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/widgets/FontAtlas.h"

namespace {

// One whole window frame of the front-end fixture at 1280 x 720: events, the engine's frame,
// the scene, the widgets and the GUI, and the buffer swap (which waits for the software
// rasteriser). Needs a display: run it under `xvfb-run -a -s "-screen 0 1280x720x24"`.
void BM_FrontendFixtureFrame(benchmark::State& state) {
    Engine::Reset();
    WindowRig rig;
    if (const std::string error = rig.Open(); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    FrontendFixture::Register();
    SceneManager::LoadSceneNow(FrontendFixture::kScene);
    // The first frames bake the glyphs and upload the meshes.
    for (int i = 0; i < 5; ++i) {
        Engine::Step(1.0f / 60.0f);
    }
    for (auto _ : state) {
        Engine::Step(1.0f / 60.0f);
    }
    state.counters["draw_calls"] = rig.scene().lastStats().drawCalls + rig.ui().drawCalls();
    state.counters["glyphs"] = rig.widgets().lastStats().glyphs;
    Engine::Reset();
}
BENCHMARK(BM_FrontendFixtureFrame)->UseRealTime()->Unit(benchmark::kMillisecond);

// Rebuilding the glyph atlas after a screen brings N new Han characters at two sizes: the
// stall a frame takes the first time those characters are drawn.
void BM_FontAtlasRebuild(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::string text;
    for (int i = 0; i < n; ++i) {
        Utf8::Append(text, static_cast<char32_t>(0x4E00 + i * 7));
    }
    for (auto _ : state) {
        state.PauseTiming();
        FontAtlas fonts;
        if (!fonts.Available()) {
            state.SkipWithError("Noto Sans CJK is not installed");
            break;
        }
        state.ResumeTiming();
        fonts.Preload(text, {26, 34}, {});
        fonts.Prepare();
        benchmark::DoNotOptimize(fonts.bakedGlyphCount());
    }
}
BENCHMARK(BM_FontAtlasRebuild)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
