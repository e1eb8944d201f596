#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class Camera;

// Placed in a hole scene: on its first frame the main play camera takes the scene's intro
// camera's place, turn and sky, then this object removes itself.
class IntroCamera : public Component {
  public:
    Handle<Camera> m_IntroCamera;  // set by the scene

    void Start() override;

    // Main camera (GolfObjectMgr::m_CamMain) to the intro camera's position and rotation, and
    // its sky to the intro camera's sky when both carry one. Nothing when either camera is
    // missing.
    void CamSetup();
};
