#pragma once

#include <ctime>
#include <string>

#include "platform/engine/Component.h"

// The component of the persistent root "MainProcessor" that the shell owns (the sensor
// supervisor, ready indicator, in-play menu and frame clock sit beside it). On the development
// host the Pause key saves a screenshot.
class MainProcessor : public Component {
  public:
    static constexpr const char* kProductName = "Tovarix";

    void Update() override;

    // In a frame in which Pause went down, on the development host: asks for a capture into
    // the "ScreenShot" folder of the data folder (created when missing) named by
    // ScreenShotName for the local time now.
    void ScreenShot();
    // "<product>_<yyyy>_<MMdd>_<HHmmss>.jpg" for a local time.
    static std::string ScreenShotName(const std::tm& local);
    // The data folder + "/ScreenShot".
    static std::string ScreenShotFolder();

    // Nothing to do on this platform.
    void ImmersiveMode() {}
};
