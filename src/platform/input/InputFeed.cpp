/*
 * Filters raw input reports and turns each accepted one into an InputEvent queued through
 * Input::Enqueue. Bad codes, negative finger ids and empty text stop here, while repeats and
 * fingers already down or not down are left for the moment the queue is applied.
 */
#include "platform/input/InputFeed.h"

#include <string>

#include "platform/input/Input.h"
#include "platform/input/InputEvent.h"

namespace {

// Relies on None being the first enumerator and Count the last; the mouse codes lie between them
// and pass as keys.
bool IsKey(KeyCode key) {
    return key > KeyCode::None && key < KeyCode::Count;
}

}  // namespace

void InputFeed::KeyDown(KeyCode key) {
    if (IsKey(key)) {
        Input::Enqueue({.type = InputEventType::KeyDown, .key = key});
    }
}

void InputFeed::KeyUp(KeyCode key) {
    if (IsKey(key)) {
        Input::Enqueue({.type = InputEventType::KeyUp, .key = key});
    }
}

void InputFeed::MouseMove(Vector2 position) {
    Input::Enqueue({.type = InputEventType::MouseMove, .position = position});
}

void InputFeed::MouseButton(int button, bool down) {
    if (button < 0 || button >= Input::kMouseButtons) {
        return;
    }
    // Needs Mouse0, Mouse1 and Mouse2 to stay consecutive in KeyCode: button 2 gives Mouse0 + 2,
    // which is Mouse2.
    const auto key = static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
    down ? KeyDown(key) : KeyUp(key);
}

void InputFeed::TouchBegin(int fingerId, Vector2 position) {
    if (fingerId >= 0) {
        Input::Enqueue(
            {.type = InputEventType::TouchBegin, .fingerId = fingerId, .position = position});
    }
}

void InputFeed::TouchMove(int fingerId, Vector2 position) {
    if (fingerId >= 0) {
        Input::Enqueue(
            {.type = InputEventType::TouchMove, .fingerId = fingerId, .position = position});
    }
}

void InputFeed::TouchEnd(int fingerId, Vector2 position) {
    if (fingerId >= 0) {
        Input::Enqueue(
            {.type = InputEventType::TouchEnd, .fingerId = fingerId, .position = position});
    }
}

void InputFeed::TouchCancel(int fingerId) {
    if (fingerId >= 0) {
        Input::Enqueue({.type = InputEventType::TouchCancel, .fingerId = fingerId});
    }
}

void InputFeed::Text(std::string_view utf8) {
    if (!utf8.empty()) {
        // Copies the view, so the queued event does not depend on the caller's buffer.
        Input::Enqueue({.type = InputEventType::Text, .text = std::string(utf8)});
    }
}
