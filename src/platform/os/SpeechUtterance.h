#pragma once

#include <string>

// One phrase to speak with the voice settings in force when it was asked for.
struct SpeechUtterance {
    std::string voice = "en-us";  // espeak-ng voice name
    int pitch = 50;               // espeak-ng base pitch, 0 .. 100 (50 normal)
    int rate = 175;               // words per minute, 80 .. 450 (175 normal)
    std::string text;             // UTF-8

    bool operator==(const SpeechUtterance&) const = default;
};
