/*
 * Decodes binary course data in one forward pass over a borrowed byte view. Fixed-size and counted
 * reads go through Take, which checks the bounds before it moves the shared position; the
 * fixed-width text advances that position one character at a time. Failure is sticky, so a caller
 * can run a whole sequence of reads and test Ok once at the end before using the results.
 */
#include "model/GolfCourseFileReader.h"

#include <algorithm>

#include "platform/core/Utf8.h"
#include "platform/os/Base64.h"

namespace _GolfLib {

std::optional<std::string_view> GolfCourseFileReader::Take(std::size_t n) {
    // Comparing with the bytes left, rather than testing m_Pos + n, keeps a huge n from wrapping
    // round and passing.
    if (!m_Ok || n > m_Bytes.size() - m_Pos) {
        Fail();
        return std::nullopt;
    }
    const std::string_view out = m_Bytes.substr(m_Pos, n);
    m_Pos += n;
    return out;
}

std::uint32_t GolfCourseFileReader::ReadU32() {
    const auto b = Take(4);
    if (!b) {
        return 0;
    }
    std::uint32_t v = 0;
    // Starts from the highest byte: 08 12 16 20 in the file gives 0x20161208. The unsigned cast
    // stops bytes from 0x80 up from sign-extending over the others.
    for (int i = 3; i >= 0; --i) {
        v = (v << 8) | static_cast<unsigned char>((*b)[static_cast<std::size_t>(i)]);
    }
    return v;
}

std::int32_t GolfCourseFileReader::ReadI32() {
    return static_cast<std::int32_t>(ReadU32());
}

void GolfCourseFileReader::SkipWords(std::size_t words) {
    // Dividing the remainder first means words * 4 below cannot overflow.
    if (words > Remaining() / 4) {
        Fail();
        return;
    }
    Take(words * 4);
}

void GolfCourseFileReader::ReadRaw(std::span<std::uint8_t> out) {
    // On failure out keeps its old contents, so the caller has to look at Ok.
    if (const auto b = Take(out.size())) {
        std::copy(b->begin(), b->end(), out.begin());
    }
}

// Seven bits a byte, least significant group first; at most five bytes, and never more than the
// bytes that follow.
std::size_t GolfCourseFileReader::ReadLength() {
    std::uint64_t value = 0;
    for (int i = 0; i < kLengthPrefixMaxBytes; ++i) {
        const auto b = Take(1);
        if (!b) {
            return 0;
        }
        const auto byte = static_cast<unsigned char>((*b)[0]);
        // AC 02 gives 0x2C + (2 << 7) = 300. The fifth group is shifted by 28 and can pass 32
        // bits, hence the 64-bit value.
        value |= static_cast<std::uint64_t>(byte & 0x7F) << (7 * i);
        if ((byte & 0x80) == 0) {
            if (value > Remaining()) {
                Fail();
                return 0;
            }
            return static_cast<std::size_t>(value);
        }
    }
    Fail();
    return 0;
}

std::string GolfCourseFileReader::ReadCountedText() {
    const std::size_t length = ReadLength();
    // After a failed length this asks for 0 bytes, yet Take still gives none because it tests m_Ok
    // first.
    const auto b = Take(length);
    return b ? Utf8::Sanitize(*b) : std::string();
}

std::string GolfCourseFileReader::ReadFixedText() {
    std::string out;
    for (int i = 0; i < kFixedTextChars; ++i) {
        // Tested for each character because their byte widths vary; a text cut short is dropped
        // whole.
        if (Remaining() == 0) {
            Fail();
            return {};
        }
        Utf8::Append(out, Utf8::Next(m_Bytes, m_Pos));
    }
    return out;
}

std::string GolfCourseFileReader::ReadBase64Text() {
    const std::string encoded = ReadCountedText();
    // Separates a failed read from a text that is really empty.
    if (!m_Ok) {
        return {};
    }
    auto text = DecodeText(encoded);
    if (!text) {
        Fail();
        return {};
    }
    return std::move(*text);
}

int GolfCourseFileReader::ReadCount(std::size_t minItemBytes) {
    const std::int32_t n = ReadI32();
    // With 100 bytes left and 8 per item, 12 passes and 13 fails. minItemBytes must not be 0.
    if (!m_Ok || n < 0 || static_cast<std::size_t>(n) > Remaining() / minItemBytes) {
        Fail();
        return 0;
    }
    return n;
}

GolfCourseFileBuffer GolfCourseFileReader::ReadEmbeddedFile() {
    GolfCourseFileBuffer entry;
    entry.m_FileName = ReadCountedText();
    const std::int32_t size = ReadI32();
    if (!m_Ok || size < 0) {
        Fail();
        return {};
    }
    const auto b = Take(static_cast<std::size_t>(size));
    // The name already read is discarded too, so no half-filled entry gets out.
    if (!b) {
        return {};
    }
    entry.m_FileSize = size;
    entry.m_FileData.assign(b->begin(), b->end());
    return entry;
}

std::optional<std::string> GolfCourseFileReader::DecodeText(std::string_view base64) {
    const auto bytes = Base64::Decode(base64);
    if (!bytes) {
        return std::nullopt;
    }
    return Utf8::Sanitize(*bytes);
}

}  // namespace _GolfLib
