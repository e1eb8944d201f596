#pragma once

#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "platform/core/Vector2.h"

// A random source (xoshiro128**), deterministic for a seed on every platform (no
// standard-library distributions). An instance belongs to one thread: it is not locked. A new
// instance, and the main thread's one until InitState is called, is seeded from the system's
// entropy source.
//
// Each call below is one draw (insideUnitCircle two), degenerate ranges included. Tests can script
// draws: queued values are returned, in order, by the next draws instead of generated ones, each
// forced into its draw's range; the generator's state does not advance for a scripted draw.
class RandomSource {
  public:
    RandomSource();
    explicit RandomSource(std::uint32_t seed);

    void InitState(std::uint32_t seed);

    // Uniform in [0, 1], both ends included.
    float value();
    // Uniform between min and max, both ends included (max < min is allowed and mirrored).
    float Range(float min, float max);
    // Uniform whole number in [min, max): max itself never comes; min when max <= min.
    int Range(int min, int max);
    // Uniform point in the unit disc (two draws: radius, then angle).
    Vector2 insideUnitCircle();

    // Appends to the queue of scripted draws. A float draw clamps the value into [min, max],
    // value() into [0, 1]; an int draw takes its floor clamped into [min, max - 1] (min when
    // max <= min). NaN gives the low end.
    void Script(std::vector<double> values);
    void ClearScript();
    // Scripted values not yet drawn.
    int ScriptedLeft() const;

  private:
    std::uint32_t NextU32();
    float NextUnit();
    std::uint32_t NextBelow(std::uint32_t span);
    bool TakeScripted(double& v);

    std::uint32_t m_State[4] = {0, 0, 0, 0};
    std::deque<double> m_Script;
};

// The main thread's random source, as the game's code has always called it. Main thread only;
// another thread draws from a source of its own.
class Random {
  public:
    static RandomSource& Main();

    static void InitState(std::uint32_t seed) { Main().InitState(seed); }
    static float value() { return Main().value(); }
    static float Range(float min, float max) { return Main().Range(min, max); }
    static int Range(int min, int max) { return Main().Range(min, max); }
    static Vector2 insideUnitCircle() { return Main().insideUnitCircle(); }
    static void Script(std::vector<double> values) { Main().Script(std::move(values)); }
    static void ClearScript() { Main().ClearScript(); }
    static int ScriptedLeft() { return Main().ScriptedLeft(); }
};
