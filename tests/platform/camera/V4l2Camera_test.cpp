/*
 * Checks the V4L2 camera at three levels: the pure handling of node and device names, a temporary
 * folder that stands in for the device folder, and a real device if the machine has one. A device
 * name ends in its node path, and opening a camera depends on getting that path back out of the
 * name. Nodes that cannot be used lead to a null stream or a shorter list, with log lines the
 * tests count.
 */
#include "platform/camera/V4l2Camera.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/camera/WebCamTexture.h"
#include "platform/os/PlatformLog.h"
#include "platform/render/Texture2D.h"
#include "support/Harness.h"
#include "support/TestFolder.h"

namespace {

TEST(V4l2CameraTest, VideoNodesComeInNodeOrder) {
    // Order goes by the number, not the text, which would put video10 before video2. Only "video"
    // followed by nothing but digits counts.
    EXPECT_EQ(V4l2Camera::VideoNodes({"video10", "video2", "media0", "video0", "videoX", "video",
                                      "vbi0", "video-1", "video1a", "v4l-subdev0"}),
              (std::vector<std::string>{"video0", "video2", "video10"}));
    EXPECT_TRUE(V4l2Camera::VideoNodes({}).empty());
}

TEST(V4l2CameraTest, NamesCarryTheNodeSoTwoLikeCamerasStayApart) {
    const std::string a = V4l2Camera::DeviceName("HD Webcam (USB)", "/dev/video0");
    const std::string b = V4l2Camera::DeviceName("HD Webcam (USB)", "/dev/video2");
    EXPECT_EQ(a, "HD Webcam (USB) (/dev/video0)");
    EXPECT_NE(a, b);
    // The card name has parentheses of its own, so the path must come from the last pair, not from
    // "(USB)".
    EXPECT_EQ(V4l2Camera::PathOf(a), "/dev/video0");
    EXPECT_EQ(V4l2Camera::PathOf(b), "/dev/video2");
    for (const char* bad : {"", "Synthetic Camera 1", "Cam ()", "Cam (/dev/video0", "(x)"}) {
        EXPECT_EQ(V4l2Camera::PathOf(bad), "") << bad;
    }
}

// Gives each test its own harness and folder, since gtest builds a new fixture object per test.
class V4l2FolderTest : public ::testing::Test {
  protected:
    void SetUp() override { PlatformLog::SetEcho(false); }

    Harness h;
    TestFolder folder_{"tovarix_v4l2"};
};

TEST_F(V4l2FolderTest, NodesThatAreNoCaptureDevicesAreLeftOutAndOnesThatDoNotOpenAreNamed) {
    std::ofstream(folder_ / "video0") << "not a device";
    // A link without a target fails to open whoever runs the test, while file permissions would
    // not stop root. The plain file video0 does open, is no capture device and is left out without
    // a log line.
    std::filesystem::create_symlink(folder_ / "gone", folder_ / "video3");
    std::ofstream(folder_ / "notes") << "";
    V4l2Camera camera(folder_.string());
    EXPECT_TRUE(camera.DeviceNames().empty());
    const std::vector<std::string> log = PlatformLog::Tail();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find((folder_ / "video3").string()), std::string::npos) << log[0];
}

TEST_F(V4l2FolderTest, ANodeThatCannotCaptureDoesNotStartAndSaysSo) {
    std::ofstream(folder_ / "video0") << "not a device";
    V4l2Camera camera(folder_.string());
    // The name is built by hand because the device list would leave this node out. Open gets as
    // far as the file here, while the second name below holds no path at all; each failure logs
    // one line.
    const std::string name = V4l2Camera::DeviceName("Fake", (folder_ / "video0").string());
    EXPECT_EQ(camera.Open(name, {}), nullptr);
    EXPECT_EQ(camera.Open("Fake without a node", {}), nullptr);
    const std::vector<std::string> log = PlatformLog::Tail();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[0].find("Fake"), std::string::npos) << log[0];
    EXPECT_NE(log[1].find("Fake without a node"), std::string::npos) << log[1];
}

// On a machine with a camera: the list, the granted size and real frames, bottom row first.
TEST(V4l2CameraTest, ARealCameraSendsFrames) {
    Harness h;
    auto v4l2 = std::make_shared<V4l2Camera>();
    const std::vector<std::string> names = v4l2->DeviceNames();
    if (names.empty()) {
        // The skip also leaves the test body, so names.front() below is only reached with a list
        // that is not empty.
        GTEST_SKIP() << "no V4L2 capture device on this machine (/dev/video* with capture and "
                        "streaming)";
    }
    long previous = -1;
    for (const std::string& name : names) {
        const std::string path = V4l2Camera::PathOf(name);
        ASSERT_TRUE(path.starts_with("/dev/video")) << name;
        // "/dev/video" has 10 characters, so the rest is the node number; the check above ensures
        // the prefix is there. Starting from -1 lets node 0 pass as the first.
        const long node = std::stol(path.substr(10));
        EXPECT_GT(node, previous) << name;
        previous = node;
    }
    CameraBackend::Install(v4l2);
    WebCamTexture camera(names.front(), 320, 240, 30);
    camera.Play();
    ASSERT_TRUE(camera.isPlaying()) << names.front();
    // A real device needs real time for its first frame; give it up to 5 s.
    int frames = 0;
    for (int k = 0; k < 500 && frames < 3; ++k) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        h.Step();
        frames += camera.didUpdateThisFrame() ? 1 : 0;
    }
    ASSERT_EQ(frames, 3) << names.front() << " sent no frames";
    // The device may grant another size than the 320 x 240 asked for, so only a positive size is
    // required.
    EXPECT_GT(camera.width(), 0);
    EXPECT_GT(camera.height(), 0);
    std::vector<Color32> pixels;
    camera.GetPixels32(pixels);
    EXPECT_EQ(pixels.size(), static_cast<std::size_t>(camera.width() * camera.height()));
    EXPECT_EQ(pixels.front().a, 255);
    camera.Pause();
    camera.Stop();
    EXPECT_FALSE(camera.isPlaying());
}

}  // namespace
