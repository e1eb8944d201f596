/*
 * Generates moving pictures from a clock instead of reading a device. Opening a name checks that
 * the device is present and the size acceptable, then hands out a stream that shares the backend's
 * size and presence records, so later changes reach cameras already open. Each take works out from
 * the elapsed time which frame is due, draws it from its number alone and codes that number in the
 * first pixel. Nothing is drawn between takes, and the shared records have no lock, so backend and
 * streams belong on one thread.
 */
#include "platform/camera/SyntheticCamera.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <new>
#include <numbers>
#include <string>
#include <utility>

#include "platform/engine/Time.h"
#include "platform/os/PlatformLog.h"

namespace {

constexpr Color32 kStick(236, 220, 180, 255);
// The stick swings 60 degrees either side of straight down, once there and back in 60 frames.
constexpr double kSwingDegrees = 60.0;
// Frames 0 and 30 hang straight down, frame 15 is at +60 degrees and frame 45 at -60.
constexpr double kSwingFrames = 60.0;
// Frame times are sums of float steps; this keeps a frame that is due exactly from being
// missed by rounding.
constexpr double kDueSlack = 1e-6;

// One open camera. It keeps the original request, not the granted size, because the size is worked
// out again for each frame. Sharing ownership of the two records lets it outlive the backend that
// opened it.
class SyntheticStream : public CameraStream {
  public:
    SyntheticStream(int index, CameraRequest request,
                    std::shared_ptr<const SyntheticCamera::FrameSize> size,
                    std::shared_ptr<const SyntheticCamera::Presence> presence)
        : index_(index),
          request_(request),
          size_(std::move(size)),
          presence_(std::move(presence)),
          unplugged_(presence_->unplugged[static_cast<std::size_t>(index)]),
          start_(Time::realtimeExact()) {}

    void SetPaused(bool paused) override { paused_ = paused; }

    bool Ended() const override {
        // Comparing unplug counts instead of the present flag also catches a device that was
        // unplugged and plugged back in between two calls: the count stays raised, so the old
        // stream remains ended and the camera must be opened again.
        return ended_ || presence_->unplugged[static_cast<std::size_t>(index_)] != unplugged_;
    }

    bool TakeNewest(CameraFrame& frame) override {
        if (Ended()) {
            return false;
        }
        const double elapsed = Time::realtimeExact() - start_;
        if (elapsed < 0.0) {
            return false;
        }
        // At 30 frames a second, 0.1 s makes frame 3 due; a clock sum that lands a hair below
        // still gives 3 thanks to the slack, not 2.
        const auto due = static_cast<std::int64_t>(std::floor(elapsed * request_.fps + kDueSlack));
        if (due <= last_) {
            return false;
        }
        // Recorded before the pause check, so frames due during a pause are used up and resuming
        // waits for the next new one.
        last_ = due;
        if (paused_) {
            return false;
        }
        // Testing the width is enough, since the setter stores either two usable sides or two
        // zeros.
        const bool set = size_->width >= 1;
        const int width = set ? size_->width : request_.width;
        const int height = set ? size_->height : request_.height;
        const std::string name = SyntheticCamera::DeviceName(index_);
        if (!CameraRequest::Acceptable(width, height)) {
            return End("camera: " + name + " closed: frame size " + std::to_string(width) + " x " +
                       std::to_string(height) + " is too large");
        }
        frame.width = width;
        frame.height = height;
        try {
            SyntheticCamera::DrawFrame(index_, static_cast<std::uint64_t>(due), frame);
        } catch (const std::bad_alloc&) {
            return End("camera: " + name + " closed: out of memory for its frames");
        }
        return true;
    }

  private:
    // Returns false so that a take can end the stream and report "no frame" in one statement.
    // Later takes stop at the ended check, which keeps the log to one line.
    bool End(const std::string& line) {
        PlatformLog::Write(line);
        ended_ = true;
        return false;
    }

    int index_ = 0;
    CameraRequest request_;
    std::shared_ptr<const SyntheticCamera::FrameSize> size_;  // the backend's
    std::shared_ptr<const SyntheticCamera::Presence> presence_;
    int unplugged_ = 0;       // the device's unplug count when this camera opened
    bool ended_ = false;      // closed by a refused size or a failed allocation
    double start_ = 0.0;      // engine real time at the start, s
    std::int64_t last_ = -1;  // number of the last frame due that was seen
    bool paused_ = false;
};

}  // namespace

SyntheticCamera::SyntheticCamera(int deviceCount)
    : deviceCount_(std::max(deviceCount, 0)),
      size_(std::make_shared<FrameSize>()),
      presence_(std::make_shared<Presence>()) {
    presence_->present.assign(static_cast<std::size_t>(deviceCount_), true);
    presence_->unplugged.assign(static_cast<std::size_t>(deviceCount_), 0);
}

void SyntheticCamera::SetPresent(int index, bool present) {
    if (index < 0 || index >= deviceCount_) {
        return;
    }
    const auto i = static_cast<std::size_t>(index);
    // Repeating the current state does nothing, so the count and the log line follow real
    // unplugging only.
    if (presence_->present[i] == present) {
        return;
    }
    presence_->present[i] = present;
    if (!present) {
        ++presence_->unplugged[i];
        PlatformLog::Write("camera: " + DeviceName(index) + " vanished");
    }
}

void SyntheticCamera::SetFrameSize(int width, int height) {
    const bool usable = width >= 1 && height >= 1;
    size_->width = usable ? width : 0;
    size_->height = usable ? height : 0;
}

std::vector<std::string> SyntheticCamera::DeviceNames() {
    std::vector<std::string> names;
    for (int i = 0; i < deviceCount_; ++i) {
        if (presence_->present[static_cast<std::size_t>(i)]) {
            names.push_back(DeviceName(i));
        }
    }
    return names;
}

std::unique_ptr<CameraStream> SyntheticCamera::Open(const std::string& device,
                                                    const CameraRequest& request) {
    // A device that is known but unplugged is skipped like a wrong name and ends at the same log
    // line below the loop.
    for (int i = 0; i < deviceCount_; ++i) {
        if (device != DeviceName(i) || !presence_->present[static_cast<std::size_t>(i)]) {
            continue;
        }
        const bool set = size_->width >= 1;
        const int width = set ? size_->width : request.width;
        const int height = set ? size_->height : request.height;
        if (!CameraRequest::Acceptable(width, height)) {
            PlatformLog::Write("camera: " + device + " cannot start: granted size " +
                               std::to_string(width) + " x " + std::to_string(height) +
                               " is outside 1 .. " + std::to_string(CameraRequest::kMaxSide));
            return nullptr;
        }
        return std::make_unique<SyntheticStream>(i, request, size_, presence_);
    }
    PlatformLog::Write("camera: no device named '" + device + "'");
    return nullptr;
}

std::string SyntheticCamera::DeviceName(int index) {
    return "Synthetic Camera " + std::to_string(index + 1);
}

std::uint32_t SyntheticCamera::FrameNumberOf(const Color32& pixel) {
    return static_cast<std::uint32_t>(pixel.r) | (static_cast<std::uint32_t>(pixel.g) << 8) |
           (static_cast<std::uint32_t>(pixel.b) << 16);
}

Color32 SyntheticCamera::GreenOf(int index) {
    // The second modulo brings negative indices into 0 .. 7: -1 gives 7. The largest shade makes
    // green 150 + 70 = 220, which still fits a byte.
    const int shade = ((index % 8) + 8) % 8;
    return Color32(static_cast<std::uint8_t>(40 + shade * 10),
                   static_cast<std::uint8_t>(150 + shade * 10), 60, 255);
}

void SyntheticCamera::DrawFrame(int index, std::uint64_t number, CameraFrame& frame) {
    const int w = frame.width;
    const int h = frame.height;
    frame.number = number;
    // Overwrites every pixel, so nothing of the previous picture in a reused buffer shows through.
    frame.pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), GreenOf(index));

    // The stick hangs from the top centre, 0.7 of the height long, so its tip stays above the
    // bottom fifth and the bottom row is all green.
    const double angle =
        kSwingDegrees * std::numbers::pi / 180.0 *
        std::sin(2.0 * std::numbers::pi * static_cast<double>(number) / kSwingFrames);
    const double px = 0.5 * w;
    // Rows count from the bottom, so h - 1 is the top row and the stick's dy is negative.
    const double py = h - 1.0;
    const double length = 0.7 * h;
    const double dx = std::sin(angle) * length;
    const double dy = -std::cos(angle) * length;
    const double half = std::max(1.0, h / 80.0);
    // Only the stick's bounding box is scanned, and clamping it keeps the writes inside the
    // buffer. In a 480 x 640 picture the tip swings about 388 pixels from the centre at 240, so it
    // is cut off at the edge.
    const int x0 = std::clamp(static_cast<int>(std::floor(std::min(px, px + dx) - half)), 0, w - 1);
    const int x1 = std::clamp(static_cast<int>(std::ceil(std::max(px, px + dx) + half)), 0, w - 1);
    const int y0 = std::clamp(static_cast<int>(std::floor(std::min(py, py + dy) - half)), 0, h - 1);
    const int y1 = std::clamp(static_cast<int>(std::ceil(std::max(py, py + dy) + half)), 0, h - 1);
    // Never zero: the length is at least 0.7 for a height of 1, so the division below is defined.
    const double lengthSquared = dx * dx + dy * dy;
    for (int y = y0; y <= y1; ++y) {
        Color32* row =
            frame.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        for (int x = x0; x <= x1; ++x) {
            // Distance from the pixel centre to the stick's segment.
            const double t = std::clamp(((x - px) * dx + (y - py) * dy) / lengthSquared, 0.0, 1.0);
            // Because t is held to 0 .. 1, pixels beyond either end are measured to the end point,
            // which rounds the stick's ends.
            const double ex = x - (px + t * dx);
            const double ey = y - (py + t * dy);
            if (ex * ex + ey * ey <= half * half) {
                row[x] = kStick;
            }
        }
    }

    // Written last so that the stick can't cover it. Frame 300 becomes red 44, green 1, blue 0,
    // read back as 44 + 256; numbers repeat after 24 bits.
    frame.pixels[0] = Color32(static_cast<std::uint8_t>(number & 0xFF),
                              static_cast<std::uint8_t>((number >> 8) & 0xFF),
                              static_cast<std::uint8_t>((number >> 16) & 0xFF), 255);
}
