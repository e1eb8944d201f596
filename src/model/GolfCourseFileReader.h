#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/GolfCourseFileBuffer.h"

namespace _GolfLib {

// Reads the course binary files from bytes held in memory: little-endian 32-bit words, reserved
// blocks, texts with a 7-bit length prefix, 128-character texts, Base64 texts, filler and
// embedded files. Every length and count is checked against the bytes that remain before
// anything is allocated. The first read that runs past the end or meets a malformed value
// fails the reader: it stays failed and every later read answers zero or empty.
class GolfCourseFileReader {
  public:
    static constexpr int kFixedTextChars = 128;  // characters in a 128-character text
    static constexpr int kLengthPrefixMaxBytes = 5;

    // The bytes are not copied: they must outlive the reader.
    explicit GolfCourseFileReader(std::string_view bytes) : m_Bytes(bytes) {}

    bool Ok() const { return m_Ok; }
    std::size_t Remaining() const { return m_Ok ? m_Bytes.size() - m_Pos : 0; }

    std::uint32_t ReadU32();
    std::int32_t ReadI32();
    void SkipWords(std::size_t words);
    // Exactly out.size() raw bytes (filler).
    void ReadRaw(std::span<std::uint8_t> out);
    // A UTF-8 text after its byte length; malformed bytes become U+FFFD.
    std::string ReadCountedText();
    // Exactly kFixedTextChars characters, NUL padding included; a malformed byte is one U+FFFD.
    std::string ReadFixedText();
    // A counted text holding the Base64 form of the value's UTF-8 bytes; fails unless it is
    // exactly that form.
    std::string ReadBase64Text();
    // A count of items that each take at least minItemBytes: fails when negative or larger than
    // the remaining bytes can hold.
    int ReadCount(std::size_t minItemBytes);
    // Name, length and bytes; m_FileSize is the stored length.
    GolfCourseFileBuffer ReadEmbeddedFile();

    // The text a Base64 text stands for; none when it is not standard padded Base64.
    static std::optional<std::string> DecodeText(std::string_view base64);

  private:
    // The next n bytes, or fails the reader and gives none.
    std::optional<std::string_view> Take(std::size_t n);
    std::size_t ReadLength();
    void Fail() { m_Ok = false; }

    std::string_view m_Bytes;
    std::size_t m_Pos = 0;
    bool m_Ok = true;
};

}  // namespace _GolfLib
