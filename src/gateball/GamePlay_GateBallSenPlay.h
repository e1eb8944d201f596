#pragma once

#include <array>

#include "model/GolfShot.h"
#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;
class Image;
class Text;

namespace _GolfLib {
struct GolfUser;
}  // namespace _GolfLib

// The touch-screen swing of the scene "GamePlay_GateBallSenPlay", which stands in for the swing
// sensor while sensor play is off. A human player whose ball is READY touches the start circle,
// pulls the finger down the power gauge while the aim arrow sweeps from side to side, and lets
// go: the release publishes a flat shot in the shared shot record, with the gauge fill as the
// power and the aim at that moment as the side angle.
//
// Step 0 waits for the start touch, step 1 follows the finger on the gauge. The gesture starts
// over (step 0, empty gauge, any waiting release dropped) whenever the overlay closes or the
// turn passes to another player; an open popup only freezes it. The aim and its sweep direction
// carry over from one gesture to the next.
class GamePlay_GateBallSenPlay : public Component {
  public:
    static constexpr float kAimMax = 3.0f;        // degrees either side
    static constexpr float kAimRate = 9.0f;       // aim degrees per second at no power
    static constexpr float kAimRatePower = 4.0f;  // added per second at full power
    static constexpr float kArrowScale = 10.0f;   // arrow degrees per aim degree
    static constexpr float kSpeedScale = 11.0f;   // launch speed per unit of fill plus base
    static constexpr float kSpeedBase = 0.02f;    // fill added before scaling
    static constexpr float kHoleCrossAngle = _GolfLib::GolfShot::kHoleCross_AngleStart;
    static constexpr float kHoleCrossDist = _GolfLib::GolfShot::kHoleCross_DistStart;
    static constexpr float kHelpShowTime = 1.9f;   // s the help text shows of each cycle
    static constexpr float kHelpCycleTime = 2.0f;  // s of one blink cycle

    Handle<GameObject> m_Mesh;       // the whole overlay
    Handle<GameObject> m_TouchMesh;  // its touch layer
    // 0 the start circle; 1 and 2 the gauge objects of step 1, 2 being the gauge box.
    std::array<Handle<GameObject>, 3> m_Touch_StepMesh;
    bool m_Touch_MouDown = false;   // the primary pointer is held this frame
    bool m_Touch_MouClick = false;  // it went down this frame
    Vector3 m_Touch_MouPos = {};    // pointer pixels while held, zero while up
    int m_Touch_ReadyState = 0;     // 0 waiting for the start touch, 1 on the gauge
    // Screen boxes: (x, y, -1) of the bottom-left corner and (x, y, +1) of the top-right one.
    std::array<Vector3, 2> m_Touch_StartBoxPos = {};
    std::array<Vector3, 2> m_Touch_GaugeBoxPos = {};
    Handle<Image> m_Touch_GaugeBack;      // its fill (0..1) is the power
    Handle<GameObject> m_Touch_GaugeBar;  // follows the finger
    bool m_Touch_DirAngUse = false;       // the aim sweeps toward +kAimMax
    float m_Touch_DirAngNum = 0.0f;       // degrees, -kAimMax..+kAimMax
    Handle<GameObject> m_Touch_DirMesh;   // the aim arrow
    Handle<GameObject> m_HelpText;
    Handle<Text> m_HelpText_Msg;
    float m_HelpText_AniTimes = 0.0f;  // s of the help text's blink clock
    int m_Touch_PlaySlot = -1;         // slot whose turn the gesture on the gauge began in
    bool m_Touch_MouPrev = false;      // the pointer was held when last read

    // Creation: overlay hidden, the two boxes read from the step objects, help text cleared.
    void Start() override;
    void Update() override;

    void Touch_Init();
    void Touch_StartSetup();
    void Touch_GaugeSetup();
    void HelpText_Init();
    // Held, click and position of the primary pointer (mouse button 0 or the first touch).
    void Touch_MouseInput();
    void MeshNoDraw();
    void Touch_ReadyState0();
    void Touch_ReadyState1(_GolfLib::GolfUser& user);
    void Touch_ReadyState1_GaugeBar();
    void Touch_ReadyState1_GaugeBack();
    void Touch_ReadyState1_GaugeDir(const _GolfLib::GolfUser& user);
    void Touch_ReadyState1_GaugeShot(const _GolfLib::GolfUser& user);
    void Touch_ReadyState2() {}
    void Touch_ReadyState3() {}
    // Publishes the shot of fill f and aim a; false while the previous shot still waits.
    bool Touch_ShotPublish(const _GolfLib::GolfUser& user, float fill, float aim);
    void HelpText_Update();

  private:
    // Back to the start circle with an empty gauge.
    void Touch_Restart();
    float GaugeFill() const;
};
