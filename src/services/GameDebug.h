#pragma once

#include <atomic>
#include <string_view>

namespace _GameLib {

// The game's developer log. Lines go to the platform log behind kPrefix, and only while
// m_State is set: the start-up scene sets it for developer (keyboard) builds, so the formal
// build logs nothing. Safe to call from any thread.
class GameDebug {
  public:
    // "Lumbrook ☞ " spelled as UTF-8 bytes, so the prefix does not depend on the compiler's
    // execution character set.
    static constexpr std::string_view kPrefix = "Lumbrook \xE2\x98\x9E ";

    static inline std::atomic<bool> m_State{false};

    static void Log(std::string_view text);
};

}  // namespace _GameLib
