#pragma once

#include "platform/engine/Component.h"

// The frame clock of the persistent root "MainProcessor": the only writer of the shared frame
// step GolfPlay::m_TimeMove, the real time since the previous frame (not slowed by the engine's
// time scale) capped at kTimeMoveMax, by which the game's turn, sensor and popup timers count.
// Its Update must run before every reader's, so it is the first of the root's components after
// the shell's own.
class GolfProcessorMain : public Component {
  public:
    static constexpr float kTimeMoveMax = 0.3f;  // s; a longer frame advances timers this much

    float m_TimePrev = 0.0f;  // s, real time of the previous frame
    float m_TimeNext = 0.0f;  // s, real time of this frame
    float m_TimeMove = 0.0f;  // s, the clamped frame step

    void Awake() override;
    void Update() override;
};
