#pragma once

#include <string>

namespace _GolfLib {

// The texts of the gateball play input and display: the help texts of the touch-screen swing,
// the in-play display and the aiming board, and the aiming board's words. Language mode 1
// Korean, 2 Japanese, 3 Chinese simplified, 4 Chinese traditional; English for any other mode.
//
// A help text is a heading, its instruction lines, an empty line, the settings heading and the
// settings path, every line but the last ending in a line break.
class GateBallPlayText {
  public:
    GateBallPlayText() = delete;

    // Touch-screen swing: step 0 the start-circle text, any other step the release text.
    static std::string SenPlay_HelpText(int langMode, int step);
    // In-play display by the sensor's ready state 0, 1 or 2; empty for any other state.
    static std::string UserInfo_HelpText(int langMode, int readyState);
    static std::string Board_HelpText(int langMode);

    // Aiming board: the words after the circled ball numbers, the no-limit word of both
    // timers, the closing button, the computer-turn banner and the team names' font size.
    static std::string Board_Blow(int langMode);
    static std::string Board_SparkBlow(int langMode);
    static std::string Board_NoTime(int langMode);
    static std::string Board_ButtonExit(int langMode);
    static std::string Board_AIBanner(int langMode);
    static int Board_TeamNameFontSize(int langMode);
};

}  // namespace _GolfLib
