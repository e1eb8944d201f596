#pragma once

#include "platform/core/Vector2.h"
#include "platform/engine/Handle.h"

class GameObject;

// What a pointer handler is told about the pointer: positions are screen pixels, origin bottom
// left, y up.
struct PointerEventData {
    int pointerId = -1;          // -1 the mouse; 0 or more a touch's finger id
    Vector2 position{};          // where the pointer is now
    Vector2 delta{};             // pixels moved since the pointer's previous event
    Vector2 pressPosition{};     // where it went down
    Handle<GameObject> pressed;  // the topmost widget object under the pointer when it went down
    Handle<GameObject> current;  // the topmost widget object under the pointer now
};
