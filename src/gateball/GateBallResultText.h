#pragma once

#include <string_view>

namespace _GolfLib {

// The gateball referee's result texts, each in the five interface languages, exactly as the
// result banner shows them (leading and trailing spaces are part of the texts).
enum class _GATEBALL_TEXT : int {
    HEADER_START,    // after the ball number of a start shot
    HEADER_SPARK,    // after "striker ☞ sparked ball"
    HEADER_OUTLINE,  // re-entry of an out ball
    HEADER_INBALL,   // in-court shot
    TIMEOUT,
    TO_START,
    GATE1_PASS,
    GATE1_FAIL,
    GATE2_PASS,
    GATE3_PASS,
    FINISH,
    OUT,
    IN_START,      // start and spark shots
    IN_COURT,      // re-entry and in-court shots
    SET_LOCATION,  // after the sparked ball's number
    SPARK_FOUL_TOUCH,
    SPARK_FOUL_DIST,
    SPARK_BALL_RESULT,
    BLOW_FOUL,
    TOUCH_FOUL,
    LIST_BACK_START,  // list keys: followed by ball numbers
    LIST_BACK,
    LIST_SPARK_WAIT,
    LIST_GATE2,
    LIST_GATE3,
    LIST_FINISH,
    LIST_OUT,
    LIST_TOUCH,
};

class GateBallResultText {
  public:
    GateBallResultText() = delete;

    // The text in language mode 1 Korean, 2 Japanese, 3 Chinese simplified, 4 Chinese
    // traditional; English for any other mode.
    static std::string_view Get(int langMode, _GATEBALL_TEXT key);
};

}  // namespace _GolfLib
