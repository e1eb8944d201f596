#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;

// The tee under the ball when the player tees off; hidden under any open dialog.
class GolfProcessorTeeStick : public Component {
  public:
    static constexpr float TEE_HEIGHTEX = 0.217f;  // m from the ball's centre down to the tee

    Handle<GameObject> m_Ball;
    Handle<GameObject> m_Tee;

    void Update() override;
    void ViewStart();
    void ViewSelect() { ViewStart(); }
    void ViewSetup() { ViewStart(); }
    void ViewPlay();
    void ViewPlay_LoadingYes();
    void ViewPlay_LoadingNo();
};
