#pragma once

#include <cstdint>

#include "platform/core/Color.h"

// An RGBA colour with one byte per channel (0..255): texture pixels and packed vertex colours.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    // Each channel clamped to 0..1, times 255, rounded to nearest (halves to even); NaN gives 0.
    explicit Color32(const Color& c);

    constexpr bool operator==(const Color32& o) const = default;

    // Each channel divided by 255.
    Color ToColor() const;
};
