#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// UTF-8 helpers for texts counted in characters (code points): caret positions, character
// limits, glyph measuring. A malformed byte counts as one character U+FFFD.
class Utf8 {
  public:
    static constexpr char32_t kReplacement = 0xFFFD;
    // U+FEFF in UTF-8: some editors put it before the first line of a text file.
    static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

    // The code point starting at `pos`, advancing `pos` past it; U+FFFD and one byte for a
    // malformed sequence. `pos` at or past the end gives 0 and stays.
    static char32_t Next(std::string_view text, std::size_t& pos);
    static std::vector<char32_t> Decode(std::string_view text);
    // Appends the UTF-8 form of `cp` (U+FFFD for a surrogate or a value beyond U+10FFFF).
    static void Append(std::string& out, char32_t cp);
    static int Length(std::string_view text);
    // Byte offset of character `index`, clamped to 0 .. Length(text).
    static std::size_t ByteOffset(std::string_view text, int index);
    // The first `count` characters (all of them when there are fewer).
    static std::string_view Prefix(std::string_view text, int count);
    // The bytes as valid UTF-8: every malformed byte becomes U+FFFD (texts read from devices).
    static std::string Sanitize(std::string_view bytes);
    // The text without one leading byte-order mark: what every reader of the game's text files
    // parses, so a marked file reads like an unmarked one. The game never writes a mark.
    static std::string_view SkipByteOrderMark(std::string_view text);
};
