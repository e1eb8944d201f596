#pragma once

#include "platform/engine/Component.h"

// The ears of the scene, usually on the main camera. The master volume applies to every
// source, whether or not a listener exists (headless has no positional sound).
class AudioListener : public Component {
  public:
    // 0..1, 1 by default; values outside are clamped. A change is sent to the backend.
    static float volume();
    static void setVolume(float volume);
    // Back to 1 without telling the backend (engine reset).
    static void ResetVolume();
};
