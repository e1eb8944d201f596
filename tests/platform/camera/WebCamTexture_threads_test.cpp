#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/camera/CameraBackend.h"
#include "platform/camera/CameraFrameExchange.h"
#include "platform/camera/WebCamTexture.h"
#include "platform/render/Texture2D.h"
#include "support/Harness.h"

namespace {

constexpr auto kCameraPeriod = std::chrono::microseconds(33333);  // 30 frames a second
constexpr auto kAppPeriod = std::chrono::microseconds(16667);     // 60 app frames a second

Color32 Coded(std::uint64_t n) {
    return Color32(static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8), 7, 255);
}

std::uint64_t Decoded(const Color32& c) {
    return static_cast<std::uint64_t>(c.r) | (static_cast<std::uint64_t>(c.g) << 8);
}

// A camera whose own thread sends frames at camera rate through the frame hand-over, as the
// V4L2 camera's capture thread does. Every pixel of frame n codes n, and the size changes every
// ten frames, so a frame taken half written shows.
class ThreadedStream : public CameraStream {
  public:
    explicit ThreadedStream(int frames, std::atomic<int>* sent)
        : frames_(frames), sent_(sent), thread_([this] { Run(); }) {}
    ~ThreadedStream() override {
        stop_.store(true);
        thread_.join();
    }
    void SetPaused(bool paused) override {
        exchange_.Discard();
        paused_.store(paused);
        exchange_.Discard();
    }
    bool TakeNewest(CameraFrame& frame) override { return exchange_.TakeNewest(frame); }
    bool Ended() const override { return false; }

  private:
    void Run() {
        CameraFrame frame;
        for (int n = 0; n < frames_ && !stop_.load(); ++n) {
            if (!paused_.load()) {
                const bool large = (n / 10) % 2 == 0;
                frame.width = large ? 64 : 32;
                frame.height = large ? 48 : 24;
                frame.number = static_cast<std::uint64_t>(n);
                frame.pixels.assign(static_cast<std::size_t>(frame.width * frame.height),
                                    Coded(frame.number));
                exchange_.Publish(frame);
            }
            sent_->store(n + 1);
            std::this_thread::sleep_for(kCameraPeriod);
        }
    }

    const int frames_;
    std::atomic<int>* sent_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> paused_{false};
    CameraFrameExchange exchange_;
    std::thread thread_;  // last: it starts once the members it uses exist
};

class ThreadedCamera : public CameraBackend {
  public:
    explicit ThreadedCamera(int frames) : frames_(frames) {}
    std::vector<std::string> DeviceNames() override { return {"Threaded Camera"}; }
    std::unique_ptr<CameraStream> Open(const std::string&, const CameraRequest&) override {
        sent.store(0);
        return std::make_unique<ThreadedStream>(frames_, &sent);
    }
    std::atomic<int> sent{0};

  private:
    int frames_;
};

// Every frame the main thread takes is whole: one size, every pixel of one number.
void ExpectWhole(const WebCamTexture& camera, std::uint64_t& last) {
    std::vector<Color32> pixels;
    camera.GetPixels32(pixels);
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(camera.width() * camera.height()));
    const std::uint64_t n = Decoded(pixels.front());
    const bool large = (n / 10) % 2 == 0;
    ASSERT_EQ(camera.width(), large ? 64 : 32) << "frame " << n;
    for (const Color32& p : pixels) {
        ASSERT_EQ(p, Coded(n));
    }
    ASSERT_TRUE(last == UINT64_MAX || n > last) << n << " after " << last;
    last = n;
}

TEST(WebCamTextureThreadsTest, FramesFromACaptureThreadArriveWholeAndInOrder) {
    Harness h;
    constexpr int kFrames = 40;
    auto backend = std::make_shared<ThreadedCamera>(kFrames);
    CameraBackend::Install(backend);
    WebCamTexture camera(64, 48, 30);
    camera.Play();
    std::uint64_t last = UINT64_MAX;
    int taken = 0;
    // App frames at 60 a second until the camera has sent everything and the last was taken.
    for (int k = 0; k < 20 * kFrames && last != kFrames - 1; ++k) {
        std::this_thread::sleep_for(kAppPeriod);
        h.Step();
        if (camera.didUpdateThisFrame()) {
            ++taken;
            ExpectWhole(camera, last);
            if (HasFatalFailure()) {
                return;
            }
        }
    }
    EXPECT_EQ(last, static_cast<std::uint64_t>(kFrames - 1));
    EXPECT_GT(taken, 1);
    camera.Stop();
}

TEST(WebCamTextureThreadsTest, PauseAndStopFromTheMainThreadWhileTheCameraSends) {
    Harness h;
    auto backend = std::make_shared<ThreadedCamera>(1000000);
    CameraBackend::Install(backend);
    auto camera = std::make_unique<WebCamTexture>(64, 48, 30);
    std::uint64_t last = UINT64_MAX;
    for (int round = 0; round < 3; ++round) {
        camera->Play();
        for (int k = 0; k < 12; ++k) {
            std::this_thread::sleep_for(kAppPeriod);
            h.Step();
            if (camera->didUpdateThisFrame()) {
                ExpectWhole(*camera, last);
            }
        }
        camera->Pause();
        // Two frames sent while paused, each dropped; the wait is bounded so a camera that
        // stopped sending fails the test instead of hanging it.
        const int sentBefore = backend->sent.load();
        for (int k = 0; k < 300 && backend->sent.load() < sentBefore + 2; ++k) {
            std::this_thread::sleep_for(kAppPeriod);
            h.Step();
            ASSERT_FALSE(camera->didUpdateThisFrame());
        }
        ASSERT_GE(backend->sent.load(), sentBefore + 2);
        camera->Play();
        h.Step();
        if (camera->didUpdateThisFrame()) {
            ExpectWhole(*camera, last);
        }
        camera->Stop();  // joins the camera's thread
        last = UINT64_MAX;
    }
    camera->Play();
    std::this_thread::sleep_for(kAppPeriod);
    camera.reset();  // going while it sends stops it too
}

}  // namespace
