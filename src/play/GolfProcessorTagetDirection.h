#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class Camera;
class GameObject;

// The flat arrow 2 m in front of a READY ball, pointing where the camera looks, while no swing
// is armed (not in gateball practice).
class GolfProcessorTagetDirection : public Component {
  public:
    static constexpr float kAhead = 2.0f;  // m in front of the ball

    Handle<Camera> m_Cam;
    Handle<GameObject> m_Mesh;

    void Start() override;
    void Update() override;
    void ViewPlayYes();
    void ViewPlayNo();
};
