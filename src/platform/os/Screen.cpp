/*
 * Holds the display settings as separate atomics that setters write and getters read, without
 * touching a real window. No lock groups them, so a call that changes several stores them one
 * after another. Only the resolution and the autorotate target are checked; the other setters keep
 * what they are given.
 */
#include "platform/os/Screen.h"

#include <array>
#include <atomic>
#include <cstddef>

namespace {

// Sizes g_Autorotate and bounds its index, so it relies on the four fixed orientations having
// values 0 to 3 and AutoRotation coming after them. A new orientation needs this count and the
// array's initialiser extended too.
constexpr std::size_t kTargets = 4;  // the orientations before AutoRotation

std::atomic<int> g_Width{Screen::kDefaultWidth};
std::atomic<int> g_Height{Screen::kDefaultHeight};
std::atomic<bool> g_FullScreen{false};
std::atomic<ScreenOrientation> g_Orientation{ScreenOrientation::LandscapeLeft};
std::array<std::atomic<bool>, kTargets> g_Autorotate{true, true, true, true};
std::atomic<int> g_SleepTimeout{Screen::SystemSetting};
std::atomic<int> g_TargetFrameRate{Screen::kDefaultFrameRate};

// Index into g_Autorotate, or kTargets for AutoRotation and out-of-range values.
std::size_t TargetIndex(ScreenOrientation orientation) {
    // A negative value turns into a huge unsigned one, so the single upper bound catches it as
    // well.
    const auto index = static_cast<std::size_t>(orientation);
    return index < kTargets ? index : kTargets;
}

}  // namespace

int Screen::Width() {
    return g_Width.load();
}

int Screen::Height() {
    return g_Height.load();
}

bool Screen::SetResolution(int width, int height, bool fullScreen) {
    // Checked before anything is stored, so a refused call leaves the full-screen flag unchanged
    // too.
    if (width < 1 || height < 1) {
        return false;
    }
    g_Width.store(width);
    g_Height.store(height);
    g_FullScreen.store(fullScreen);
    return true;
}

bool Screen::FullScreen() {
    return g_FullScreen.load();
}

void Screen::SetFullScreen(bool fullScreen) {
    g_FullScreen.store(fullScreen);
}

ScreenOrientation Screen::Orientation() {
    return g_Orientation.load();
}

void Screen::SetOrientation(ScreenOrientation orientation) {
    g_Orientation.store(orientation);
}

bool Screen::AutorotateTo(ScreenOrientation orientation) {
    const std::size_t index = TargetIndex(orientation);
    // The bound is tested first, since kTargets is one past the last flag.
    return index < kTargets && g_Autorotate[index].load();
}

void Screen::SetAutorotateTo(ScreenOrientation orientation, bool allowed) {
    if (const std::size_t index = TargetIndex(orientation); index < kTargets) {
        g_Autorotate[index].store(allowed);
    }
}

int Screen::SleepTimeout() {
    return g_SleepTimeout.load();
}

void Screen::SetSleepTimeout(int seconds) {
    g_SleepTimeout.store(seconds);
}

int Screen::TargetFrameRate() {
    return g_TargetFrameRate.load();
}

void Screen::SetTargetFrameRate(int framesPerSecond) {
    g_TargetFrameRate.store(framesPerSecond);
}

// Repeats the initial values given to the globals above; keep the two in step.
void Screen::Reset() {
    g_Width.store(kDefaultWidth);
    g_Height.store(kDefaultHeight);
    g_FullScreen.store(false);
    g_Orientation.store(ScreenOrientation::LandscapeLeft);
    for (std::atomic<bool>& allowed : g_Autorotate) {
        allowed.store(true);
    }
    g_SleepTimeout.store(SystemSetting);
    g_TargetFrameRate.store(kDefaultFrameRate);
}
