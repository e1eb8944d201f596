#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace _GolfLib {

// Writes the course binary files into bytes in memory, in the encodings GolfCourseFileReader
// reads. Texts are written as valid UTF-8 (malformed bytes as U+FFFD), so what is read back is
// what was written. A value the format cannot hold (a 128-character text that is longer, a
// length beyond a 32-bit count) fails the writer, and a failed writer's bytes must not be
// saved: saves are all or nothing.
class GolfCourseFileWriter {
  public:
    static constexpr int kFixedTextChars = 128;

    bool Ok() const { return m_Ok; }
    const std::string& Bytes() const { return m_Bytes; }

    void WriteU32(std::uint32_t v);
    void WriteI32(std::int32_t v);
    // Reserved words, always zeros.
    void WriteReserved(std::size_t words);
    void WriteRaw(std::span<const std::uint8_t> bytes);
    void WriteCountedText(std::string_view text);
    // The text padded with NUL to exactly kFixedTextChars characters.
    void WriteFixedText(std::string_view text);
    void WriteBase64Text(std::string_view text);
    void WriteEmbeddedFile(std::string_view name, std::span<const std::uint8_t> data);

    // The Base64 form of the text's UTF-8 bytes; empty for the empty text.
    static std::string EncodeText(std::string_view text);

  private:
    void WriteLength(std::size_t n);

    std::string m_Bytes;
    bool m_Ok = true;
};

}  // namespace _GolfLib
