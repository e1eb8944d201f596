#pragma once

#include <functional>

// Real time since the program started, s, from the steady clock: the engine's
// realtimeSinceStartup. Tests install their own source. Thread-safe.
class RealClock {
  public:
    using Source = std::function<double()>;  // returns seconds

    static double SecondsSinceStart();

    // Installs a source; an empty function returns to the steady clock.
    static void SetSource(Source source);
};
