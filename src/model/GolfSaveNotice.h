#pragma once

#include <string>

namespace _GolfLib {

// Saves of the settings files (options, language, sensor registry) that failed: each failure is
// logged once by Failed and counted here until the save notice shows it to the player on the
// screen of the moment. The game goes on with the values in memory. Main thread.
struct GolfSaveNotice {
    int m_Pending = 0;  // failed saves not shown yet

    // One log line naming the file, and the notice is due.
    void Failed(const std::string& what, const std::string& path);
    // True once for the failures since the last call: the notice shows now.
    bool Take();
};

}  // namespace _GolfLib
