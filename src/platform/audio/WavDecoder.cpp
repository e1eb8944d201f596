/*
 * Walks the chunks of a RIFF file held in memory, takes the format from "fmt " and returns at the
 * first "data" chunk, whose samples become floats. Each chunk's size is checked against the bytes
 * left before its body is read, and the format has to come before the data.
 */
#include "platform/audio/WavDecoder.h"

#include <cstddef>
#include <cstdint>

namespace {

// Reads little-endian whatever the host's byte order; going through unsigned char keeps bytes
// above 127 from sign-extending. The caller makes sure four bytes exist at `at`.
std::uint32_t U32(std::string_view b, std::size_t at) {
    const auto byte = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i]));
    };
    return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
}

std::uint16_t U16(std::string_view b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      static_cast<unsigned char>(b[at + 1]) << 8);
}

}  // namespace

std::optional<WavDecoder::Sound> WavDecoder::Decode(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        return std::nullopt;
    }
    bool haveFormat = false;
    Sound sound;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        const std::size_t size = U32(bytes, at + 4);
        const std::size_t body = at + 8;
        // Subtracting avoids an overflowing sum for a huge size; the loop condition keeps `body`
        // within the buffer.
        if (size > bytes.size() - body) {
            return std::nullopt;
        }
        if (id == "fmt ") {
            if (size < 16) {
                return std::nullopt;
            }
            const std::uint16_t format = U16(bytes, body);
            const std::uint16_t channels = U16(bytes, body + 2);
            const std::uint32_t rate = U32(bytes, body + 4);
            const std::uint16_t bits = U16(bytes, body + 14);
            if (format != 1 || bits != 16 || channels < 1 || channels > 2 || rate == 0 ||
                rate > 384000) {
                return std::nullopt;
            }
            sound.channels = channels;
            sound.frequency = static_cast<int>(rate);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) {
                return std::nullopt;
            }
            // A trailing partial frame is dropped.
            const std::size_t frameBytes = 2 * static_cast<std::size_t>(sound.channels);
            // For stereo, 10 bytes hold 10 / 4 = 2 whole frames, so 4 samples.
            const std::size_t count = size / frameBytes * static_cast<std::size_t>(sound.channels);
            sound.samples.resize(count);
            for (std::size_t i = 0; i < count; ++i) {
                const auto v = static_cast<std::int16_t>(U16(bytes, body + 2 * i));
                // -32768 becomes -1 and 32767 lands just under 1.
                sound.samples[i] = static_cast<float>(v) / 32768.0f;
            }
            return sound;
        }
        // Chunks are padded to an even length.
        at = body + size + (size & 1U);
    }
    return std::nullopt;
}
