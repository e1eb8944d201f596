#pragma once

namespace _GolfLib {

// Interface and speech language.
enum class _LANG_MODE : int {
    ENGLISH = 0,
    KOREA = 1,
    JAPAN = 2,
    CHINA = 3,   // Chinese simplified
    TAIWAN = 4,  // Chinese traditional
};

}  // namespace _GolfLib
