#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/camera/CameraFrame.h"

// What a camera is asked for when it starts; the device grants the size nearest to it, which
// the frames then carry.
struct CameraRequest {
    int width = 640;   // pixels
    int height = 480;  // pixels
    int fps = 30;      // frames per second

    // The largest frame side a camera may grant, pixels; a larger grant is refused.
    static constexpr int kMaxSide = 4096;
    // Whether a granted size is one the game takes: both sides 1 .. kMaxSide.
    static bool Acceptable(int width, int height) {
        return width >= 1 && height >= 1 && width <= kMaxSide && height <= kMaxSide;
    }
};

// One opened camera sending frames. Made by a backend's Open; destroying it releases the
// device and joins its capture thread, if it has one. Main thread.
class CameraStream {
  public:
    virtual ~CameraStream() = default;
    // While paused the device stays open and every frame it sends is dropped.
    virtual void SetPaused(bool paused) = 0;
    // Once a frame: the newest frame since the last take, swapped into `frame` (its buffer is
    // reused); false when none came.
    virtual bool TakeNewest(CameraFrame& frame) = 0;
    // True once the stream has ended for good (the device vanished, failed or ran out of
    // memory; logged once by the stream): no frame comes any more.
    virtual bool Ended() const = 0;
};

// Where the game's cameras come from (chosen by the app: the machine's V4L2 devices, the
// synthetic camera, or none). Main thread.
class CameraBackend {
  public:
    virtual ~CameraBackend() = default;

    // The process-wide backend that the camera list and live camera textures use; null (the
    // start) means no camera at all.
    static void Install(std::shared_ptr<CameraBackend> backend);
    static std::shared_ptr<CameraBackend> Installed();

    // The names of the capture devices, in the backend's own order.
    virtual std::vector<std::string> DeviceNames() = 0;
    // Starts the named device; null, with one log line, when it cannot.
    virtual std::unique_ptr<CameraStream> Open(const std::string& device,
                                               const CameraRequest& request) = 0;
};
