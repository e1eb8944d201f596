#pragma once

namespace _GolfLib {

// A screen or render size in pixels.
struct GolfResolution {
    int m_Width = 0;
    int m_Height = 0;

    bool operator==(const GolfResolution&) const = default;
};

}  // namespace _GolfLib
