#include "platform/core/NumberFormat.h"

#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

__extension__ typedef unsigned __int128 U128;  // exact products of a mantissa and a power of ten

// One piece of a pattern: a digit placeholder ('0' or '#') or literal text.
struct Token {
    bool placeholder = false;
    bool zero = false;  // '0' (always written) rather than '#'
    std::string text;
};

struct Pattern {
    std::vector<Token> integer;   // before the point
    std::vector<Token> fraction;  // after the point
    bool hasPoint = false;
    int integerPlaces = 0;  // placeholders before the point
    int minInteger = 0;     // placeholders from the first '0' to the point
    int maxDecimals = 0;    // placeholders after the point
    int minDecimals = 0;    // up to and including the last '0' after the point
};

void AddLiteral(std::vector<Token>& tokens, char c) {
    if (tokens.empty() || tokens.back().placeholder) {
        tokens.push_back(Token{});
    }
    tokens.back().text += c;
}

Pattern Parse(std::string_view p) {
    Pattern out;
    int firstZero = -1;  // index among the integer placeholders
    for (std::size_t i = 0; i < p.size(); ++i) {
        const char c = p[i];
        std::vector<Token>& section = out.hasPoint ? out.fraction : out.integer;
        if (c == '0' || c == '#') {
            section.push_back(Token{true, c == '0', {}});
            if (out.hasPoint) {
                ++out.maxDecimals;
                if (c == '0') {
                    out.minDecimals = out.maxDecimals;
                }
            } else {
                if (c == '0' && firstZero < 0) {
                    firstZero = out.integerPlaces;
                }
                ++out.integerPlaces;
            }
        } else if (c == '.') {
            // Only the first point counts; later ones are dropped.
            out.hasPoint = true;
        } else if (c == '\\') {
            if (i + 1 < p.size()) {
                AddLiteral(section, p[++i]);
            }
        } else if (c == '\'' || c == '"') {
            for (++i; i < p.size() && p[i] != c; ++i) {
                AddLiteral(section, p[i]);
            }
        } else {
            AddLiteral(section, c);
        }
    }
    out.minInteger = firstZero < 0 ? 0 : out.integerPlaces - firstZero;
    return out;
}

// The pattern parsed, kept per thread for the few patterns the game repeats every frame.
const Pattern& Parsed(std::string_view text) {
    struct Entry {
        std::string text;
        Pattern pattern;
    };
    constexpr std::size_t kKept = 32;
    thread_local std::vector<Entry> kept;
    thread_local std::size_t next = 0;  // slot the next new pattern replaces once full
    for (const Entry& e : kept) {
        if (e.text == text) {
            return e.pattern;
        }
    }
    if (kept.capacity() < kKept) {
        kept.reserve(kKept);
    }
    if (kept.size() < kKept) {
        kept.push_back({std::string(text), Parse(text)});
        return kept.back().pattern;
    }
    Entry& e = kept[next];
    next = (next + 1) % kKept;
    e = {std::string(text), Parse(text)};
    return e.pattern;
}

// Decimal digits of `n`, none for 0.
std::string Decimal(U128 n) {
    char buf[40];
    char* end = buf + sizeof buf;
    char* at = end;
    while (n != 0) {
        *--at = static_cast<char>('0' + static_cast<int>(n % 10));
        n /= 10;
    }
    return std::string(at, end);
}

// round(v * 10^decimals) with exact halves away from zero, computed on v's exact binary value
// m * 2^e; false when that product or the shift does not fit 128 bits.
bool ScaledRounded(double v, int decimals, U128& out) {
    if (decimals > 19) {
        return false;
    }
    std::uint64_t tenPower = 1;
    for (int i = 0; i < decimals; ++i) {
        tenPower *= 10;
    }
    int exponent = 0;
    const double fraction = std::frexp(v, &exponent);  // v = fraction * 2^exponent
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int e = exponent - 53;  // v = mantissa * 2^e exactly
    if (e >= 0) {
        // mantissa < 2^53, tenPower < 2^64: the shifted product fits while e <= 11.
        if (e > 11) {
            return false;
        }
        out = (U128{mantissa} << e) * tenPower;
        return true;
    }
    const U128 product = U128{mantissa} * tenPower;  // below 2^117
    const int shift = -e;
    if (shift > 117) {
        out = 0;  // below one half
        return true;
    }
    const U128 whole = product >> shift;
    const U128 rest = product - (whole << shift);
    out = whole + (rest >= (U128{1} << (shift - 1)) ? 1 : 0);
    return true;
}

// Prints a finite, non-negative value with `decimals` digits after the point, rounded half
// away from zero on its exact value. Returns integer digits (no leading zeros, empty for 0) and
// exactly `decimals` fraction digits.
void RoundedDigits(double v, int decimals, std::string& integer, std::string& fraction) {
    U128 scaled = 0;
    if (ScaledRounded(v, decimals, scaled)) {
        std::string digits = Decimal(scaled);
        const auto places = static_cast<std::size_t>(decimals);
        if (digits.size() < places) {
            digits.insert(0, places - digits.size(), '0');
        }
        integer.assign(digits, 0, digits.size() - places);
        fraction.assign(digits, digits.size() - places, places);
        return;
    }
    // Large values or many decimals. A double that is not a half at n decimals differs from the
    // nearest half within 2n + 17 decimals, so this many exact digits decide the rounding; glibc
    // prints them exactly.
    const int precision = 2 * decimals + 25;
    const int size = std::snprintf(nullptr, 0, "%.*f", precision, v);
    std::vector<char> buf(static_cast<std::size_t>(size > 0 ? size : 0) + 1, '\0');
    std::snprintf(buf.data(), buf.size(), "%.*f", precision, v);
    const std::string s(buf.data());
    const std::size_t point = s.find('.');
    std::string digits =
        s.substr(0, point) + s.substr(point + 1, static_cast<std::size_t>(decimals));
    const char next = s[point + 1 + static_cast<std::size_t>(decimals)];
    if (next >= '5') {
        std::size_t i = digits.size();
        while (i > 0) {
            --i;
            if (digits[i] == '9') {
                digits[i] = '0';
            } else {
                ++digits[i];
                break;
            }
            if (i == 0) {
                digits.insert(digits.begin(), '1');
                break;
            }
        }
    }
    const std::size_t intLen = digits.size() - static_cast<std::size_t>(decimals);
    integer = digits.substr(0, intLen);
    fraction = digits.substr(intLen);
    const std::size_t nonZero = integer.find_first_not_of('0');
    integer = nonZero == std::string::npos ? std::string() : integer.substr(nonZero);
}

std::string Special(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value > 0.0 ? "Infinity" : "-Infinity";
}

// Lays the rounded digits of a value into the pattern: `integer` without leading zeros (empty
// for 0), `fraction` with exactly the pattern's most decimals.
std::string Compose(const Pattern& p, bool negative, std::string integer, std::string fraction) {
    const bool isZero = integer.empty() && fraction.find_first_not_of('0') == std::string::npos;
    while (static_cast<int>(fraction.size()) > p.minDecimals && !fraction.empty() &&
           fraction.back() == '0') {
        fraction.pop_back();
    }
    if (static_cast<int>(integer.size()) < p.minInteger) {
        integer.insert(0, static_cast<std::size_t>(p.minInteger) - integer.size(), '0');
    }

    std::string out;
    if (negative && !isZero) {
        out += '-';
    }
    // Placeholders fill from the point leftwards; digits beyond them go at the first one.
    const int len = static_cast<int>(integer.size());
    int place = 0;
    for (const Token& t : p.integer) {
        if (!t.placeholder) {
            out += t.text;
            continue;
        }
        const int pos = len - (p.integerPlaces - place);
        if (place == 0 && pos >= 0) {
            out.append(integer, 0, static_cast<std::size_t>(pos) + 1);
        } else if (pos >= 0) {
            out += integer[static_cast<std::size_t>(pos)];
        }
        ++place;
    }
    if (p.integerPlaces == 0 && p.hasPoint) {
        out += integer;
    }
    if (!fraction.empty()) {
        out += '.';
    }
    int decimal = 0;
    for (const Token& t : p.fraction) {
        if (!t.placeholder) {
            out += t.text;
            continue;
        }
        if (decimal < static_cast<int>(fraction.size())) {
            out += fraction[static_cast<std::size_t>(decimal)];
        }
        ++decimal;
    }
    return out;
}

std::string FormatCustom(double value, std::string_view patternText) {
    const Pattern& p = Parsed(patternText);
    std::string integer;
    std::string fraction;
    RoundedDigits(std::fabs(value), p.maxDecimals, integer, fraction);
    return Compose(p, value < 0.0, std::move(integer), std::move(fraction));
}

// The general form with `significant` digits; see the header.
std::string FormatGeneral(double value, int significant) {
    if (value == 0.0) {
        return "0";
    }
    // Enough digits to hold any double's exact expansion.
    char buf[1024];
    std::snprintf(buf, sizeof buf, "%.800e", std::fabs(value));
    const std::string s(buf);
    const std::size_t e = s.find('e');
    int exponent = std::stoi(s.substr(e + 1));
    std::string digits = s.substr(0, 1) + s.substr(2, static_cast<std::size_t>(significant) - 1);
    if (s[static_cast<std::size_t>(significant) + 1] >= '5') {
        std::size_t i = digits.size();
        bool carry = true;
        while (carry && i > 0) {
            --i;
            if (digits[i] == '9') {
                digits[i] = '0';
            } else {
                ++digits[i];
                carry = false;
            }
        }
        if (carry) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        }
    }
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }

    std::string out = value < 0.0 ? "-" : "";
    const int n = static_cast<int>(digits.size());
    if (exponent >= significant || exponent < -4) {
        out += digits[0];
        if (n > 1) {
            out += '.';
            out.append(digits, 1);
        }
        char exp[16];
        std::snprintf(exp, sizeof exp, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        out += exp;
    } else if (exponent >= 0) {
        if (n <= exponent + 1) {
            out += digits;
            out.append(static_cast<std::size_t>(exponent + 1 - n), '0');
        } else {
            out.append(digits, 0, static_cast<std::size_t>(exponent) + 1);
            out += '.';
            out.append(digits, static_cast<std::size_t>(exponent) + 1);
        }
    } else {
        out += "0.";
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
    }
    return out;
}

std::string Format(double value, std::string_view pattern, int generalDigits) {
    if (!std::isfinite(value)) {
        return Special(value);
    }
    return pattern.empty() ? FormatGeneral(value, generalDigits) : FormatCustom(value, pattern);
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern) {
    return Format(value, pattern, 15);
}

std::string FormatNumber(float value, std::string_view pattern) {
    return Format(static_cast<double>(value), pattern, 7);
}

std::string FormatNumber(int value, std::string_view pattern) {
    return FormatNumber(std::int64_t{value}, pattern);
}

std::string FormatNumber(std::int64_t value, std::string_view pattern) {
    // Every int64 has at most 19 digits, so the general form is its plain digits.
    const bool negative = value < 0;
    // Negated as unsigned, so the most negative value has its magnitude too.
    const std::uint64_t magnitude =
        negative ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
    std::string integer = Decimal(magnitude);
    if (pattern.empty()) {
        return integer.empty() ? "0" : (negative ? "-" : "") + integer;
    }
    const Pattern& p = Parsed(pattern);
    return Compose(p, negative, std::move(integer),
                   std::string(static_cast<std::size_t>(p.maxDecimals), '0'));
}

std::string FormatVector(const Vector2& v, std::string_view pattern) {
    return "(" + FormatNumber(v.x, pattern) + ", " + FormatNumber(v.y, pattern) + ")";
}

std::string FormatVector(const Vector3& v, std::string_view pattern) {
    return "(" + FormatNumber(v.x, pattern) + ", " + FormatNumber(v.y, pattern) + ", " +
           FormatNumber(v.z, pattern) + ")";
}

std::string FormatQuaternion(const Quaternion& q, std::string_view pattern) {
    return "(" + FormatNumber(q.x, pattern) + ", " + FormatNumber(q.y, pattern) + ", " +
           FormatNumber(q.z, pattern) + ", " + FormatNumber(q.w, pattern) + ")";
}
