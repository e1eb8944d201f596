/*
 * Lists the video capture nodes of a folder and runs a camera picked from that list on a capture
 * thread of its own. Opening takes the node path out of the device name, sets the node up
 * completely on the caller's thread and only then starts the thread, which copies each filled
 * driver buffer into a frame and publishes it through the exchange. The caller polls for the
 * newest frame and for the end of the stream. The two threads share atomic flags and the exchange;
 * the rest is set before the thread starts. Destroying the stream joins the thread before anything
 * it uses is released.
 */
#include "platform/camera/V4l2Camera.h"

#include <fcntl.h>
#include <libv4l2.h>
#include <linux/videodev2.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <new>
#include <span>
#include <thread>
#include <utility>

#include "platform/camera/CameraFrameExchange.h"
#include "platform/camera/Rgb24Frame.h"
#include "platform/os/PlatformLog.h"

namespace {

constexpr std::string_view kNodePrefix = "video";
// The number asked for; the driver may grant another, so the code after VIDIOC_REQBUFS goes by the
// granted count.
constexpr unsigned kBufferCount = 4;
// The capture thread wakes this often to see whether it should end, ms.
constexpr int kPollMs = 100;
// A camera silent this long is reported as having stopped sending.
constexpr auto kSilence = std::chrono::seconds(2);

// The node number of a "videoN" name, or -1.
long NodeNumber(std::string_view name) {
    // The bare prefix is refused here, so "video" alone does not count as a node.
    if (!name.starts_with(kNodePrefix) || name.size() == kNodePrefix.size()) {
        return -1;
    }
    const std::string_view digits = name.substr(kNodePrefix.size());
    long n = -1;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // Both checks are needed: "video1a" parses as 1 but stops before the "a", and a number too
    // large for long sets ec. Either way the result is -1, while "video10" gives 10.
    return ec == std::errc{} && end == digits.data() + digits.size() ? n : -1;
}

std::string ErrorText(int error) {
    return std::strerror(error);
}

// An ioctl through libv4l2, repeated when a signal cut it short.
int Control(int fd, unsigned long request, void* argument) {
    int r = 0;
    // errno means something only after a negative result, so it is tested second; any other error
    // goes back to the caller with errno still set.
    do {
        r = v4l2_ioctl(fd, request, argument);
    } while (r < 0 && errno == EINTR);
    return r;
}

// One driver buffer mapped into this process. MAP_FAILED, the value a failed mmap returns, marks
// an entry that holds no mapping, so cleanup can tell which entries to unmap.
struct Mapping {
    void* start = MAP_FAILED;
    std::size_t length = 0;
};

class V4l2Stream : public CameraStream {
  public:
    // Opens and starts the node; null, with one log line, when any step fails.
    static std::unique_ptr<V4l2Stream> Start(const std::string& name, const std::string& path,
                                             const CameraRequest& request) {
        auto stream = std::make_unique<V4l2Stream>(name);
        // On failure the unique_ptr destroys the half-built stream, and the destructor undoes just
        // the steps that were reached.
        if (!stream->Setup(path, request)) {
            return nullptr;
        }
        // Started last, when no setup step can still change the members the thread reads. The raw
        // pointer stays valid because the stream lives on the heap and its destructor joins the
        // thread.
        stream->thread_ = std::thread([s = stream.get()] { s->Run(); });
        return stream;
    }

    ~V4l2Stream() override {
        // The capture loop looks at this flag once per round, so with no frames coming the join
        // below waits for about one poll timeout. Unmapping or closing before the join would pull
        // the memory and the descriptor from under the running thread.
        stop_.store(true);
        if (thread_.joinable()) {
            thread_.join();
        }
        if (streaming_) {
            v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
            Control(fd_, VIDIOC_STREAMOFF, &type);
        }
        // After a setup that failed midway the later entries still hold MAP_FAILED and are
        // skipped.
        for (const Mapping& m : buffers_) {
            if (m.start != MAP_FAILED) {
                v4l2_munmap(m.start, m.length);
            }
        }
        if (fd_ >= 0) {
            v4l2_close(fd_);
        }
    }

    void SetPaused(bool paused) override {
        // A frame handed over on either side of the switch belongs to the other state.
        exchange_.Discard();
        paused_.store(paused);
        exchange_.Discard();
    }

    bool TakeNewest(CameraFrame& frame) override { return exchange_.TakeNewest(frame); }

    bool Ended() const override { return ended_.load(); }

    // Public because make_unique calls it; it opens nothing, so a usable stream comes from Start.
    explicit V4l2Stream(std::string name) : name_(std::move(name)) {}

  private:
    // Reads errno for the log line, so it must be called right after the failing step. Checks that
    // are not system calls set errno themselves first. It returns false so that a caller can log
    // and leave in one statement.
    bool Fail(const std::string& step) {
        PlatformLog::Write("camera: " + name_ + " cannot start: " + step + ": " + ErrorText(errno));
        return false;
    }

    bool Setup(const std::string& path, const CameraRequest& request) {
        // Non-blocking, so that taking a buffer when none is ready returns EAGAIN instead of
        // holding the capture thread where it cannot see the stop flag.
        fd_ = v4l2_open(path.c_str(), O_RDWR | O_NONBLOCK);
        if (fd_ < 0) {
            return Fail("open");
        }
        v4l2_format format{};
        format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        format.fmt.pix.width = static_cast<std::uint32_t>(request.width);
        format.fmt.pix.height = static_cast<std::uint32_t>(request.height);
        format.fmt.pix.pixelformat = V4L2_PIX_FMT_RGB24;
        format.fmt.pix.field = V4L2_FIELD_ANY;
        if (Control(fd_, VIDIOC_S_FMT, &format) < 0) {
            return Fail("VIDIOC_S_FMT");
        }
        // VIDIOC_S_FMT may succeed with a different format or size than asked for, and writes what
        // it chose into the struct. The copy step reads three bytes per pixel, so another format
        // cannot be used.
        if (format.fmt.pix.pixelformat != V4L2_PIX_FMT_RGB24) {
            errno = EINVAL;
            return Fail("no RGB24 frames");
        }
        // The driver's sizes are unsigned 32-bit. Capping them at one above the limit before the
        // cast keeps a huge value from turning into a negative int, yet still leaves it too large
        // to be accepted.
        if (!CameraRequest::Acceptable(static_cast<int>(std::min<std::uint32_t>(
                                           format.fmt.pix.width, CameraRequest::kMaxSide + 1)),
                                       static_cast<int>(std::min<std::uint32_t>(
                                           format.fmt.pix.height, CameraRequest::kMaxSide + 1)))) {
            errno = EINVAL;
            return Fail("granted size " + std::to_string(format.fmt.pix.width) + " x " +
                        std::to_string(format.fmt.pix.height) + " is outside 1 .. " +
                        std::to_string(CameraRequest::kMaxSide));
        }
        width_ = static_cast<int>(format.fmt.pix.width);
        height_ = static_cast<int>(format.fmt.pix.height);
        // A row may be padded, so the driver's row length counts when it is larger. The lower
        // bound is a full row of three-byte pixels, 1920 for a width of 640, which also covers a
        // driver that reports 0.
        stride_ = std::max<std::size_t>(format.fmt.pix.bytesperline,
                                        static_cast<std::size_t>(width_) * 3);

        // The rate is a wish: a driver without frame intervals keeps its own.
        v4l2_streamparm parm{};
        parm.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        parm.parm.capture.timeperframe.numerator = 1;
        parm.parm.capture.timeperframe.denominator = static_cast<std::uint32_t>(request.fps);
        // Stays 0 when the driver does not report a usable rate, and the log line then leaves the
        // rate out.
        int fps = 0;
        if (Control(fd_, VIDIOC_S_PARM, &parm) == 0 &&
            parm.parm.capture.timeperframe.numerator != 0) {
            // The interval is seconds per frame, so the rate is its inverse, cut to a whole
            // number: 1001/30000 is logged as 29 fps.
            fps = static_cast<int>(parm.parm.capture.timeperframe.denominator /
                                   parm.parm.capture.timeperframe.numerator);
        }

        v4l2_requestbuffers buffers{};
        buffers.count = kBufferCount;
        buffers.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        buffers.memory = V4L2_MEMORY_MMAP;
        if (Control(fd_, VIDIOC_REQBUFS, &buffers) < 0 || buffers.count == 0) {
            return Fail("VIDIOC_REQBUFS");
        }
        // Sized before the first mapping, so each entry starts as not mapped and the index matches
        // the driver's buffer index.
        buffers_.resize(buffers.count);
        for (std::uint32_t i = 0; i < buffers.count; ++i) {
            v4l2_buffer buffer{};
            buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
            buffer.memory = V4L2_MEMORY_MMAP;
            buffer.index = i;
            if (Control(fd_, VIDIOC_QUERYBUF, &buffer) < 0) {
                return Fail("VIDIOC_QUERYBUF");
            }
            buffers_[i].length = buffer.length;
            buffers_[i].start = v4l2_mmap(nullptr, buffer.length, PROT_READ | PROT_WRITE,
                                          MAP_SHARED, fd_, buffer.m.offset);
            if (buffers_[i].start == MAP_FAILED) {
                return Fail("mmap");
            }
            // Every buffer is handed to the driver before streaming starts, so it has somewhere to
            // put the first frames.
            if (Control(fd_, VIDIOC_QBUF, &buffer) < 0) {
                return Fail("VIDIOC_QBUF");
            }
        }
        v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        if (Control(fd_, VIDIOC_STREAMON, &type) < 0) {
            return Fail("VIDIOC_STREAMON");
        }
        // Set only after VIDIOC_STREAMON succeeded, so the destructor does not switch off a stream
        // that never ran.
        streaming_ = true;
        PlatformLog::Write("camera: " + name_ + " gives " + std::to_string(width_) + " x " +
                           std::to_string(height_) +
                           (fps > 0 ? " at " + std::to_string(fps) + " fps" : std::string()));
        return true;
    }

    // The capture thread; once it returns the stream has ended. An allocation that fails
    // closes the stream with one log line instead of ending the program.
    void Run() {
        try {
            Capture();
        } catch (const std::bad_alloc&) {
            PlatformLog::Write("camera: " + name_ + " closed: out of memory for its frames");
        }
        // Reached after a normal return and after a failed allocation alike. The owner finds it
        // through Ended() and releases the stream; the thread does not release anything itself.
        ended_.store(true);
    }

    // Takes every buffer the driver fills, hands the picture over unless paused, and gives the
    // buffer back; returns when asked to stop or when the device fails (logged once).
    void Capture() {
        using Clock = std::chrono::steady_clock;
        CameraFrame frame;
        frame.width = width_;
        frame.height = height_;
        std::uint64_t number = 0;
        auto lastFrame = Clock::now();
        bool silenceLogged = false;
        while (!stop_.load()) {
            // Only the return value is used, not revents: an error condition also makes poll
            // return a positive count, and the dequeue below then reports it.
            pollfd p{fd_, POLLIN, 0};
            const int ready = ::poll(&p, 1, kPollMs);
            if (ready < 0 && errno != EINTR) {
                PlatformLog::Write("camera: " + name_ + " failed: " + ErrorText(errno));
                return;
            }
            // Covers a timeout and a wait cut short by a signal. Silence is logged once until a
            // frame arrives again, and the loop keeps waiting, so a camera that recovers carries
            // on.
            if (ready <= 0) {
                if (!silenceLogged && Clock::now() - lastFrame >= kSilence) {
                    PlatformLog::Write("camera: " + name_ + " stopped sending frames");
                    silenceLogged = true;
                }
                continue;
            }
            v4l2_buffer buffer{};
            buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
            buffer.memory = V4L2_MEMORY_MMAP;
            if (Control(fd_, VIDIOC_DQBUF, &buffer) < 0) {
                // Nothing was ready after all; this is no failure, so wait again.
                if (errno == EAGAIN) {
                    continue;
                }
                PlatformLog::Write("camera: " + name_ +
                                   " stopped sending frames: " + ErrorText(errno));
                return;
            }
            // Updated while paused too, so a paused camera that still sends is not reported as
            // silent.
            lastFrame = Clock::now();
            silenceLogged = false;
            // Paused frames are still dequeued and given back, which keeps the driver running. The
            // index comes from the driver and is checked before it selects a mapping.
            if (!paused_.load() && buffer.index < buffers_.size()) {
                const Mapping& m = buffers_[buffer.index];
                const std::span<const std::uint8_t> bytes(
                    static_cast<const std::uint8_t*>(m.start),
                    std::min<std::size_t>(buffer.bytesused, m.length));
                // Filled in again for each frame, so it does not matter what Publish leaves in the
                // frame it was given.
                frame.width = width_;
                frame.height = height_;
                frame.pixels.resize(static_cast<std::size_t>(width_) *
                                    static_cast<std::size_t>(height_));
                frame.number = number;
                if (CopyRgb24BottomFirst(bytes, width_, height_, stride_, frame.pixels)) {
                    exchange_.Publish(frame);
                }
            }
            // Counts each dequeued buffer, also those dropped by a pause or a failed copy, so
            // published numbers rise but may have gaps.
            ++number;
            // Given back only after the copy, since the driver may overwrite the buffer from here
            // on.
            if (Control(fd_, VIDIOC_QBUF, &buffer) < 0) {
                PlatformLog::Write("camera: " + name_ +
                                   " stopped sending frames: " + ErrorText(errno));
                return;
            }
        }
    }

    std::string name_;
    int fd_ = -1;
    bool streaming_ = false;
    int width_ = 0;           // granted, pixels
    int height_ = 0;          // granted, pixels
    std::size_t stride_ = 0;  // bytes from one row to the next
    // Indexed by the driver's buffer index. Filled before the thread starts and left unchanged
    // until after the join, so it needs no lock.
    std::vector<Mapping> buffers_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> paused_{false};
    std::atomic<bool> ended_{false};  // the capture thread has returned
    CameraFrameExchange exchange_;
    std::thread thread_;  // started once the device streams
};

}  // namespace

V4l2Camera::V4l2Camera(std::string deviceFolder) : deviceFolder_(std::move(deviceFolder)) {}

std::vector<std::string> V4l2Camera::DeviceNames() {
    std::vector<std::string> entries;
    std::error_code ec;
    // With the error code form, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(deviceFolder_, ec)) {
        entries.push_back(entry.path().filename().string());
    }
    std::vector<std::string> names;
    for (const std::string& node : VideoNodes(std::move(entries))) {
        const std::string path = (std::filesystem::path(deviceFolder_) / node).string();
        // The query needs no format conversion, so it goes to the driver itself.
        const int fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            PlatformLog::Write("camera: " + path + " left out: " + ErrorText(errno));
            continue;
        }
        v4l2_capability cap{};
        if (::ioctl(fd, VIDIOC_QUERYCAP, &cap) == 0) {
            // The general field describes the whole device; when the flag is set, device_caps
            // describes this one node. That matters for a camera with several nodes, not all of
            // which capture video.
            const std::uint32_t caps =
                (cap.capabilities & V4L2_CAP_DEVICE_CAPS) != 0 ? cap.device_caps : cap.capabilities;
            if ((caps & V4L2_CAP_VIDEO_CAPTURE) != 0 && (caps & V4L2_CAP_STREAMING) != 0) {
                const auto* card = reinterpret_cast<const char*>(cap.card);
                // strnlen stops at the end of the fixed-size array, so a card name without a
                // terminator is not read past it.
                names.push_back(
                    DeviceName(std::string_view(card, strnlen(card, sizeof cap.card)), path));
            }
        }
        ::close(fd);
    }
    return names;
}

std::unique_ptr<CameraStream> V4l2Camera::Open(const std::string& device,
                                               const CameraRequest& request) {
    const std::string path = PathOf(device);
    if (path.empty()) {
        PlatformLog::Write("camera: no device named '" + device + "'");
        return nullptr;
    }
    return V4l2Stream::Start(device, path, request);
}

std::vector<std::string> V4l2Camera::VideoNodes(std::vector<std::string> entries) {
    // Dropping other entries first means the sort compares valid numbers only. Sorting by number
    // rather than text puts video2 before video10.
    std::erase_if(entries, [](const std::string& e) { return NodeNumber(e) < 0; });
    std::sort(entries.begin(), entries.end(), [](const std::string& a, const std::string& b) {
        return NodeNumber(a) < NodeNumber(b);
    });
    return entries;
}

std::string V4l2Camera::DeviceName(std::string_view card, std::string_view path) {
    std::string name(card);
    name += " (";
    name += path;
    name += ')';
    return name;
}

std::string V4l2Camera::PathOf(std::string_view deviceName) {
    // Searched from the end because a card name may hold parentheses itself: in "Cam (HD)
    // (/dev/video0)" the match is at 8, and the 11 characters from 10 on are the path.
    const std::size_t open = deviceName.rfind(" (");
    if (open == std::string_view::npos || !deviceName.ends_with(')') ||
        open + 2 >= deviceName.size() - 1) {
        return {};
    }
    return std::string(deviceName.substr(open + 2, deviceName.size() - open - 3));
}
