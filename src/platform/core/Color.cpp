/*
 * Turns HTML colour text into a Color. Text starting with "#" is read as hex digits and anything
 * else is looked up in a table of names; both paths build one packed 0xRRGGBBAA value, which
 * Color32 converts to float channels. The output is written only on success.
 */
#include "platform/core/Color.h"

#include <array>
#include <cctype>
#include <cmath>
#include <optional>

#include "platform/core/Color32.h"

namespace {

struct NamedColor {
    std::string_view name;
    std::uint32_t rgba;  // 0xRRGGBBAA
};

// Searched from front to back. These are the HTML values, so "green" is darker than
// Color::green(), which equals "lime" here. The array size must match the entries: a larger one
// would add entries with empty names.
constexpr std::array<NamedColor, 25> kNames{{
    {"red", 0xFF0000FFu},         {"green", 0x008000FFu},     {"blue", 0x0000FFFFu},
    {"white", 0xFFFFFFFFu},       {"black", 0x000000FFu},     {"yellow", 0xFFFF00FFu},
    {"cyan", 0x00FFFFFFu},        {"aqua", 0x00FFFFFFu},      {"magenta", 0xFF00FFFFu},
    {"fuchsia", 0xFF00FFFFu},     {"grey", 0x808080FFu},      {"gray", 0x808080FFu},
    {"silver", 0xC0C0C0FFu},      {"orange", 0xFFA500FFu},    {"brown", 0xA52A2AFFu},
    {"purple", 0x800080FFu},      {"maroon", 0x800000FFu},    {"navy", 0x000080FFu},
    {"teal", 0x008080FFu},        {"olive", 0x808000FFu},     {"lime", 0x00FF00FFu},
    {"darkblue", 0x0000A0FFu},    {"lightblue", 0xADD8E6FFu}, {"clear", 0x00000000u},
    {"transparent", 0x00000000u},
}};

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return std::nullopt;
}

Color FromRgba(std::uint32_t v) {
    // Each cast keeps the low eight bits: 0xFFA500FF >> 16 is 0xFFA5, which leaves 0xA5 for green.
    return Color32(static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                   static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v))
        .ToColor();
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // tolower is undefined for negative values other than EOF, which a plain char can hold,
        // hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool Color::TryParseHtml(std::string_view text, Color& out) {
    if (text.empty()) {
        return false;
    }
    if (text[0] != '#') {
        for (const NamedColor& n : kNames) {
            if (EqualsIgnoreCase(n.name, text)) {
                out = FromRgba(n.rgba);
                return true;
            }
        }
        return false;
    }
    const std::string_view hex = text.substr(1);
    const std::size_t len = hex.size();
    // Limits the value to eight digits after expansion, which just fill the 32 bits.
    if (len != 3 && len != 4 && len != 6 && len != 8) {
        return false;
    }
    std::uint32_t v = 0;
    for (const char c : hex) {
        const std::optional<int> d = HexDigit(c);
        if (!d) {
            return false;
        }
        v = (v << 4) | static_cast<std::uint32_t>(*d);
        // The short forms repeat each digit: "#F80" is "#FF8800".
        if (len <= 4) {
            v = (v << 4) | static_cast<std::uint32_t>(*d);
        }
    }
    // Without alpha digits the value holds 24 bits; shifting makes room for an opaque alpha:
    // "#F80" goes from 0xFF8800 to 0xFF8800FF.
    if (len == 3 || len == 6) {
        v = (v << 8) | 0xFFu;
    }
    out = FromRgba(v);
    return true;
}
