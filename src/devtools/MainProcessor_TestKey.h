#pragma once

#include <array>

#include "platform/engine/Component.h"

// The keyboard shot simulator on the persistent root "MainProcessor". In every edition but
// FORMAL, in the play view with a play user: while the play ball waits at address (READY) held
// keys set the keyboard shot's values (GolfDocment's m_ShotKey_ members) and Enter or Space
// fires it through the shot record, as the other shot producers do; while the ball moves the
// arrow keys push it along the camera's view and Space kicks it upwards. In FORMAL it does
// nothing.
class MainProcessor_TestKey : public Component {
  public:
    static constexpr float kSpeedMax = 150.0f;       // m/s, club speed
    static constexpr float kAngleFrontMax = 60.0f;   // degrees
    static constexpr float kAngleSideMax = 20.0f;    // degrees either way
    static constexpr float kSpinMax = 10000.0f;      // either way
    static constexpr float kPushForward = 0.2f;      // m/s a frame with Up held
    static constexpr float kPushBack = -0.1f;        // m/s a frame with Down held
    static constexpr float kPushSide = 0.1f;         // m/s a frame to the left with Left held
    static constexpr float kJump = 4.0f;             // m/s upwards for Space
    static constexpr float kBallSpeedRatio = 1.15f;  // ball speed per club speed before the ladder

    // The ball-speed ladder: from each club speed bound (m/s) on, up to the next one, the
    // factor of that step; below the first bound 0.80. Bounds are float values, so k = 2.6
    // falls on its own step.
    struct LadderStep {
        float from;
        float factor;
    };
    static constexpr std::array<LadderStep, 20> kLadder = {{
        {2.0f, 0.81f}, {2.2f, 0.82f}, {2.4f, 0.83f}, {2.6f, 0.84f}, {2.8f, 0.85f},
        {3.0f, 0.86f}, {3.2f, 0.87f}, {3.4f, 0.88f}, {3.6f, 0.89f}, {3.8f, 0.90f},
        {4.0f, 0.91f}, {4.2f, 0.92f}, {4.4f, 0.93f}, {4.6f, 0.94f}, {4.8f, 0.95f},
        {5.0f, 0.96f}, {5.2f, 0.97f}, {5.4f, 0.98f}, {5.6f, 0.99f}, {5.8f, 1.0f},
    }};
    static constexpr float kLadderBase = 0.80f;

    void Update() override;

    // The shot keys, then the fire keys (Enter, Space).
    void BallCtrlShot();
    // Fills the shot record from the keyboard values and raises it; a shot still waiting (or a
    // record another producer is writing) drops this one whole.
    void BallEventShot();
    // Pushes the moving ball along the camera's view.
    void BallCtrlMove();

    // The ball speed of a club speed k: k x ladder factor x 1.15.
    static float BallSpeed(float k);
};
