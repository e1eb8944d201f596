#pragma once

#include "platform/engine/Component.h"

// The frame clock of the persistent root "MainProcessor": the only writer of the shared frame
// step GolfPlay::m_TimeMove, the real time since the previous frame (not slowed by the engine's
// time scale) capped at kTimeMoveMax, by which the game's turn, sensor and popup timers count.
// Its Update must run before every reader's, so it is the first of the root's components after
// the shell's own. It also turns the back key (Escape), pressed twice, into the exit dialog
// "PopExitGame" in the main menu and while a player stands ready in play.
class GolfProcessorMain : public Component {
  public:
    static constexpr float kTimeMoveMax = 0.3f;  // s; a longer frame advances timers this much

    float m_TimePrev = 0.0f;  // s, real time of the previous frame
    float m_TimeNext = 0.0f;  // s, real time of this frame
    float m_TimeMove = 0.0f;  // s, the clamped frame step

    void Awake() override;
    void Update() override;

  private:
    // A back press in a frame where it may count; the second one opens the exit dialog.
    void CountBackPress();
    // In play the back key counts only while no popup is up and the ball and sensor are idle.
    static bool PlayBackKeyAllowed();
};
