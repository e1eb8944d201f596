#pragma once

#include <optional>
#include <string_view>
#include <vector>

// Reads RIFF/WAVE files of 16-bit integer PCM, mono or stereo, the form the game's clips are
// kept in. Chunks other than "fmt " and "data" are skipped.
class WavDecoder {
  public:
    struct Sound {
        int channels = 1;
        int frequency = 0;           // sample frames per second
        std::vector<float> samples;  // interleaved, -1..1
    };

    // The decoded sound, or nothing for bytes that are not such a file (another encoding,
    // more than two channels, a truncated header or data chunk).
    static std::optional<Sound> Decode(std::string_view bytes);
};
