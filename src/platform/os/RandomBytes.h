#pragma once

#include <cstdint>
#include <span>

// Unpredictable bytes from the system's generator (libsodium's), for data that only has to look
// random, such as the filler blocks of file formats. Safe from any thread. Game randomness goes
// through Random instead, whose one seedable source tests can script; these draws leave it
// untouched.
class RandomBytes {
  public:
    static void Fill(std::span<std::uint8_t> out);
};
