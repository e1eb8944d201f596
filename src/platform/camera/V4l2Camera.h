#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/camera/CameraBackend.h"

// The machine's cameras through V4L2 and libv4l2 (which turns YUYV, MJPEG and the like into
// RGB24). The devices are the /dev/video* nodes that report video capture with streaming, in
// node order, each named "<card> (/dev/videoN)" so that two cameras of one model stay apart;
// a node that cannot be opened (permission, busy) is left out with one log line naming it.
// An opened camera is asked for the requested size (VIDIOC_S_FMT) and rate (VIDIOC_S_PARM),
// logs what it granted, and streams through mmap buffers on its own thread, which turns each
// frame's rows bottom-first and hands it to the main thread under one lock. A camera that stops
// sending gives no new frames and one log line.
class V4l2Camera : public CameraBackend {
  public:
    // `deviceFolder` is where the video nodes are looked for ("/dev"; tests use their own).
    explicit V4l2Camera(std::string deviceFolder = "/dev");

    std::vector<std::string> DeviceNames() override;
    std::unique_ptr<CameraStream> Open(const std::string& device,
                                       const CameraRequest& request) override;

    // The names of a folder's entries that are video nodes ("video" and digits), in node order
    // (video2 before video10).
    static std::vector<std::string> VideoNodes(std::vector<std::string> entries);
    // "<card> (<path>)".
    static std::string DeviceName(std::string_view card, std::string_view path);
    // The node path inside a device name; empty when the name is not of that form.
    static std::string PathOf(std::string_view deviceName);

  private:
    std::string deviceFolder_;
};
