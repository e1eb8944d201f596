#pragma once

// Frame clocks. `deltaTime` is the frame's real time scaled by `timeScale`, then capped at
// `maximumDeltaTime` (1/3 s), so a frame never simulates more than that; `unscaledDeltaTime`
// is the real time itself. Headless runs and tests drive the clock with a fixed step, so every
// clock here is deterministic.
class Time {
  public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();          // scaled game time since start, seconds
    static float unscaledTime();  // real time since start, seconds
    static float realtimeSinceStartup();
    static int frameCount();
    static float timeScale();
    // Negative values are taken as 0.
    static void setTimeScale(float scale);
    static constexpr float maximumDeltaTime = 1.0f / 3.0f;
    // Step of the physics simulation.
    static constexpr float fixedDeltaTime = 1.0f / 120.0f;

    // Exact accumulated clocks for the engine's own waits.
    static double timeExact();
    static double realtimeExact();
};
