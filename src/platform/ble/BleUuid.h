#pragma once

#include <optional>
#include <string>
#include <string_view>

// Bluetooth UUID texts. Stacks report the same characteristic in different spellings (BlueZ:
// 128-bit lower case; others: the 16-bit short form "FFF1"), so the central compares them in one
// form: upper case, 128 bits, hyphenated 8-4-4-4-12.
class BleUuid {
  public:
    // The Bluetooth base UUID that 16- and 32-bit short forms are placed into.
    static constexpr std::string_view kBaseSuffix = "-0000-1000-8000-00805F9B34FB";

    // Accepts 4 or 8 hex digits (short forms), 32 hex digits, or the hyphenated 36-character
    // form, in any case, optionally inside braces, with a "0x" prefix on short forms and
    // surrounding blanks. Anything else answers std::nullopt.
    static std::optional<std::string> Normalize(std::string_view text);

    // Both texts are UUIDs and name the same one.
    static bool Same(std::string_view a, std::string_view b);

    // ASCII upper case of any text (not only UUIDs).
    static std::string ToUpper(std::string_view text);
};
