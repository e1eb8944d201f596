#pragma once

// The blink of the small message popups: the phase advances by the frame time, the text shows
// while the phase is below kShowTime and the phase wraps once a frame past kWrap, so at an even
// frame rate the text shows 0.9 s of every second. Answers whether to show it this frame.
struct PopBlink {
    static constexpr float kShowTime = 0.9f;  // s
    static constexpr float kWrap = 1.0f;      // s

    static bool Step(float& phase, float dt) {
        phase += dt;
        const bool show = phase < kShowTime;
        if (phase > kWrap) {
            phase -= kWrap;
        }
        return show;
    }
};
