/*
 * Feeds argument lists to ParseAppOptions and checks either the parsed options or the error text,
 * where an empty error means success. CameraFor then turns parsed options, plus whether there is a
 * window, into the camera backend.
 */
#include <gtest/gtest.h>

#include "AppOptions.h"

namespace {

TEST(AppOptionsTest, GoodCommandLines) {
    // Mixes both spellings of a value, as the next argument and after an equals sign.
    auto r = ParseAppOptions({"--headless", "--frames", "120", "--data=/tmp/d", "--storage-root",
                              "/tmp/s", "--sensor", "bluez", "--size", "800x480"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 120);
    EXPECT_EQ(r.options.dataFolder, "/tmp/d");
    EXPECT_EQ(r.options.storageRoot, "/tmp/s");
    EXPECT_EQ(r.options.sensor, SensorBackend::Bluez);
    EXPECT_EQ(r.options.width, 800);
    EXPECT_EQ(r.options.height, 480);

    // No frame count and a count of 0 are different results: the first leaves the optional empty,
    // the second holds 0.
    auto empty = ParseAppOptions({});
    EXPECT_EQ(empty.error, "");
    EXPECT_FALSE(empty.options.frames.has_value());
    EXPECT_EQ(ParseAppOptions({"--frames", "0"}).options.frames, 0);
}

TEST(AppOptionsTest, BadCommandLinesGiveOneLineErrors) {
    // Covers missing, empty, negative, trailing-letter and out-of-range values, a value given to a
    // switch, and a stray word. The last number is too large for 64 bits.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},         {"--frames"},
        {"--frames", "-1"},  {"--frames", "12x"},
        {"--frames", ""},    {"--sensor", "usb"},
        {"--camera", "usb"}, {"--camera", ""},
        {"--camera"},        {"--size", "800"},
        {"--size", "0x480"}, {"--size", "99999x1"},
        {"--headless=yes"},  {"--data", ""},
        {"extra"},           {"--frames", "99999999999999999999999"},
    };
    for (const auto& args : bad) {
        const auto r = ParseAppOptions(args);
        EXPECT_NE(r.error, "") << args.front();
        EXPECT_EQ(r.error.find('\n'), std::string::npos);
    }
}

TEST(AppOptionsTest, CameraChoice) {
    struct Case {
        std::vector<std::string> args;
        bool window;
        CameraBackendKind want;
    };
    // The window decides only when no camera is named: v4l2 with one, synthetic without. A named
    // camera wins either way, as v4l2 does without a window.
    const Case cases[] = {
        {{}, true, CameraBackendKind::V4l2},
        {{}, false, CameraBackendKind::Synthetic},
        {{"--camera", "none"}, true, CameraBackendKind::None},
        {{"--camera=synthetic"}, true, CameraBackendKind::Synthetic},
        {{"--camera", "v4l2"}, false, CameraBackendKind::V4l2},
    };
    for (const Case& c : cases) {
        const auto r = ParseAppOptions(c.args);
        ASSERT_EQ(r.error, "");
        EXPECT_EQ(CameraFor(r.options, c.window), c.want)
            << (c.args.empty() ? "default" : c.args.back()) << (c.window ? " window" : "");
    }
}

}  // namespace
