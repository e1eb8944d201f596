#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/camera/CameraBackend.h"
#include "platform/camera/Rgb24Frame.h"
#include "platform/camera/SyntheticCamera.h"
#include "platform/camera/WebCamTexture.h"
#include "platform/engine/Engine.h"
#include "platform/render/Texture2D.h"

namespace {

// The capture thread's turn of one 640 x 480 RGB24 camera frame into RGBA rows, bottom first.
// Budget 2 ms a frame (6 % of a 30 fps camera's 33.3 ms period, on the capture thread).
void BM_Rgb24ToRgba640x480(benchmark::State& state) {
    constexpr int kWidth = 640;
    constexpr int kHeight = 480;
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(kWidth * kHeight * 3));
    for (std::size_t i = 0; i < rgb.size(); ++i) {
        rgb[i] = static_cast<std::uint8_t>(i * 7);
    }
    std::vector<Color32> out(static_cast<std::size_t>(kWidth * kHeight));
    for (auto _ : state) {
        CopyRgb24BottomFirst(rgb, kWidth, kHeight, kWidth * 3, out);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Rgb24ToRgba640x480)->Unit(benchmark::kMicrosecond);

// The capture step's store of one camera frame into a ring entry whose texture already has the
// frame's size: read the camera's pixels into the reused buffer, write them into the entry's
// texture and apply. Budget 1 ms at 640 x 480 (3 % of a 30 fps camera's 33.3 ms period).
void BM_StoreFrameIntoRingTexture(benchmark::State& state) {
    const auto width = static_cast<int>(state.range(0));
    const auto height = static_cast<int>(state.range(1));
    Engine::Reset();
    CameraBackend::Install(std::make_shared<SyntheticCamera>());
    {
        WebCamTexture camera(width, height, 30);
        camera.Play();
        Engine::Step(1.0f / 60.0f);
        if (!camera.didUpdateThisFrame()) {
            state.SkipWithError("the synthetic camera sent no frame");
            return;
        }
        const auto entry = Texture2D::Create(width, height);
        std::vector<Color32> pixels;
        for (auto _ : state) {
            camera.GetPixels32(pixels);
            if (camera.width() == entry->width() && camera.height() == entry->height()) {
                entry->SetPixels32(pixels);
                entry->Apply();
            }
            benchmark::DoNotOptimize(entry->pixels32().data());
            benchmark::ClobberMemory();
        }
        state.SetLabel(std::to_string(width) + " x " + std::to_string(height));
    }
    Engine::Reset();
    CameraBackend::Install(nullptr);
}
BENCHMARK(BM_StoreFrameIntoRingTexture)
    ->Args({320, 240})
    ->Args({640, 480})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
