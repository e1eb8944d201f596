#pragma once

namespace _GolfLib {

// Application phase. START is defined but never entered.
enum class _VIEW_MODE : int {
    NO = 0,
    UPDATE = 1,
    START = 2,
    SELECT = 3,
    SETUP = 4,
    PLAY = 5,
};

}  // namespace _GolfLib
