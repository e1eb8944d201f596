/*
 * Checks the generated camera directly, through its drawing and naming functions, and from end to
 * end: the harness puts it in place, a WebCamTexture plays it, and each harness step moves the
 * engine clock and lets the texture show at most one new frame. The frame number is coded into
 * pixel 0, so a test can tell which frame is on show. Size changes and unplugging reach a playing
 * texture during a later step, so the tests step before they look.
 */
#include "platform/camera/SyntheticCamera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/camera/WebCamTexture.h"
#include "platform/os/PlatformLog.h"
#include "platform/render/Texture2D.h"
#include "support/Harness.h"

namespace {

std::uint32_t NumberShown(const WebCamTexture& camera) {
    return SyntheticCamera::FrameNumberOf(camera.texture()->GetPixel32(0, 0));
}

TEST(SyntheticCameraTest, DevicesAreNumberedFromOne) {
    EXPECT_EQ(SyntheticCamera(3).DeviceNames(),
              (std::vector<std::string>{"Synthetic Camera 1", "Synthetic Camera 2",
                                        "Synthetic Camera 3"}));
    EXPECT_TRUE(SyntheticCamera(0).DeviceNames().empty());
}

TEST(SyntheticCameraTest, FramesComeAtTheCameraRateByTheEngineClockAtMostOnePerAppFrame) {
    // Frame n is due n / rate seconds after the start; each app frame shows the newest one
    // due, once. A camera slower than the app updates every few app frames, a faster one
    // skips frames.
    struct Case {
        float appStep;  // s
        int fps;
    };
    // At 1/60 s and 25 fps, app frames 1 to 5 have camera frames 0, 0, 1, 1, 2 due. At 1/20 s and
    // 30 fps they have 1, 3, 4, 6, 7, so frames 0, 2 and 5 are never shown.
    const Case cases[] = {
        {1.0f / 60.0f, 30}, {1.0f / 60.0f, 60}, {1.0f / 60.0f, 25}, {1.0f / 20.0f, 30}};
    for (const Case& c : cases) {
        Harness h;
        h.UseSyntheticCamera();
        WebCamTexture camera(64, 48, c.fps);
        camera.Play();
        // Starts below 0 so that frame 0 counts as fresh in the first app frame when it is the one
        // due.
        long long shown = -1;
        int updates = 0;
        for (int k = 1; k <= 120; ++k) {
            h.Step(1, c.appStep);
            // The small addition keeps a product that rounding leaves just under a whole number
            // from being floored to the frame before.
            const auto due = static_cast<long long>(
                std::floor(k * static_cast<double>(c.appStep) * c.fps + 1e-6));
            const bool fresh = due > shown;
            ASSERT_EQ(camera.didUpdateThisFrame(), fresh)
                << "step " << c.appStep << " fps " << c.fps << " frame " << k;
            if (fresh) {
                shown = due;
                ++updates;
            }
            ASSERT_EQ(NumberShown(camera), static_cast<std::uint32_t>(shown));
        }
        EXPECT_LE(updates, 120);
    }
}

TEST(SyntheticCameraTest, ThirtyFramesASecondAtSixtyAppFramesGiveOneFrameEverySecondAppFrame) {
    Harness h;
    h.UseSyntheticCamera();
    WebCamTexture camera(320, 240, 30);
    camera.Play();
    h.Step(2);  // frames 0 and 1: the first is due at the start
    std::vector<bool> pattern;
    for (int k = 0; k < 8; ++k) {
        h.Step();
        pattern.push_back(camera.didUpdateThisFrame());
    }
    // App frame 3 has 1.5 camera frames due, still number 1, hence false; app frame 4 reaches
    // number 2, hence true. After ten app frames in all, number 5 is on show.
    EXPECT_EQ(pattern, (std::vector<bool>{false, true, false, true, false, true, false, true}));
    EXPECT_EQ(NumberShown(camera), 5u);
}

TEST(SyntheticCameraTest, FramesHaveTheRequestedSizeOrTheOneATestSets) {
    Harness h;
    const auto synthetic = h.UseSyntheticCamera();
    WebCamTexture camera(320, 240, 30);
    EXPECT_EQ(camera.width(), 0);
    camera.Play();
    h.Step();
    EXPECT_EQ(camera.width(), 320);
    EXPECT_EQ(camera.height(), 240);
    const Texture2D* picture = camera.texture().get();

    synthetic->SetFrameSize(64, 32);
    // At 30 fps a new camera frame comes only every second app frame, so two steps are needed to
    // be sure that one of the new size has arrived.
    h.Step(2);
    EXPECT_EQ(camera.width(), 64);
    EXPECT_EQ(camera.height(), 32);
    // A change of size keeps the same texture object, so whoever already holds it goes on seeing
    // the camera's picture.
    EXPECT_EQ(camera.texture().get(), picture);

    // Zero sides lift the override, and the frames return to the size the texture asked for.
    synthetic->SetFrameSize(0, 0);
    h.Step(2);
    EXPECT_EQ(camera.width(), 320);
}

TEST(SyntheticCameraTest, TheHarnessGivesCamerasOfTheSizeATestAsksFor) {
    Harness h;
    // The size given here wins over the 640 x 480 the texture requests below.
    h.UseSyntheticCamera(2, 80, 60);
    EXPECT_EQ(WebCamTexture::devices().size(), 2u);
    WebCamTexture camera(640, 480, 30);
    camera.Play();
    h.Step();
    EXPECT_EQ(camera.width(), 80);
    EXPECT_EQ(camera.height(), 60);
}

TEST(SyntheticCameraTest, AStickSweepsOverTheDevicesGreen) {
    for (const int device : {0, 1, 5}) {
        CameraFrame a;
        a.width = 64;
        a.height = 48;
        CameraFrame b = a;
        // The frames come with sides but no pixels; DrawFrame fills the pixel buffer itself.
        SyntheticCamera::DrawFrame(device, 0, a);
        SyntheticCamera::DrawFrame(device, 15, b);
        const Color32 green = SyntheticCamera::GreenOf(device);
        // Rows are stored bottom first, so these indices are the bottom row. Pixel 0 is left out
        // because it carries the frame number instead of the background.
        for (int x = 1; x < a.width; ++x) {
            ASSERT_EQ(a.pixels[static_cast<std::size_t>(x)], green) << device << " x " << x;
        }
        // The top centre is where the stick hangs from.
        EXPECT_NE(a.pixels[47 * 64 + 32], green);
        int moved = 0;
        // Pixel 0 is skipped here too: it differs through the frame number alone and would count
        // as movement even if the stick stood still.
        for (std::size_t i = 1; i < a.pixels.size(); ++i) {
            moved += a.pixels[i] != b.pixels[i] ? 1 : 0;
        }
        EXPECT_GT(moved, 20) << device;
        EXPECT_EQ(SyntheticCamera::FrameNumberOf(a.pixels[0]), 0u);
        EXPECT_EQ(SyntheticCamera::FrameNumberOf(b.pixels[0]), 15u);
    }
    EXPECT_NE(SyntheticCamera::GreenOf(0), SyntheticCamera::GreenOf(1));
}

TEST(SyntheticCameraTest, FrameNumbersAreCodedInTwentyFourBits) {
    // The values sit at the byte borders: 255 fills the first byte, 256 and 65536 are the first to
    // need the second and third, and 0xFFFFFF is the largest that fits. Alpha stays 255, so the
    // three colour channels carry the whole number.
    for (const std::uint64_t n : {0ull, 1ull, 255ull, 256ull, 65536ull, 0xFFFFFFull}) {
        CameraFrame f;
        f.width = 16;
        f.height = 16;
        SyntheticCamera::DrawFrame(0, n, f);
        EXPECT_EQ(SyntheticCamera::FrameNumberOf(f.pixels[0]), n);
        EXPECT_EQ(f.pixels[0].a, 255);
    }
}

TEST(SyntheticCameraTest, AnUnknownDeviceDoesNotOpenAndSaysSo) {
    Harness h;
    PlatformLog::SetEcho(false);
    SyntheticCamera camera(2);
    // Names count from 1, so a camera with two devices has no number 3. The refusal is a null
    // stream and one log line with the name asked for.
    EXPECT_EQ(camera.Open("Synthetic Camera 3", {}), nullptr);
    ASSERT_EQ(PlatformLog::Tail().size(), 1u);
    EXPECT_NE(PlatformLog::Tail().back().find("Synthetic Camera 3"), std::string::npos);
    EXPECT_NE(camera.Open("Synthetic Camera 2", {}), nullptr);
}

// Granted sizes: both sides 1 .. 4096 pixels.
TEST(SyntheticCameraTest, GrantedSizesAboveTheLimitAreRefused) {
    struct Case {
        int width;
        int height;
        bool taken;
    };
    // The limit holds for each side on its own. For 2^20 x 2^20 the area is 2^40, more than a
    // 32-bit int can hold, so a test on an int product could not be relied on.
    const Case cases[] = {{4096, 4096, true}, {4097, 16, false}, {16, 4097, false},
                          {1, 1, true},       {0, 16, false},    {1 << 20, 1 << 20, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        EXPECT_EQ(CameraRequest::Acceptable(c.width, c.height), c.taken);
    }
    Harness h;
    const auto synthetic = h.UseSyntheticCamera();
    // Asked for too much: the camera does not start, one log line.
    PlatformLog::ClearTail();
    WebCamTexture huge(8192, 8192, 30);
    huge.Play();
    EXPECT_FALSE(huge.isPlaying());
    EXPECT_EQ(PlatformLog::Tail().size(), 1u);
    // A grant that grows past the limit while open closes the stream with one log line.
    WebCamTexture camera(64, 48, 30);
    camera.Play();
    h.Step();
    ASSERT_TRUE(camera.isPlaying());
    PlatformLog::ClearTail();
    synthetic->SetFrameSize(4097, 4097);
    // More than one camera frame comes due in these three steps, so the single log line also shows
    // that the refusal is not repeated.
    h.Step(3);
    EXPECT_FALSE(camera.isPlaying());
    EXPECT_EQ(camera.width(), 64);  // the last frame stays
    EXPECT_EQ(PlatformLog::Tail().size(), 1u);
    // Chosen again with a size in bounds, it plays.
    synthetic->SetFrameSize(32, 24);
    camera.Play();
    h.Step(2);
    EXPECT_TRUE(camera.isPlaying());
    EXPECT_EQ(camera.width(), 32);
}

// A camera unplugged while playing: its stream ends, the texture reports not playing, the
// device leaves the list; plugged back in, it can be chosen and plays again.
TEST(SyntheticCameraTest, AVanishedCameraStopsPlayingAndCanBeChosenAgain) {
    Harness h;
    const auto synthetic = h.UseSyntheticCamera(2);
    // DeviceName and SetPresent both get index 1, so the device that vanishes below is the one
    // being played.
    WebCamTexture camera(SyntheticCamera::DeviceName(1), 64, 48, 30);
    camera.Play();
    h.Step(2);
    ASSERT_TRUE(camera.isPlaying());
    synthetic->SetPresent(1, false);
    h.Step();
    EXPECT_FALSE(camera.isPlaying());
    EXPECT_FALSE(camera.didUpdateThisFrame());
    EXPECT_EQ(WebCamTexture::devices().size(), 1u);
    camera.Play();  // gone: it stays stopped
    EXPECT_FALSE(camera.isPlaying());
    synthetic->SetPresent(1, true);
    // The new size tells the streams apart: a width of 32 can only come from frames sent after the
    // return, while the old picture was 64 wide.
    synthetic->SetFrameSize(32, 24);
    camera.Play();
    EXPECT_TRUE(camera.isPlaying());
    h.Step(3);
    EXPECT_TRUE(camera.isPlaying());
    EXPECT_EQ(camera.width(), 32);
}

}  // namespace
