#pragma once

#include <array>
#include <optional>

#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"

class GameObject;

// The rectangle of a widget, laid out in its parent's rectangle (the RectTransform of the
// nearest parent object that has one; for the top widget, the full screen in canvas units).
// Objects between two widgets should carry a RectTransform too: a plain Transform between them
// is passed over as if it were the identity.
// All lengths are canvas units (reference pixels); screen values are pixels, origin bottom
// left, y up.
//
// The anchors are fractions of the parent rectangle (0 left or bottom, 1 right or top). The
// rectangle's size is the anchors' span of the parent plus sizeDelta; its pivot (a fraction of
// its own size) sits at anchoredPosition from the anchor reference point, the point of the
// anchor span at the pivot fraction. Rotation and scale come from the object's Transform: the
// rectangle is scaled by localScale (x, y) and turned with localRotation about its pivot
// (rotation about the screen normal, degrees, counter-clockwise on the screen).
//
// The object's Transform localPosition is kept equal to the pivot's place in the parent's
// space (pixels for a top widget), so reading Transform positions gives screen pixels. A
// localPosition set from outside is taken up as the new anchoredPosition at the next read.
class RectTransform : public Component {
  public:
    enum class Axis { Horizontal, Vertical };

    // The RectTransform of `go`, added when it has none; null for a null object.
    static RectTransform* Of(GameObject* go);

    Vector2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(Vector2 v);
    Vector2 pivot() const { return pivot_; }
    void setPivot(Vector2 v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vector2 v);
    Vector2 anchoredPosition() const;
    void setAnchoredPosition(Vector2 v);
    // Lower-left and upper-right corners relative to the lower-left and upper-right anchors.
    Vector2 offsetMin() const;
    void setOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void setOffsetMax(Vector2 v);
    // Degrees about the screen normal, 0 .. 360, from the Transform's localRotation.
    float rotation() const;
    void setRotation(float degrees);
    // Sets the size along one axis, keeping the anchors (sizeDelta absorbs the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in its own space: origin at the pivot, so x = -pivot.x * width.
    Rect rect() const;
    // Screen corners in pixels (z 0): bottom left, top left, top right, bottom right of the
    // rectangle (turned with it when rotated).
    std::array<Vector3, 4> GetWorldCorners() const;
    // Inside or on an edge of the screen quad of the rectangle.
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    // The point in the rectangle's own space (as rect()) under a screen point; none when the
    // rectangle is squashed to nothing on the screen.
    std::optional<Vector2> ScreenPointToLocalPoint(Vector2 screenPoint) const;
    // The parent's RectTransform (see above), or null.
    RectTransform* parentRectTransform() const;

  private:
    // Own space to screen: screen = linear * p + offset.
    struct Mapping {
        float m00 = 1.0f, m01 = 0.0f, m10 = 0.0f, m11 = 1.0f;
        Vector2 offset{};
        Vector2 Apply(Vector2 p) const {
            return {m00 * p.x + m01 * p.y + offset.x, m10 * p.x + m11 * p.y + offset.y};
        }
    };
    struct Layout {
        Mapping toScreen;
        Rect rect{};
    };
    // Lays this rectangle and its parents out (updating their Transforms) and returns it.
    Layout layout() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    // Layout state kept in step with the Transform from const reads.
    mutable Vector2 anchoredPosition_{};
    mutable Vector2 writtenPosition_{};  // the Transform localPosition (x, y) last written
};
