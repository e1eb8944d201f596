#pragma once

#include <string_view>

#include "platform/core/Vector2.h"
#include "platform/input/KeyCode.h"

// The injection side of Input: the window backend, the headless harness and tests report what
// happened here, and Input::BeginFrame applies it at the start of the next frame in the order
// reported. Positions are pixels with the origin at the bottom left, y up (a backend with a
// top-left origin flips y before calling). Main thread only. Calls with a bad code, button or
// finger are ignored.
class InputFeed {
  public:
    static void KeyDown(KeyCode key);  // a repeat of a held key changes nothing
    static void KeyUp(KeyCode key);
    static void MouseMove(Vector2 position);
    // button 0 left, 1 right, 2 middle (KeyCode::Mouse0 + button)
    static void MouseButton(int button, bool down);
    // fingerId 0 or more; a Begin for a finger already down, or a Move or End for a finger not
    // down, is ignored when applied.
    static void TouchBegin(int fingerId, Vector2 position);
    static void TouchMove(int fingerId, Vector2 position);
    static void TouchEnd(int fingerId, Vector2 position);
    static void TouchCancel(int fingerId);
    // Text typed, UTF-8; it becomes part of Input::inputString in the next frame.
    static void Text(std::string_view utf8);
};
