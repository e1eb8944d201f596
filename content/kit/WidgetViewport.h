#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class Camera;
class RectTransform;

// Keeps a camera's viewport on a widget's rectangle, so a 3D view drawn by its own camera sits
// inside a panel at every window size. Runs after every frame's updates, before the draw.
class WidgetViewport : public Component {
  public:
    Handle<Camera> m_Camera;
    Handle<RectTransform> m_Widget;

    void LateUpdate() override;
    // The widget's screen rectangle over the screen, in viewport units (0..1).
    static void Follow(Camera& camera, const RectTransform& widget);
};
