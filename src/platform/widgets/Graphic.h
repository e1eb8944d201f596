#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/engine/Component.h"

class Canvas;
class RectTransform;

// Base of everything a canvas draws (texts, images). Holds the colour and whether the graphic
// takes pointer events (raycastTarget). A graphic draws while it is enabled, its object is
// active in the hierarchy and a canvas lies above it.
class Graphic : public Component {
  public:
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }

    // The object's RectTransform, added when missing; null before the graphic is attached.
    RectTransform* rectTransform() const;
    // The root canvas above (or on) this object, or null.
    Canvas* canvas() const;
    // Drawn this frame: enabled, active in the hierarchy, under an enabled, active canvas.
    bool visible() const;
    // Takes a pointer at this screen point: a raycast target, enabled, active, inside (or on
    // the edge of) its rectangle.
    virtual bool Raycast(Vector2 screenPoint) const;

    void Awake() override;

  private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
};
