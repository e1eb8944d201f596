#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/camera/CameraBackend.h"
#include "platform/core/Color32.h"

// A camera backend without hardware, for headless runs and tests: devices named "Synthetic
// Camera 1" to "Synthetic Camera N", each sending frames at the requested rate by the engine's
// real clock (Time::realtimeSinceStartup, so tests that step frames get exact frame times) and
// at the requested size, or at one a test sets. Each frame is drawn in code: a stick sweeping
// like a pendulum over a green (a shade of its own per device), with the camera's frame number
// coded in pixel (0, 0). Frame 0 is due when the camera starts, frame n n / rate seconds later;
// a frame taken late is the newest one due, so the ones between are skipped. Main thread.
class SyntheticCamera : public CameraBackend {
  public:
    explicit SyntheticCamera(int deviceCount = 1);

    // Frames of this size from now on, whatever was requested; a size below 1 returns to the
    // requested size. Open cameras follow at their next frame. A size beyond
    // CameraRequest::kMaxSide is refused by Open and ends an open camera (one log line), as a
    // real camera's grant would.
    void SetFrameSize(int width, int height);
    // Unplugs (false) or plugs back in (true) device `index`: an unplugged device leaves the
    // list, its open cameras end (one log line) and it cannot be opened until plugged in again.
    void SetPresent(int index, bool present);

    std::vector<std::string> DeviceNames() override;
    std::unique_ptr<CameraStream> Open(const std::string& device,
                                       const CameraRequest& request) override;

    // "Synthetic Camera " followed by index + 1.
    static std::string DeviceName(int index);
    // The frame number coded in a frame's pixel (0, 0): its low 24 bits in red (lowest byte),
    // green and blue.
    static std::uint32_t FrameNumberOf(const Color32& pixel);
    // The green of device `index` (eight shades, then they repeat); at sizes of 16 x 16 and
    // more the bottom row always shows it, except pixel (0, 0).
    static Color32 GreenOf(int index);
    // Draws frame `number` of device `index` at the frame's width and height (both at least
    // 1), reusing its pixel buffer.
    static void DrawFrame(int index, std::uint64_t number, CameraFrame& frame);

    // The size a test set; 0 x 0 for the requested size.
    struct FrameSize {
        int width = 0;   // pixels
        int height = 0;  // pixels
    };

    // Which devices are plugged in, and how often each was unplugged.
    struct Presence {
        std::vector<bool> present;
        std::vector<int> unplugged;
    };

  private:
    int deviceCount_ = 1;
    std::shared_ptr<FrameSize> size_;     // shared with the open cameras
    std::shared_ptr<Presence> presence_;  // likewise
};
