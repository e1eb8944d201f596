/*
 * Converts colours between float channels and bytes, clamping on the way to bytes.
 */
#include "platform/core/Color32.h"

#include <cmath>

namespace {

std::uint8_t ToByte(float channel) {
    if (!(channel > 0.0f)) {
        return 0;  // negative, zero or NaN
    }
    if (channel >= 1.0f) {
        return 255;
    }
    // Rounds instead of truncating: 0.5 gives 127.5, stored as 128 in the default rounding mode.
    return static_cast<std::uint8_t>(std::nearbyint(channel * 255.0f));
}

}  // namespace

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color Color32::ToColor() const {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}
