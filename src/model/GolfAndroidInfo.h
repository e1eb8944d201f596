#pragma once

namespace _GolfLib {

// Android back-key presses since the exit dialog last reset the count; the second opens it.
struct GolfAndroidInfo {
    int m_BackCount = 0;
};

}  // namespace _GolfLib
