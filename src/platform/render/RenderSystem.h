#pragma once

#include "platform/engine/Engine.h"

// The render layer's share of the engine: on an engine reset it puts RenderSettings,
// QualitySettings and ScreenCapture back to their defaults. Registered with the engine the
// first time any of them is changed, so tests that call Engine::Reset() in their set-up start
// from the defaults.
class RenderSystem : public EngineSystem {
  public:
    static void EnsureRegistered();

    void OnEngineReset() override;
};
