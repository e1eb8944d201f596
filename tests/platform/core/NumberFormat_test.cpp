/*
 * Checks the text FormatNumber gives for doubles, floats and integers, and the vector and
 * quaternion forms built from the same patterns. Tables of fixed cases cover custom patterns,
 * whole 64-bit integers and the general form used for an empty pattern. A longer run compares
 * generated values with ByExpansion, which gets the same digits from printf output and rounds them
 * as text. The common rule is that a midpoint is judged on the value actually stored, not on the
 * decimal written in the source.
 */
#include "platform/core/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

namespace {

struct DoubleCase {
    double value;
    const char* pattern;
    const char* expected;
};

// Midpoints are judged on the exact binary value: 0.125, 2.5 and 0.25 are exact halves and go
// away from zero; 1.005, 0.35 and 9.995 are stored just below their halves, 0.45 and 0.05 just
// above.
constexpr DoubleCase kDoubleCases[] = {
    {0.125, "0.00", "0.13"},
    {-0.125, "0.00", "-0.13"},
    {2.5, "0", "3"},
    {3.5, "0", "4"},
    {-0.5, "0", "-1"},
    {0.5, "0", "1"},
    {0.49999999999999994, "0", "0"},
    {1.005, "0.00", "1.00"},
    {9.995, "0.00", "9.99"},
    {0.995, "0.00", "0.99"},
    {0.35, "0.0", "0.3"},
    {0.45, "0.0", "0.5"},
    {0.25, "0.0", "0.3"},
    {-0.05, "0.0", "-0.1"},
    {9.5, "0", "10"},
    {99.96, "0.0", "100.0"},
    {1e-9, "0", "0"},
    {-0.4, "0", "0"},
    {-0.04, "0.0", "0.0"},
    {-0.0, "0.00", "0.00"},
    {7.0, "000", "007"},
    {123456.0, "000", "123456"},
    {42.0, "00000", "00042"},
    {0.0, "00000", "00000"},
    {3.14159265, "000.0000", "003.1416"},
    {-3.14159265, "00.000", "-03.142"},
    {12.34, "0.0m", "12.3m"},
    {0.25, "#0.0", "0.3"},
    {5.0, "#0.0", "5.0"},
    {1234.5, "#0.0", "1234.5"},
    {-3.5, "$0.00", "-$3.50"},
    {0.0, "#", ""},
    {0.5, "#.##", ".5"},
    {1.0, "0.##", "1"},
    {1.234, "0.##", "1.23"},
    {1.5, "0.0#", "1.5"},
    {1.555, "0.0#", "1.55"},
    {5.0, "'0'0", "05"},
    {5.0, "0\\#", "5#"},
    {1e20, "0", "100000000000000000000"},
    {1e20, "0.00", "100000000000000000000.00"},
    {-1e20, "0.0", "-100000000000000000000.0"},
    {123.456, "0.000000000000000000000000000000", "123.456000000000003069544618483633"},
};

// The table also fixes how patterns treat digits and signs. A 0 forces a digit and a # shows one
// only if needed, so 0.5 with "#.##" is ".5" and zero with "#" is empty. A minus goes before
// leading literal text, as in "-$3.50", and is dropped when the rounded digits are all zero, as
// for -0.4 with "0". Quotes and a backslash turn pattern characters into plain text.
TEST(NumberFormat, CustomPatternsRoundHalvesAwayOnExactValues) {
    for (const DoubleCase& c : kDoubleCases) {
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.expected)
            << c.value << " with \"" << c.pattern << "\"";
    }
}

TEST(NumberFormat, FloatsFormatTheirExactValue) {
    struct FloatCase {
        // Kept as a float so that the literal is rounded to float first: 16777217 has no float of
        // its own and already arrives as 16777216.
        float value;
        const char* pattern;
        const char* expected;
    };
    // 2.675f is 2.67499995..., 0.05f is 0.0500000007..., 1.005f is 1.00499999..., 1e20f is
    // 100000002004087734272.
    constexpr FloatCase kCases[] = {
        {2.675f, "0.00", "2.67"},
        {0.05f, "0.0", "0.1"},
        {1.005f, "0.00", "1.00"},
        {0.125f, "0.00", "0.13"},
        {0.1f, "0.0000000000", "0.1000000015"},
        {-0.5f, "0", "-1"},
        {16777217.0f, "0", "16777216"},
        {1e20f, "0", "100000002004087734272"},
    };
    for (const FloatCase& c : kCases) {
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.expected)
            << c.value << " with \"" << c.pattern << "\"";
    }
    EXPECT_EQ(FormatNumber(7, "000"), "007");
    EXPECT_EQ(FormatNumber(std::int64_t{-12}, "0.0"), "-12.0");
}

TEST(NumberFormat, EveryInt64IsWrittenExactly) {
    struct Int64Case {
        std::int64_t value;
        const char* pattern;
        const char* expected;
    };
    // Going through double would lose low digits. The minimum needs its own care, because its
    // magnitude is one more than the largest int64 and negating it overflows.
    constexpr Int64Case kCases[] = {
        {9007199254740993, "0", "9007199254740993"},  // 2^53 + 1, no double holds it
        {9007199254740993, "", "9007199254740993"},
        {std::numeric_limits<std::int64_t>::max(), "0", "9223372036854775807"},
        {std::numeric_limits<std::int64_t>::max(), "", "9223372036854775807"},
        {std::numeric_limits<std::int64_t>::min(), "0", "-9223372036854775808"},
        {std::numeric_limits<std::int64_t>::min(), "", "-9223372036854775808"},
        {std::numeric_limits<std::int64_t>::min(), "0.00", "-9223372036854775808.00"},
        {-9007199254740993, "#0.#", "-9007199254740993"},
        {0, "", "0"},
        {0, "#", ""},
        {0, "000", "000"},
        {-1, "00.0", "-01.0"},
    };
    for (const Int64Case& c : kCases) {
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.expected)
            << c.value << " with \"" << c.pattern << "\"";
    }
    EXPECT_EQ(FormatNumber(std::numeric_limits<int>::min(), ""), "-2147483648");
}

// The exact decimal expansion, as glibc prints it, rounded half away from zero by hand: a
// second way to the same digits for values across the magnitudes the game shows.
std::string ByExpansion(double value, int decimals) {
    char buf[512];
    // The sign is taken off here and put back at the end. Eighty digits beyond those kept put
    // printf's own rounding far past the digit that decides below.
    std::snprintf(buf, sizeof buf, "%.*f", decimals + 80, std::fabs(value));
    std::string s(buf);
    const std::size_t point = s.find('.');
    // The point is left out so that a carry can run from the decimals into the whole part.
    std::string digits = s.substr(0, point) + s.substr(point + 1, decimals);
    // The first dropped digit is enough: 5 or more means at least half, which goes away from zero.
    if (s[point + 1 + static_cast<std::size_t>(decimals)] >= '5') {
        std::size_t i = digits.size();
        // Trailing nines turn to zeros as the carry moves left. For 99.96 with one decimal, "999"
        // becomes "000", and the 1 put in front gives "1000", read as 100.0.
        while (i > 0 && digits[i - 1] == '9') {
            digits[--i] = '0';
        }
        if (i == 0) {
            digits.insert(digits.begin(), '1');
        } else {
            ++digits[i - 1];
        }
    }
    // Split by counting from the end, since a carry may have made the whole part one digit longer.
    std::string out = digits.substr(0, digits.size() - decimals);
    if (decimals > 0) {
        out += '.' + digits.substr(digits.size() - decimals);
    }
    // No minus is written if only zeros are left, so -0.04 with one decimal is "0.0".
    if (value < 0.0 && digits.find_first_not_of('0') != std::string::npos) {
        out.insert(0, "-");
    }
    return out;
}

TEST(NumberFormat, DigitsAgreeWithTheExactExpansionAcrossMagnitudes) {
    const char* const kPatterns[] = {"0", "0.0", "0.00", "0.000", "0.000000", "0.000000000"};
    // A fixed start makes the run repeatable. It must not be 0, because the shifts and xors below
    // would then stay at 0 for good.
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    int checked = 0;
    for (int i = 0; i < 4000; ++i) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        // Magnitudes from 1e-12 to 1e19, halves of decimals and their neighbours included.
        const double unit = static_cast<double>(state >> 11) / 9007199254740992.0;
        const double magnitude = std::pow(10.0, -12.0 + 31.0 * unit);
        // Picks a pattern and is not always the number of places: 4 stands for six decimals and 5
        // for nine, as the lines using it spell out.
        const int decimals = static_cast<int>(state % 6);
        const double scale = std::pow(10.0, decimals == 5 ? 9 : decimals == 4 ? 6 : decimals);
        double v = (state & 1u) != 0 ? magnitude : -magnitude;
        // About one value in four is moved to a midpoint: with scale 100, 1.234 becomes (123 +
        // 0.5) / 100 = 1.235. The division rounds to a nearby double, so these land on a half or
        // just beside it.
        if ((state & 6u) == 0) {
            v = (std::round(v * scale) + 0.5) / scale;
        }
        const int places = decimals == 5 ? 9 : decimals == 4 ? 6 : decimals;
        // Hexfloat prints the exact stored value, which a decimal print could hide when the case
        // is a near half.
        ASSERT_EQ(FormatNumber(v, kPatterns[decimals]), ByExpansion(v, places))
            << std::hexfloat << v << " with \"" << kPatterns[decimals] << "\"";
        ++checked;
    }
    EXPECT_EQ(checked, 4000);
}

// The pattern's digits and its literal text are both dropped, so "0.0m" adds no m.
TEST(NumberFormat, NonFiniteValuesIgnoreThePattern) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(FormatNumber(std::nan(""), "0.00"), "NaN");
    EXPECT_EQ(FormatNumber(inf, "0.0m"), "Infinity");
    EXPECT_EQ(FormatNumber(-inf, "000"), "-Infinity");
    EXPECT_EQ(FormatNumber(std::numeric_limits<float>::infinity(), ""), "Infinity");
}

TEST(NumberFormat, EmptyPatternGivesTheGeneralForm) {
    EXPECT_EQ(FormatNumber(0.0, ""), "0");
    EXPECT_EQ(FormatNumber(-0.0, ""), "0");
    EXPECT_EQ(FormatNumber(0.1, ""), "0.1");
    EXPECT_EQ(FormatNumber(-2.5, ""), "-2.5");
    EXPECT_EQ(FormatNumber(1.0 / 3.0, ""), "0.333333333333333");
    EXPECT_EQ(FormatNumber(1.0f / 3.0f, ""), "0.3333333");
    EXPECT_EQ(FormatNumber(1234567.0f, ""), "1234567");
    EXPECT_EQ(FormatNumber(123456789.0f, ""), "1.234568E+08");
    EXPECT_EQ(FormatNumber(1e20f, ""), "1E+20");
    EXPECT_EQ(FormatNumber(0.0001, ""), "0.0001");
    EXPECT_EQ(FormatNumber(1e-5, ""), "1E-05");
    EXPECT_EQ(FormatNumber(1.5e-7, ""), "1.5E-07");
    EXPECT_EQ(FormatNumber(9.999999999999996, ""), "10");
    EXPECT_EQ(FormatNumber(0.00009, ""), "9E-05");
    EXPECT_EQ(FormatNumber(42, ""), "42");
}

TEST(NumberFormat, VectorsAndQuaternionsFormatEachComponent) {
    // Components follow the number rules one by one: 2.25 is an exact half and goes up to 2.3, and
    // -0.04 loses its sign.
    EXPECT_EQ(FormatVector(Vector3(1.0f, 2.25f, -0.04f), "0.0"), "(1.0, 2.3, 0.0)");
    EXPECT_EQ(FormatVector(Vector2(-1.5f, 10.0f), "00"), "(-02, 10)");
    // The scalar part comes last, so the identity ends in 1.00.
    EXPECT_EQ(FormatQuaternion(Quaternion::identity(), "0.00"), "(0.00, 0.00, 0.00, 1.00)");
}

}  // namespace
