/*
 * Checks reading colours from HTML text, converting between float and byte colours, and the
 * constants and blending of Color. Parsed results are compared as Color32, so the text tests also
 * pass through the float to byte conversion.
 */
#include "platform/core/Color.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Color32.h"

namespace {

TEST(Color, TryParseHtmlReadsHexAndNames) {
    struct Case {
        const char* text;
        Color32 expected;
    };
    // Short forms double each digit: #F80 reads as FF 88 00, which is 255, 136, 0, and a fourth
    // digit 8 gives alpha 136. Names ignore case, and "green" is the half-bright HTML green.
    const Case cases[] = {
        {"#FF0000", {255, 0, 0, 255}},     {"#00ff0080", {0, 255, 0, 128}},
        {"#F0C800FF", {240, 200, 0, 255}}, {"#F80", {255, 136, 0, 255}},
        {"#F808", {255, 136, 0, 136}},     {"red", {255, 0, 0, 255}},
        {"green", {0, 128, 0, 255}},       {"Yellow", {255, 255, 0, 255}},
        {"grey", {128, 128, 128, 255}},    {"GRAY", {128, 128, 128, 255}},
        {"orange", {255, 165, 0, 255}},    {"clear", {0, 0, 0, 0}},
        {"white", {255, 255, 255, 255}},   {"magenta", {255, 0, 255, 255}},
    };
    for (const Case& c : cases) {
        Color out;
        ASSERT_TRUE(Color::TryParseHtml(c.text, out)) << c.text;
        EXPECT_EQ(Color32(out), c.expected) << c.text;
    }
    for (const char* bad :
         {"", "#", "#12345", "#1234567", "#GG0000", "FF0000", "reddish", "#FF00001", " red"}) {
        // Starts as white to show that a failed parse leaves the caller's colour untouched.
        Color out = Color::white();
        EXPECT_FALSE(Color::TryParseHtml(bad, out)) << bad;
        EXPECT_EQ(out, Color::white()) << bad;
    }
}

TEST(Color, Color32ConversionsRoundAndClamp) {
    // 0.5 * 255 is 127.5 and rounds up to 128; values outside 0 to 1 clamp, and NaN becomes 0.
    EXPECT_EQ(Color32(Color(1.5f, -0.2f, 0.5f, std::nanf(""))), Color32(255, 0, 128, 0));
    // Every byte survives the trip through float.
    for (int v = 0; v < 256; ++v) {
        const auto b = static_cast<std::uint8_t>(v);
        const Color32 c(b, b, b, b);
        EXPECT_EQ(Color32(c.ToColor()), c);
    }
}

TEST(Color, DefaultsConstantsAndBlending) {
    EXPECT_EQ(Color(), Color::clear());
    EXPECT_EQ(Color(0.2f, 0.4f, 0.6f).a, 1.0f);
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1.0f));
    // The blend factor is clamped, so 2 and -1 give the end colours.
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 2.0f), Color::white());
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), -1.0f), Color::black());
    EXPECT_EQ(Color::red() * Color(0.5f, 1.0f, 1.0f, 0.5f), Color(0.5f, 0.0f, 0.0f, 0.5f));
    // Scaling by a number scales alpha too.
    EXPECT_EQ(Color::white() * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
}

}  // namespace
