#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector3.h"
#include "platform/render/Renderer.h"

// A strip through a list of points, its width and colour blended from start to end. Points
// are in world space, or in the object's local space when useWorldSpace is off. A new line has
// two points, (0, 0, 0) and (0, 0, 1).
class LineRenderer : public Renderer {
  public:
    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Grows with zero points or drops the last ones; a negative count is ignored.
    void setPositionCount(int count);
    // Point i; an index outside 0..positionCount-1 is ignored / reads as zero.
    void SetPosition(int index, const Vector3& p);
    Vector3 GetPosition(int index) const;
    // Replaces every point (the count follows the list).
    void SetPositions(std::vector<Vector3> points) { positions_ = std::move(points); }
    const std::vector<Vector3>& positions() const { return positions_; }
    // The points in world space, whichever space they are kept in.
    std::vector<Vector3> WorldPositions() const;

    // Widths in metres; negative values are taken as 0.
    float startWidth() const { return startWidth_; }
    void setStartWidth(float w) { startWidth_ = w > 0.0f ? w : 0.0f; }
    float endWidth() const { return endWidth_; }
    void setEndWidth(float w) { endWidth_ = w > 0.0f ? w : 0.0f; }
    Color startColor() const { return startColor_; }
    void setStartColor(const Color& c) { startColor_ = c; }
    Color endColor() const { return endColor_; }
    void setEndColor(const Color& c) { endColor_ = c; }
    bool useWorldSpace() const { return useWorldSpace_; }
    void setUseWorldSpace(bool on) { useWorldSpace_ = on; }
    // Joins the last point back to the first.
    bool loop() const { return loop_; }
    void setLoop(bool on) { loop_ = on; }

  private:
    std::vector<Vector3> positions_{Vector3::zero(), Vector3::forward()};
    float startWidth_ = 1.0f;
    float endWidth_ = 1.0f;
    Color startColor_ = Color::white();
    Color endColor_ = Color::white();
    bool useWorldSpace_ = true;
    bool loop_ = false;
};
