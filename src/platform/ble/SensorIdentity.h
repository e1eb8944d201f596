#pragma once

#include <string>
#include <string_view>

// What comes with the supported swing sensors rather than with the game: the identity reply the
// app sends when a sensor asks "WHO", the tag a sensor proves itself with, and the first letters
// its advertised name may start with. They are kept in one settings file of the data folder; the
// defaults are placeholders that the simulated sensors share, so the game runs end to end without
// the real values. The values are never written to any log.
//
// File format (UTF-8, one "Key=Value" line each, other lines ignored):
//   IdentityReply=<8 upper-case ASCII letters>
//   AuthTag=<5 upper-case ASCII letters>
//   NameLetters=<4 upper-case ASCII letters>
// A missing or malformed value keeps its default.
struct SensorIdentity {
    static constexpr std::string_view kFileName = "SensorIdentity.txt";  // in the data folder
    static constexpr std::size_t kIdentityReplyLength = 8;
    static constexpr std::size_t kAuthTagLength = 5;
    static constexpr std::size_t kNameLettersLength = 4;

    std::string m_IdentityReply = "PLACEHLD";  // sent followed by a carriage return
    std::string m_AuthTag = "PHTAG";
    std::string m_NameLetters = "ABCD";  // accepted first letters of sensor names

    // The placeholder values above.
    static SensorIdentity Defaults() { return SensorIdentity{}; }
    // Reads a settings text (the file's content).
    static SensorIdentity Parse(std::string_view text);
    // Reads the file at path; defaults when it is missing.
    static SensorIdentity Load(const std::string& path);
    // Reads kFileName in the app's data folder.
    static SensorIdentity LoadFromDataFolder();
    // The settings text for these values (what Parse reads back).
    std::string ToText() const;

    // n upper-case ASCII letters exactly.
    static bool IsLetters(std::string_view text, std::size_t n);

    bool operator==(const SensorIdentity&) const = default;
};
