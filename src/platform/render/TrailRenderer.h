#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector3.h"
#include "platform/render/Renderer.h"

// A strip behind a moving object. After every frame's updates (LateUpdate) the trail drops
// the points older than `time` seconds of game time and, while emitting, adds the object's
// world position when it is at least minVertexDistance from the newest point. The backend
// draws from the oldest point to the object's current position, width and colour blended
// from start (the head) to end (the tail).
class TrailRenderer : public Renderer {
  public:
    struct Point {
        Vector3 position = Vector3::zero();  // world space
        float time = 0.0f;                   // Time::time() when it was added, s
    };

    // Seconds a point lives; negative values are taken as 0.
    float time() const { return time_; }
    void setTime(float seconds) { time_ = seconds > 0.0f ? seconds : 0.0f; }
    float startWidth() const { return startWidth_; }
    void setStartWidth(float w) { startWidth_ = w > 0.0f ? w : 0.0f; }
    float endWidth() const { return endWidth_; }
    void setEndWidth(float w) { endWidth_ = w > 0.0f ? w : 0.0f; }
    Color startColor() const { return startColor_; }
    void setStartColor(const Color& c) { startColor_ = c; }
    Color endColor() const { return endColor_; }
    void setEndColor(const Color& c) { endColor_ = c; }
    float minVertexDistance() const { return minVertexDistance_; }
    void setMinVertexDistance(float metres) { minVertexDistance_ = metres > 0.0f ? metres : 0.0f; }
    // While off, no points are added (old ones still expire).
    bool emitting() const { return emitting_; }
    void setEmitting(bool on) { emitting_ = on; }

    // Oldest first.
    const std::vector<Point>& points() const { return points_; }
    int positionCount() const { return static_cast<int>(points_.size()); }
    // Point i, oldest first; zero for a bad index.
    Vector3 GetPosition(int index) const;
    void Clear() { points_.clear(); }

    void LateUpdate() override;

  private:
    std::vector<Point> points_;
    float time_ = 5.0f;
    float startWidth_ = 1.0f;
    float endWidth_ = 1.0f;
    Color startColor_ = Color::white();
    Color endColor_ = Color::white();
    float minVertexDistance_ = 0.1f;
    bool emitting_ = true;
};
