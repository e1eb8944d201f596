#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

// The one number formatter every shown or spoken number goes through.
//
// A pattern is a custom numeric format: '0' is a digit that is always written, '#' a digit
// written only when significant, the first '.' the decimal point ('.' whatever the locale), and
// anything else literal text ('\' escapes one character, '...' and "..." quote text). Examples:
// "0", "0.0", "0.00", "000", "000.0000", "#0.0", "0.0m".
// - The integer part has at least as many digits as there are placeholders from the first '0'
//   to the point; more digits are written as needed (123456 with "000" is "123456").
// - The fraction has as many digits as placeholders after the point; trailing zeros in '#'
//   places are dropped, and the point with them when no digit is left.
// - Rounding is to nearest with exact halves away from zero, judged on the exact binary value
//   (0.125 -> "0.13", 2.5 -> "3", 1.005 is 1.00499... -> "1.00"). A result that rounds to zero
//   has no minus sign. No thousands separators; ',', '%' and ';' are plain text here.
// - NaN gives "NaN" and infinities "Infinity" / "-Infinity", whatever the pattern.
// An empty pattern gives the general form: 15 significant digits for a double, 7 for a float,
// trailing zeros dropped, exponent form ("1E+20", "1.5E-07") below 1e-4 or from 10^digits up.
// Exact integer arithmetic serves the usual magnitudes and decimals; beyond them it relies on
// the C library printing exact decimal expansions, as glibc does.
std::string FormatNumber(double value, std::string_view pattern);
// Formats the float's exact value (it widens to double without loss).
std::string FormatNumber(float value, std::string_view pattern);
std::string FormatNumber(int value, std::string_view pattern);
// Every value exactly, the most negative included.
std::string FormatNumber(std::int64_t value, std::string_view pattern);

// Components in parentheses, each in the pattern, separated by ", ": "(1.0, 2.0, 3.0)".
std::string FormatVector(const Vector2& v, std::string_view pattern);
std::string FormatVector(const Vector3& v, std::string_view pattern);
// (x, y, z, w) in that order.
std::string FormatQuaternion(const Quaternion& q, std::string_view pattern);
