#pragma once

#include "platform/engine/Engine.h"

// The audio layer's share of the engine: on an engine reset (after the engine has destroyed
// every object, so their sources have stopped) it puts a fresh recording backend in and the
// master volume back to 1. Registered with the engine the first time the backend is used.
class AudioSystem : public EngineSystem {
  public:
    static void EnsureRegistered();

    void OnEngineReset() override;
};
