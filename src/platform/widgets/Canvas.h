#pragma once

#include <vector>

#include "platform/core/Vector2.h"
#include "platform/engine/Component.h"

class Graphic;

// The root of a retained UI: widgets are objects below the object carrying the Canvas. The
// layout is made on a reference canvas (1280 x 720 by default) scaled to the screen by
//   scaleFactor = min(screen width / reference width, screen height / reference height),
// so the whole reference canvas always fits on the screen; on a screen of another shape the
// canvas gains width or height (in reference units) along the longer side. The canvas's own
// RectTransform is driven to cover the screen; its Transform is kept at the screen centre in
// pixels with scale scaleFactor, so Transform positions of widgets read as screen pixels.
//
// Canvases draw in order of sortingOrder (higher on top); canvases of the same order draw in
// creation order (later on top). A Canvas below another Canvas adds no canvas of its own: its
// widgets belong to the outer one. Canvas's Awake registers the event system and the
// immediate-mode GUI with the engine.
class Canvas : public Component {
  public:
    static constexpr Vector2 kReferenceResolution{1280.0f, 720.0f};

    Canvas();

    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    Vector2 referenceResolution() const { return referenceResolution_; }
    // A size below 1 on either axis is ignored (false).
    bool setReferenceResolution(Vector2 size);

    // Screen pixels per canvas unit for the current screen size.
    float scaleFactor() const;
    // The canvas size in canvas units (the screen size over scaleFactor).
    Vector2 size() const;
    // True when no parent object carries a Canvas.
    bool isRootCanvas() const;

    // The scale factor for a screen and reference size (reference sizes below 1 count as the
    // default reference, screens below 1 pixel as 1 pixel).
    static float ScaleFactorFor(Vector2 screen, Vector2 reference);

    // Root canvases that are enabled and on active objects, bottom first.
    static std::vector<Canvas*> AllInDrawOrder();
    // The enabled graphics on active objects of this canvas, in draw order (bottom first):
    // depth-first through the hierarchy, a parent before its children, earlier siblings first.
    std::vector<Graphic*> GraphicsInDrawOrder() const;

    void Awake() override;

  private:
    int sortingOrder_ = 0;
    Vector2 referenceResolution_ = kReferenceResolution;
};
