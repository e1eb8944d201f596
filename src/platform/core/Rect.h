#pragma once

#include "platform/core/Vector2.h"

// An axis-aligned rectangle in pixels (screen space, origin bottom left, y up, unless the user
// says otherwise): corner (x, y) and extent (width, height). A negative extent is allowed; the
// min/max accessors order the edges.
struct Rect {
    float x = 0.0f;       // corner, usually the left edge
    float y = 0.0f;       // corner, usually the bottom edge
    float width = 0.0f;   // extent along x
    float height = 0.0f;  // extent along y

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_)
        : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(const Vector2& position, const Vector2& size_)
        : x(position.x), y(position.y), width(size_.x), height(size_.y) {}
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr bool operator==(const Rect& o) const = default;

    constexpr float xMin() const { return width < 0.0f ? x + width : x; }
    constexpr float xMax() const { return width < 0.0f ? x : x + width; }
    constexpr float yMin() const { return height < 0.0f ? y + height : y; }
    constexpr float yMax() const { return height < 0.0f ? y : y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }

    // Inside or on an edge: xMin <= p.x <= xMax and yMin <= p.y <= yMax, so a touch on the
    // border of a button counts.
    constexpr bool Contains(const Vector2& p) const {
        return p.x >= xMin() && p.x <= xMax() && p.y >= yMin() && p.y <= yMax();
    }
    // The interiors share area; rectangles that only touch along an edge do not overlap.
    constexpr bool Overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
};
