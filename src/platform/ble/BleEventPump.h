#pragma once

#include "platform/engine/Engine.h"

// The frame hook that polls the installed BLE central, so its callbacks reach the game on the
// main thread at the start of every frame, before any Start or Update. Registered once, by
// BleCentral::Install.
class BleEventPump : public EngineSystem {
  public:
    static void Register();

    void BeginFrame() override;
};
