#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Utf8.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/os/Screen.h"
#include "platform/render/GlSceneRenderer.h"
#include "platform/render/GlUiRenderer.h"
#include "platform/render/SdlWindow.h"
#include "platform/widgets/FontAtlas.h"
#include "platform/widgets/WidgetDrawer.h"

#include "fixtures/FrontendFixture.h"

namespace {

// One whole window frame of the front-end fixture at 1280 x 720: events, the engine's frame,
// the scene, the widgets and the GUI, and the buffer swap (which waits for the software
// rasteriser). Needs a display: run it under `xvfb-run -a -s "-screen 0 1280x720x24"`.
void BM_FrontendFixtureFrame(benchmark::State& state) {
    if (!SdlWindow::DisplayNamed()) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    Engine::Reset();
    SdlWindow window;
    if (!window.Open({1280, 720, false, "tovarix bench"})) {
        state.SkipWithError("the window could not open");
        return;
    }
    // Frames as fast as they go: no pacing to the target rate.
    const int target = Screen::TargetFrameRate();
    Screen::SetTargetFrameRate(0);
    {
        GlSceneRenderer scene;
        GlUiRenderer ui;
        if (!scene.Init() || !ui.Init()) {
            state.SkipWithError("the OpenGL renderer could not start");
            return;
        }
        FontAtlas fonts;
        WidgetDrawer widgets(fonts);
        FrontendFixture::Register();
        SceneManager::LoadSceneNow(FrontendFixture::kScene);
        auto frame = [&] {
            window.PumpEvents();
            Engine::Step(1.0f / 60.0f);
            scene.Render(window.drawableWidth(), window.drawableHeight());
            widgets.Build(window.drawableWidth(), window.drawableHeight());
            widgets.Render(ui, scene.textures());
            window.Present();
        };
        // The first frames bake the glyphs and upload the meshes.
        for (int i = 0; i < 5; ++i) {
            frame();
        }
        for (auto _ : state) {
            frame();
        }
        state.counters["draw_calls"] = scene.lastStats().drawCalls + ui.drawCalls();
        state.counters["glyphs"] = widgets.lastStats().glyphs;
        Engine::Reset();
    }
    Screen::SetTargetFrameRate(target);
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
