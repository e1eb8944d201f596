/*
 * Builds the binary course format by appending to one growing byte string. Texts are sanitized
 * before they are measured or encoded, so each stored length matches the bytes that follow it. A
 * value that does not fit clears m_Ok but leaves earlier output in place, and later writes still
 * append, so Ok has to be checked before Bytes is used.
 */
#include "model/GolfCourseFileWriter.h"

#include <cstdint>
#include <limits>

#include "platform/core/Utf8.h"
#include "platform/os/Base64.h"

namespace _GolfLib {

namespace {

// The reader takes sizes as signed 32-bit values and rejects negative ones, so this is the largest
// length it can accept.
constexpr std::size_t kMaxLength = std::numeric_limits<std::int32_t>::max();

}  // namespace

void GolfCourseFileWriter::WriteU32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        m_Bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
}

void GolfCourseFileWriter::WriteI32(std::int32_t v) {
    WriteU32(static_cast<std::uint32_t>(v));
}

void GolfCourseFileWriter::WriteReserved(std::size_t words) {
    m_Bytes.append(words * 4, '\0');
}

void GolfCourseFileWriter::WriteRaw(std::span<const std::uint8_t> bytes) {
    m_Bytes.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void GolfCourseFileWriter::WriteLength(std::size_t n) {
    if (n > kMaxLength) {
        m_Ok = false;
        return;
    }
    // Tests at the end so that length 0 still writes one 00 byte. 300 writes AC, with the high bit
    // saying more follows, then 02.
    do {
        const auto group = static_cast<unsigned char>(n & 0x7F);
        n >>= 7;
        m_Bytes.push_back(static_cast<char>(n != 0 ? group | 0x80 : group));
    } while (n != 0);
}

void GolfCourseFileWriter::WriteCountedText(std::string_view text) {
    const std::string utf8 = Utf8::Sanitize(text);
    // Must measure the sanitized copy: U+FFFD takes three bytes, so replacing a malformed byte can
    // lengthen the text.
    WriteLength(utf8.size());
    m_Bytes.append(utf8);
}

void GolfCourseFileWriter::WriteFixedText(std::string_view text) {
    const int length = Utf8::Length(text);
    if (length > kFixedTextChars) {
        m_Ok = false;
        return;
    }
    m_Bytes.append(Utf8::Sanitize(text));
    // Padding counts characters, not bytes: a text of 5 characters gets 123 NULs however many
    // bytes it fills.
    m_Bytes.append(static_cast<std::size_t>(kFixedTextChars - length), '\0');
}

void GolfCourseFileWriter::WriteBase64Text(std::string_view text) {
    WriteCountedText(EncodeText(text));
}

void GolfCourseFileWriter::WriteEmbeddedFile(std::string_view name,
                                             std::span<const std::uint8_t> data) {
    WriteCountedText(name);
    // Checked before the cast below, which would otherwise store a wrong size.
    if (data.size() > kMaxLength) {
        m_Ok = false;
        return;
    }
    WriteI32(static_cast<std::int32_t>(data.size()));
    WriteRaw(data);
}

std::string GolfCourseFileWriter::EncodeText(std::string_view text) {
    return Base64::Encode(Utf8::Sanitize(text));
}

}  // namespace _GolfLib
