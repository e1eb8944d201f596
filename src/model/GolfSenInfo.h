#pragma once

namespace _GolfLib {

// The sensor registry; the sensor-link work fills in the scan results, registered sensors and
// the auto-connect state.
struct GolfSenInfo {
    bool m_MainSenser_LoopUse = false;  // the main menu has enabled the supervisor's loop
};

}  // namespace _GolfLib
