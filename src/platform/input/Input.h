#pragma once

#include <string>

#include "platform/core/Vector2.h"
#include "platform/input/InputEvent.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

// What the player did, as game code sees it during one frame. Events reported through
// InputFeed are applied by BeginFrame, which the engine calls at the start of every frame;
// between two BeginFrame calls every answer stays the same. Main thread only.
//
// Keys and mouse buttons: GetKey is true while held; GetKeyDown / GetKeyUp are true for exactly
// the one frame in which the key went down / up. A key pressed and released between two frames
// is both down and up in that frame and not held. Repeats of a held key are ignored.
//
// Touches, in the order the fingers came down: Began in the frame a finger comes down; Moved
// or Stationary while it stays; Ended or Canceled in the frame it leaves, and gone the frame
// after. A finger that comes down and is lifted between two frames is seen Began in one frame
// and Ended in the next, so no frame misses either phase; likewise a finger lifted and put down
// again shows Ended first and Began the frame after.
class Input {
  public:
    static constexpr int kMouseButtons = 3;
    // The Android back key, which the host keyboard's Escape stands for.
    static constexpr KeyCode BackKey = KeyCode::Escape;

    // Starts a frame: clears the one-frame flags and the text, drops touches that ended last
    // frame, then applies the queued events in order.
    static void BeginFrame();
    // Forgets all state and queued events (tests).
    static void Reset();

    // A bad code (None, Count or beyond) is never held, down or up.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();      // some key or mouse button is held
    static bool anyKeyDown();  // some key or mouse button went down this frame

    static bool GetBackKey() { return GetKey(BackKey); }
    static bool GetBackKeyDown() { return GetKeyDown(BackKey); }
    static bool GetBackKeyUp() { return GetKeyUp(BackKey); }

    // Pointer position, pixels, origin bottom left, y up; (0, 0) until the mouse first moves.
    static Vector2 mousePosition();
    // button 0 left, 1 right, 2 middle; any other button is false.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static int touchCount();
    // The touch at index 0 .. touchCount() - 1; any other index gives a default Touch.
    static Touch GetTouch(int index);

    // The text typed since the previous frame, UTF-8.
    static std::string inputString();

  private:
    friend class InputFeed;
    static void Enqueue(InputEvent event);
};
