#pragma once

#include <chrono>
#include <functional>

// The one way the game blocks its thread for a while (the pauses between sensor commands), so
// tests can replace the wait with a recorder (ScopedSleepRecorder) and never really sleep.
// Installing and sleeping are thread-safe; a sleeper runs without any lock held.
class SleepService {
  public:
    using Sleeper = std::function<void(std::chrono::milliseconds)>;

    // Hands the duration to the installed sleeper; a negative one is taken as zero.
    static void Sleep(std::chrono::milliseconds duration);

    // Installs a sleeper and returns the one it replaces; an empty function installs the real
    // sleep (std::this_thread::sleep_for), which is also what an empty result stands for.
    static Sleeper Install(Sleeper sleeper);
};
