#pragma once

#include <optional>

// The blink of the gateball screens' help texts: the clock advances by the frame time, the text
// shows while the clock is below showTime and hides until cycleTime; the frame that reaches
// cycleTime restarts the clock and leaves the text as it was. Answers whether to show the text
// this frame, or none on the restart frame.
struct HelpTextBlink {
    static std::optional<bool> Step(float& clock, float dt, float showTime, float cycleTime) {
        clock += dt;
        if (clock < showTime) {
            return true;
        }
        if (clock < cycleTime) {
            return false;
        }
        clock = 0.0f;
        return std::nullopt;
    }
};
