#pragma once

#include <cmath>
#include <limits>

// Float math helpers in the engine's style. Angles are radians for the trigonometric functions
// and degrees for the *Angle helpers; conversions use Deg2Rad and Rad2Deg.
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
    // Exactly 57.29578 per radian: the constant the game's angle formulas are tuned to.
    static constexpr float Rad2Deg = 57.29578f;
    // Smallest positive float (a denormal), as the engine defines it.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static constexpr float Abs(float f) { return f < 0.0f ? -f : f; }
    // The int minimum has no positive counterpart and saturates to the int maximum.
    static constexpr int Abs(int v) {
        return v >= 0
                   ? v
                   : (v == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -v);
    }
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    // 1 for zero and positive values, -1 for negative ones.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    static constexpr float Clamp(float v, float lo, float hi) {
        return v < lo ? lo : (v > hi ? hi : v);
    }
    static constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

    // Linear blend with t clamped to [0, 1].
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where v lies between a and b, clamped to [0, 1]; 0 when a == b.
    static constexpr float InverseLerp(float a, float b, float v) {
        return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
    }
    // Equal up to a millionth of the larger magnitude (or a few denormals near zero).
    static constexpr bool Approximately(float a, float b) {
        return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }
    // Steps current towards target by at most maxDelta, never past it.
    static constexpr float MoveTowards(float current, float target, float maxDelta) {
        return Abs(target - current) <= maxDelta ? target
                                                 : current + Sign(target - current) * maxDelta;
    }
    // Hermite ease between from and to, t clamped to [0, 1].
    static constexpr float SmoothStep(float from, float to, float t) {
        const float u = Clamp01(t);
        const float s = -2.0f * u * u * u + 3.0f * u * u;
        return to * s + from * (1.0f - s);
    }

    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Log(float f) { return std::log(f); }
    static float Floor(float f) { return std::floor(f); }
    // Nearest whole value, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -0.5 -> -0), as the
    // engine's rounding does. Relies on the default floating-point rounding mode.
    static float Round(float f) { return std::nearbyint(f); }
    // The *ToInt forms saturate at the int range and give 0 for NaN, so no input is undefined.
    static int FloorToInt(float f) { return ToIntSaturated(std::floor(f)); }
    static int CeilToInt(float f) { return ToIntSaturated(std::ceil(f)); }
    static int RoundToInt(float f) { return ToIntSaturated(std::nearbyint(f)); }

    // t wrapped into [0, length) (length > 0).
    static float Repeat(float t, float length) {
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    // t bouncing between 0 and length.
    static float PingPong(float t, float length) {
        const float r = Repeat(t, length * 2.0f);
        return length - Abs(r - length);
    }
    // Shortest signed difference target - current in degrees, in [-180, 180].
    static float DeltaAngle(float current, float target) {
        float d = Repeat(target - current, 360.0f);
        if (d > 180.0f) {
            d -= 360.0f;
        }
        return d;
    }
    // Lerp of angles in degrees along the shortest way round, t clamped to [0, 1].
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
    static float MoveTowardsAngle(float current, float target, float maxDelta) {
        const float d = DeltaAngle(current, target);
        if (-maxDelta < d && d < maxDelta) {
            return target;
        }
        return MoveTowards(current, current + d, maxDelta);
    }

    static int ToIntSaturated(double whole) {
        if (std::isnan(whole)) {
            return 0;
        }
        if (whole <= static_cast<double>(std::numeric_limits<int>::min())) {
            return std::numeric_limits<int>::min();
        }
        if (whole >= static_cast<double>(std::numeric_limits<int>::max())) {
            return std::numeric_limits<int>::max();
        }
        return static_cast<int>(whole);
    }
};
