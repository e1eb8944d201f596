/*
 * Drives WebCamTexture through a synthetic camera and the test harness, checking playback state,
 * frame delivery, device and size changes, and teardown. A typical test installs the camera,
 * builds a WebCamTexture, calls Play and then moves time on with Step, which is where new frames
 * arrive. The synthetic frames carry their number and their device in their pixels, so two small
 * readers can tell which frame is showing and where it came from. The expected numbers rest on 60
 * app frames a second, with frame 0 due at the moment the camera starts.
 */
#include "platform/camera/WebCamTexture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/camera/SyntheticCamera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/os/PlatformLog.h"
#include "platform/render/Texture2D.h"
#include "support/Harness.h"

namespace {

// Pixel (0, 0) carries the frame number, so the result has a meaning only once a first frame has
// arrived.
std::uint32_t NumberShown(const WebCamTexture& camera) {
    return SyntheticCamera::FrameNumberOf(camera.texture()->GetPixel32(0, 0));
}

// Reads the far end of row 0, away from the pixel that codes the number. GreenOf counts devices
// from 0, so "Synthetic Camera 3" shows GreenOf(2). A camera that never got a frame has width 0,
// which would make the column -1.
Color32 GreenShown(const WebCamTexture& camera) {
    return camera.texture()->GetPixel32(camera.width() - 1, 0);
}

class WebCamTextureTest : public ::testing::Test {
  protected:
    void SetUp() override { PlatformLog::SetEcho(false); }

    // As a fixture member it exists before the test body runs and outlives the cameras declared
    // there.
    Harness h;
};

TEST_F(WebCamTextureTest, TheCameraListIsTheInstalledBackendsOwn) {
    EXPECT_TRUE(WebCamTexture::devices().empty());
    h.UseSyntheticCamera(2);
    const std::vector<WebCamDevice> list = WebCamTexture::devices();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, "Synthetic Camera 1");
    EXPECT_EQ(list[1].name, "Synthetic Camera 2");
}

TEST_F(WebCamTextureTest, WithoutACameraPlayLeavesItStoppedWithOneLogLine) {
    struct Case {
        const char* what;
        int devices;  // -1: no backend
        std::string device;
    };
    const Case cases[] = {
        {"no backend", -1, ""},
        {"an empty list", 0, ""},
        {"a device that is not there", 1, "Synthetic Camera 2"},
    };
    for (const Case& c : cases) {
        // The log count below is per case, so nothing logged in the case before may remain.
        Harness fresh;
        PlatformLog::SetEcho(false);
        if (c.devices >= 0) {
            fresh.UseSyntheticCamera(c.devices);
        }
        WebCamTexture camera(c.device, 320, 240, 30);
        camera.Play();
        EXPECT_FALSE(camera.isPlaying()) << c.what;
        EXPECT_EQ(PlatformLog::Tail().size(), 1u) << c.what;
        // Three app frames are longer than one period at 30 frames a second, so a running camera
        // would have delivered by now.
        fresh.Step(3);
        EXPECT_FALSE(camera.didUpdateThisFrame()) << c.what;
        EXPECT_EQ(camera.width(), 0) << c.what;
    }
}

TEST_F(WebCamTextureTest, RequestsBelowOneAskForTheDefaults) {
    WebCamTexture camera(0, -5, 0);
    EXPECT_EQ(camera.requestedWidth(), 640);
    EXPECT_EQ(camera.requestedHeight(), 480);
    EXPECT_EQ(camera.requestedFPS(), 30);
    WebCamTexture asked(320, 240, 15);
    EXPECT_EQ(asked.requestedWidth(), 320);
    EXPECT_EQ(asked.requestedHeight(), 240);
    EXPECT_EQ(asked.requestedFPS(), 15);
}

TEST_F(WebCamTextureTest, PauseDropsFramesAndStopStartsTheCameraAfresh) {
    h.UseSyntheticCamera();
    WebCamTexture camera(32, 24, 60);  // one camera frame per app frame
    camera.Play();
    EXPECT_TRUE(camera.isPlaying());
    // Frame 0 is due at the start and one more with each step, so the newest after four steps is
    // 4.
    h.Step(4);
    EXPECT_EQ(NumberShown(camera), 4u);

    camera.Pause();
    EXPECT_FALSE(camera.isPlaying());
    for (int k = 0; k < 5; ++k) {
        h.Step();
        EXPECT_FALSE(camera.didUpdateThisFrame());
    }
    EXPECT_EQ(NumberShown(camera), 4u);  // the last frame stays
    EXPECT_EQ(camera.width(), 32);

    // The device ran on: the frames sent while paused are gone.
    camera.Play();
    // The device has now run 4 steps before the pause, 5 during it and 1 after, which makes frame
    // 10. If the paused frames had been queued, frame 5 would show here.
    h.Step();
    EXPECT_TRUE(camera.didUpdateThisFrame());
    EXPECT_EQ(NumberShown(camera), 10u);

    camera.Stop();
    EXPECT_FALSE(camera.isPlaying());
    h.Step(2);
    EXPECT_FALSE(camera.didUpdateThisFrame());
    EXPECT_EQ(NumberShown(camera), 10u);
    // A fresh start counts from 0 again: one app frame later frame 1 is the newest due.
    camera.Play();
    h.Step();
    EXPECT_EQ(NumberShown(camera), 1u);
}

TEST_F(WebCamTextureTest, ADeviceChangeMovesAnOpenCameraAtOnceAndKeepsItsState) {
    h.UseSyntheticCamera(3);
    WebCamTexture camera(32, 24, 30);
    camera.Play();
    h.Step(3);
    EXPECT_EQ(GreenShown(camera), SyntheticCamera::GreenOf(0));

    camera.setDeviceName("Synthetic Camera 3");
    EXPECT_TRUE(camera.isPlaying());
    // The new device counts from its own start: one step is half a period at 30 frames a second,
    // so only frame 0 is due. A count carried over from the old device would give 2.
    h.Step();
    EXPECT_EQ(GreenShown(camera), SyntheticCamera::GreenOf(2));
    EXPECT_EQ(NumberShown(camera), 0u);

    camera.Pause();
    // Changing the device while paused must not resume playback; the new device's picture shows
    // only after Play.
    camera.setDeviceName("Synthetic Camera 2");
    EXPECT_FALSE(camera.isPlaying());
    h.Step(2);
    EXPECT_FALSE(camera.didUpdateThisFrame());
    camera.Play();
    h.Step();
    EXPECT_EQ(GreenShown(camera), SyntheticCamera::GreenOf(1));

    camera.Stop();
    camera.setDeviceName("Synthetic Camera 1");
    EXPECT_FALSE(camera.isPlaying());
    EXPECT_EQ(camera.deviceName(), "Synthetic Camera 1");
}

TEST_F(WebCamTextureTest, ARequestedSizeTakesEffectWhenTheCameraNextStarts) {
    h.UseSyntheticCamera();
    WebCamTexture camera(320, 240, 30);
    camera.Play();
    h.Step();
    // The open camera keeps its 320 pixel width through these steps; Stop followed by Play is what
    // applies the new size.
    camera.setRequestedWidth(640);
    camera.setRequestedHeight(480);
    h.Step(3);
    EXPECT_EQ(camera.width(), 320);
    camera.Stop();
    camera.Play();
    h.Step();
    EXPECT_EQ(camera.width(), 640);
    EXPECT_EQ(camera.height(), 480);
}

TEST_F(WebCamTextureTest, EachNewFrameMovesThePicturesRevisionAndCopiesOutIntoTheCallersBuffer) {
    h.UseSyntheticCamera();
    WebCamTexture camera(32, 24, 30);
    const std::shared_ptr<Texture2D> picture = camera.texture();
    ASSERT_NE(picture, nullptr);
    camera.Play();
    std::vector<Color32> pixels(32 * 24);
    // The vector already has the right size, so GetPixels32 must fill it in place; a changed
    // address would mean a reallocation.
    const Color32* buffer = pixels.data();
    for (int k = 0; k < 6; ++k) {
        // Read before the step, because the step is what may move it. At 30 frames a second some
        // steps bring no frame, and then the revision must stand still.
        const auto revision = picture->revision();
        h.Step();
        EXPECT_EQ(picture->revision(), revision + (camera.didUpdateThisFrame() ? 1 : 0));
        camera.GetPixels32(pixels);
        EXPECT_EQ(pixels.data(), buffer);
        EXPECT_EQ(pixels, picture->pixels32());
    }
    EXPECT_EQ(camera.texture(), picture);
    std::vector<Color32> empty;
    camera.GetPixels32(empty);
    EXPECT_EQ(empty.size(), 32u * 24u);
}

// Reads the camera in its Update, as the game's components do.
class CameraReader : public Component {
  public:
    WebCamTexture* camera = nullptr;
    std::vector<std::uint32_t> seen;
    void Update() override {
        if (camera->didUpdateThisFrame()) {
            seen.push_back(NumberShown(*camera));
        }
    }
};

TEST_F(WebCamTextureTest, TheNewFrameIsTakenBeforeTheFramesUpdates) {
    h.UseSyntheticCamera();
    WebCamTexture camera(32, 24, 30);
    auto* reader = GameObject::Create("Reader")->AddComponent<CameraReader>();
    // Update uses this pointer without a check, so it has to be set before the first Step.
    reader->camera = &camera;
    camera.Play();
    h.Step(6);
    // Steps 1, 2, 4 and 6 bring frames 0, 1, 2 and 3, while steps 3 and 5 bring none. Taking the
    // frame after the updates would make the reader see each one late or miss it.
    EXPECT_EQ(reader->seen, (std::vector<std::uint32_t>{0, 1, 2, 3}));
}

TEST_F(WebCamTextureTest, EveryLiveCameraUpdatesWhateverOthersCameAndWent) {
    h.UseSyntheticCamera(3);
    auto first = std::make_unique<WebCamTexture>("Synthetic Camera 1", 16, 16, 60);
    auto middle = std::make_unique<WebCamTexture>("Synthetic Camera 2", 16, 16, 60);
    auto last = std::make_unique<WebCamTexture>("Synthetic Camera 3", 16, 16, 60);
    for (WebCamTexture* c : {first.get(), middle.get(), last.get()}) {
        c->Play();
    }
    h.Step();
    // Destroying a playing camera between two others must not make either of them skip its next
    // update; the same is then tried with the first one.
    middle.reset();
    h.Step();
    EXPECT_TRUE(first->didUpdateThisFrame());
    EXPECT_TRUE(last->didUpdateThisFrame());
    first.reset();
    h.Step();
    EXPECT_TRUE(last->didUpdateThisFrame());
    EXPECT_EQ(NumberShown(*last), 3u);
}

TEST_F(WebCamTextureTest, AnEngineResetStopsEveryCamera) {
    h.UseSyntheticCamera();
    WebCamTexture camera(16, 16, 30);
    camera.Play();
    h.Step();
    // The camera object outlives the reset, so it must report itself stopped and stay without
    // updates when stepping goes on.
    Engine::Reset();
    EXPECT_FALSE(camera.isPlaying());
    h.Step(3);
    EXPECT_FALSE(camera.didUpdateThisFrame());
}

}  // namespace
