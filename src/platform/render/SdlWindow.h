#pragma once

#include <bitset>
#include <chrono>
#include <string>

#include "platform/input/KeyCode.h"

struct SDL_Window;

// The desktop window: an SDL2 window with an OpenGL 3.3 core context, landscape, vsync asked
// for, the screen saver kept off while the game wants the screen awake. It stands for the
// device screen and touch panel:
//   - events go to InputFeed: the mouse is the primary pointer (left, right, middle buttons),
//     positions in drawable pixels with the origin at the bottom left; the keyboard keys the
//     game reads, Escape being the back key; typed text;
//   - closing the window asks the game to quit (exit code 0);
//   - Screen follows the drawable size, and a size or full-screen change the game makes
//     through Screen is applied to the window.
// Main thread only.
class SdlWindow {
  public:
    struct Def {
        int width = 1280;  // window size: pixels, or points on a desktop that scales windows
        int height = 720;
        bool fullScreen = false;
        std::string title = "tovarix";
    };

    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // A display is named to open a window on: DISPLAY or WAYLAND_DISPLAY is set and not empty.
    static bool DisplayNamed();

    // Opens the window and makes its context current; false (with a log line, nothing left
    // open) when SDL's video, the window or an OpenGL 3.3 context cannot be had.
    bool Open(const Def& def);
    void Close();
    bool isOpen() const { return window_ != nullptr; }

    // Reports the events since the last call to InputFeed and brings the window and Screen in
    // step with each other.
    void PumpEvents();
    // Shows the drawn frame. Without vsync (or when the game aims below the display's rate) it
    // then waits out the rest of the frame at Screen::TargetFrameRate.
    void Present();

    int drawableWidth() const { return drawableWidth_; }
    int drawableHeight() const { return drawableHeight_; }
    bool vsync() const { return vsync_; }

    // The engine key for an SDL key code (SDL_Keycode value); KeyCode::None for keys the game
    // does not read.
    static KeyCode KeyFromSdl(int sdlKey);
    // The engine mouse button (0 left, 1 right, 2 middle) for an SDL button number; -1 else.
    static int MouseButtonFromSdl(int sdlButton);

  private:
    void ReadDrawableSize();
    void ApplyScreenRequests();
    void ReleaseEverything();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;  // SDL_GLContext
    bool videoStarted_ = false;
    bool vsync_ = false;
    int refreshRate_ = 60;
    int drawableWidth_ = 0;
    int drawableHeight_ = 0;
    float pixelsPerPoint_ = 1.0f;  // drawable pixels per window coordinate unit
    // What the window last made Screen say, to tell the game's own changes apart.
    int appliedWidth_ = 0;
    int appliedHeight_ = 0;
    bool appliedFullScreen_ = false;
    int appliedSleep_ = 0;
    bool sleepApplied_ = false;
    std::bitset<static_cast<std::size_t>(KeyCode::Count)> held_;
    std::chrono::steady_clock::time_point nextFrame_{};
};
