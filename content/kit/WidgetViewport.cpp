/*
 * Each frame, fits a camera's viewport to the screen area of a widget. It runs in LateUpdate, so
 * moves made in that frame's Update calls are already counted.
 */
#include "kit/WidgetViewport.h"

#include <algorithm>

#include "platform/core/Rect.h"
#include "platform/os/Screen.h"
#include "platform/render/Camera.h"
#include "platform/widgets/RectTransform.h"

void WidgetViewport::LateUpdate() {
    Camera* camera = m_Camera.get();
    const RectTransform* widget = m_Widget.get();
    if (camera != nullptr && widget != nullptr) {
        Follow(*camera, *widget);
    }
}

void WidgetViewport::Follow(Camera& camera, const RectTransform& widget) {
    const auto corners = widget.GetWorldCorners();
    // At least 1, so the divisions below never meet a zero screen size.
    const float w = static_cast<float>(std::max(Screen::Width(), 1));
    const float h = static_cast<float>(std::max(Screen::Height(), 1));
    float x0 = corners[0].x;
    float y0 = corners[0].y;
    float x1 = x0;
    float y1 = y0;
    for (const auto& c : corners) {
        x0 = std::min(x0, c.x);
        y0 = std::min(y0, c.y);
        x1 = std::max(x1, c.x);
        y1 = std::max(y1, c.y);
    }
    // On a 1280 x 720 screen, corners from (320, 180) to (960, 540) give {0.25, 0.25, 0.5, 0.5}.
    camera.setRect(Rect{x0 / w, y0 / h, (x1 - x0) / w, (y1 - y0) / h});
}
