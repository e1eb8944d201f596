#pragma once

#include "platform/engine/Engine.h"

// The frame hook that hands the activity's answers to the game at the start of every frame,
// before any Start or Update, as queued platform events are. Registered once, by the first
// ActivityBridge; it lives until the process ends and only reads the document's handle.
class ActivityAnswerPump : public EngineSystem {
  public:
    static void Register();

    void BeginFrame() override;
};
