#pragma once

#include "platform/core/Vector2.h"

enum class TouchPhase {
    Began,       // the finger came down this frame
    Moved,       // it moved this frame
    Stationary,  // it stayed where it was this frame
    Ended,       // it was lifted this frame; the touch is gone next frame
    Canceled,    // the system took it away this frame; gone next frame
};

// One finger on the screen as seen in the current frame. A default Touch (what a bad index
// gives) belongs to no finger and is Canceled, so code that reacts to Began or Moved ignores it.
struct Touch {
    int fingerId = -1;        // stable while the finger stays down; -1 for no finger
    Vector2 position{};       // pixels, origin bottom left, y up
    Vector2 deltaPosition{};  // pixels moved since the previous frame; zero when Began
    TouchPhase phase = TouchPhase::Canceled;
};
