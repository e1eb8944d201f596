#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Vector2.h"

// The one process-wide random source (xoshiro128**). Main thread only: it is not locked.
// Deterministic for a seed on every platform (no standard-library distributions). Until
// InitState is called it is seeded from the system's entropy source.
//
// Each call below is one draw (insideUnitCircle two), degenerate ranges included. Tests can script
// draws: queued values are returned, in order, by the next draws instead of generated ones, each
// forced into its draw's range; the generator's state does not advance for a scripted draw.
class Random {
  public:
    static void InitState(std::uint32_t seed);

    // Uniform in [0, 1], both ends included.
    static float value();
    // Uniform between min and max, both ends included (max < min is allowed and mirrored).
    static float Range(float min, float max);
    // Uniform whole number in [min, max): max itself never comes; min when max <= min.
    static int Range(int min, int max);
    // Uniform point in the unit disc (two draws: radius, then angle).
    static Vector2 insideUnitCircle();

    // Appends to the queue of scripted draws. A float draw clamps the value into [min, max],
    // value() into [0, 1]; an int draw takes its floor clamped into [min, max - 1] (min when
    // max <= min). NaN gives the low end.
    static void Script(std::vector<double> values);
    static void ClearScript();
    // Scripted values not yet drawn.
    static int ScriptedLeft();
};
