/*
 * Converts between UTF-8 bytes and code points. Next does the decoding, and counting, offsets,
 * prefixes and sanitising all step through it, so they agree on what one character is, malformed
 * bytes included. Append is the encoding side, and Sanitize joins the two.
 */
#include "platform/core/Utf8.h"

char32_t Utf8::Next(std::string_view text, std::size_t& pos) {
    // A NUL character in the text also returns 0, so loops must test `pos`, not the result.
    if (pos >= text.size()) {
        return 0;
    }
    // Plain char may be signed, and bytes from 0x80 up would then compare as negative.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    int extra = 0;
    char32_t cp = 0;
    // Smallest value that needs this many bytes. C0 80 decodes to 0, below 0x80, and is rejected.
    char32_t minimum = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
        minimum = 0x10000;
    } else {
        ++pos;
        return kReplacement;
    }
    for (int i = 1; i <= extra; ++i) {
        const std::size_t at = pos + static_cast<std::size_t>(i);
        if (at >= text.size() || (byte(at) & 0xC0) != 0x80) {
            // Only the lead byte is consumed, so a valid character after a broken sequence
            // survives: E2 41 gives U+FFFD, then 'A'.
            ++pos;
            return kReplacement;
        }
        // Each continuation byte adds six bits: E2 82 AC builds 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (byte(at) & 0x3F);
    }
    // Overlong forms, surrogates and values past the last code point are not characters.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return kReplacement;
    }
    pos += static_cast<std::size_t>(extra) + 1;
    return cp;
}

std::vector<char32_t> Utf8::Decode(std::string_view text) {
    std::vector<char32_t> out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        out.push_back(Next(text, pos));
    }
    return out;
}

void Utf8::Append(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        cp = kReplacement;
    }
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        // U+00E9 becomes C3 A9: the top bits go in the lead byte, the low six in the next.
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

int Utf8::Length(std::string_view text) {
    int n = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        Next(text, pos);
        ++n;
    }
    return n;
}

std::size_t Utf8::ByteOffset(std::string_view text, int index) {
    std::size_t pos = 0;
    // A zero or negative index never enters the loop and gives offset 0.
    for (int i = 0; i < index && pos < text.size(); ++i) {
        Next(text, pos);
    }
    return pos;
}

std::string_view Utf8::Prefix(std::string_view text, int count) {
    // The result is a view into `text`, so the underlying bytes must outlive it.
    return text.substr(0, ByteOffset(text, count));
}

std::string Utf8::Sanitize(std::string_view bytes) {
    std::string out;
    // Only a starting size: a malformed byte grows to the three bytes of U+FFFD.
    out.reserve(bytes.size());
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        Append(out, Next(bytes, pos));
    }
    return out;
}

std::string_view Utf8::SkipByteOrderMark(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    return text;
}
