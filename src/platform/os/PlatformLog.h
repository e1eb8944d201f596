#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The platform's log, standing in for the device log: each line goes to stderr behind
// kPrefix and into an in-memory tail of the last kTailLines lines that tests read.
// Thread-safe; lines from different threads never interleave.
class PlatformLog {
  public:
    static constexpr std::string_view kPrefix = "[tovarix] ";
    static constexpr std::size_t kTailLines = 256;

    // One line; a trailing line feed is dropped, since Write ends the line itself.
    static void Write(std::string_view line);

    // The last lines written, oldest first, without the prefix.
    static std::vector<std::string> Tail();
    static void ClearTail();

    // Whether lines also go to stderr (on unless switched off).
    static void SetEcho(bool toStderr);
};
