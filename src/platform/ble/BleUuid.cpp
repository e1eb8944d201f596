/*
 * Brings the spellings of a Bluetooth UUID into one text, so that comparing two is a plain string
 * compare. Normalize strips blanks, then braces, then a 0x prefix, and decides by the length left
 * over. No state is kept.
 */
#include "platform/ble/BleUuid.h"

#include <cctype>

namespace {

// The cast is needed because isxdigit is undefined for negative char values.
bool IsHex(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// True for an empty text; the callers check the length first.
bool AllHex(std::string_view s) {
    for (char c : s) {
        if (!IsHex(c)) {
            return false;
        }
    }
    return true;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())) != 0) {
        s.remove_prefix(1);
    }
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())) != 0) {
        s.remove_suffix(1);
    }
    return s;
}

}  // namespace

std::string BleUuid::ToUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

std::optional<std::string> BleUuid::Normalize(std::string_view text) {
    std::string_view s = Trim(text);
    if (s.size() >= 2 && s.front() == '{' && s.back() == '}') {
        s = s.substr(1, s.size() - 2);
    }
    const bool prefixed = s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X');
    if (prefixed) {
        s.remove_prefix(2);
    }
    // Short forms are padded to 8 digits: "FFF1" becomes "0000FFF1" and then
    // "0000FFF1-0000-1000-8000-00805F9B34FB".
    if ((s.size() == 4 || s.size() == 8) && AllHex(s)) {
        const std::string padded = std::string(8 - s.size(), '0') + std::string(s);
        return ToUpper(padded) + std::string(kBaseSuffix);
    }
    // The prefix goes with short forms alone, so 0x before 32 digits is refused.
    if (prefixed) {
        return std::nullopt;
    }
    if (s.size() == 32 && AllHex(s)) {
        const std::string u = ToUpper(s);
        return u.substr(0, 8) + "-" + u.substr(8, 4) + "-" + u.substr(12, 4) + "-" +
               u.substr(16, 4) + "-" + u.substr(20, 12);
    }
    if (s.size() == 36) {
        for (std::size_t i = 0; i < s.size(); ++i) {
            const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
            if (dash ? s[i] != '-' : !IsHex(s[i])) {
                return std::nullopt;
            }
        }
        return ToUpper(s);
    }
    return std::nullopt;
}

// Two unreadable texts do not count as the same, even when they are equal.
bool BleUuid::Same(std::string_view a, std::string_view b) {
    const auto na = Normalize(a);
    const auto nb = Normalize(b);
    return na.has_value() && nb.has_value() && *na == *nb;
}
