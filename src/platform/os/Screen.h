#pragma once

// Which way up the picture is drawn. AutoRotation follows the device among the orientations
// whose autorotate flag is on.
enum class ScreenOrientation {
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    AutoRotation,
};

// The screen and frame-rate settings the app sets and game code reads: plain state, which the
// window backend applies each frame. Values are atomics, so any thread may read them.
class Screen {
  public:
    // Sleep timeouts, s; any positive value is a timeout in seconds.
    static constexpr int NeverSleep = -1;     // the screen never dims
    static constexpr int SystemSetting = -2;  // the device's own setting (the default)

    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;
    static constexpr int kDefaultFrameRate = 60;

    // Drawable size, pixels.
    static int Width();
    static int Height();
    // Sets the size and the full-screen flag; a size below 1 pixel is ignored (false).
    static bool SetResolution(int width, int height, bool fullScreen);

    static bool FullScreen();
    static void SetFullScreen(bool fullScreen);

    static ScreenOrientation Orientation();  // LandscapeLeft unless set
    static void SetOrientation(ScreenOrientation orientation);

    // Whether AutoRotation may turn to the given orientation (all allowed unless set).
    // AutoRotation itself is never a target: false, and setting it does nothing.
    static bool AutorotateTo(ScreenOrientation orientation);
    static void SetAutorotateTo(ScreenOrientation orientation, bool allowed);

    static int SleepTimeout();  // s, or NeverSleep / SystemSetting
    static void SetSleepTimeout(int seconds);

    // Frames per second the frame loop aims at; 0 or less means as fast as the display allows.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // Back to the defaults (tests).
    static void Reset();
};
