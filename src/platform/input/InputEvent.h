#pragma once

#include <string>

#include "platform/core/Vector2.h"
#include "platform/input/KeyCode.h"

enum class InputEventType {
    KeyDown,
    KeyUp,
    MouseMove,
    TouchBegin,
    TouchMove,
    TouchEnd,
    TouchCancel,
    Text,
};

// One queued input event, built by InputFeed and applied by Input::BeginFrame.
struct InputEvent {
    InputEventType type = InputEventType::KeyDown;
    KeyCode key = KeyCode::None;  // KeyDown, KeyUp
    int fingerId = -1;            // Touch*
    Vector2 position{};           // MouseMove, Touch*: pixels, origin bottom left, y up
    std::string text{};           // Text: UTF-8
};
