#pragma once

#include <string>

class BT_ManagerScript;

namespace _GolfLib {
struct GolfSenInfo;
}

// The Bluetooth adapter reset steps over the registry's reset state, shared by the sensor
// supervisor and the pairing popup (the supervisor's copy pauses while the popup is open):
// wait until no sensor is listed (checked every kCheck s), switch the adapter off through the
// activity, wait kPower s, switch it on, wait kPower s, end. Each owner brings its own log
// lines and does its own ending when Step answers true.
class BlueToothReSet {
  public:
    static constexpr float kCheck = 0.5f;  // s between listed-sensor checks
    static constexpr float kPower = 4.0f;  // s the adapter stays off, then on

    struct Lines {
        std::string checked;  // no sensor listed any more; "" logs nothing
        std::string off;
        std::string on;
        std::string end;
        // Step 0 waits like step 1 (the popup); otherwise step 0 or an unknown step ends the
        // reset without a word (the supervisor).
        bool waitAtStep0 = false;
    };

    BlueToothReSet() = delete;

    // One frame of the reset while m_BlueToothReSet_Use is set: true on the frame it ends.
    static bool Step(_GolfLib::GolfSenInfo& info, const BT_ManagerScript& mgr, float timeMove,
                     const Lines& lines);
};
