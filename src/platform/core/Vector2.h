/*
 * Small value type for 2D arithmetic. The compound operators are built on the binary ones, and
 * lengths, distances and unit vectors all rest on sqrMagnitude.
 */
#pragma once

#include <cmath>

// A 2D vector of floats: screen points in pixels, ground coordinates, texture coordinates.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }

    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // No test for zero: dividing by it gives infinities or NaN, which is why normalized() checks
    // the length first.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(const Vector2& o) { return *this = *this + o; }
    constexpr Vector2& operator-=(const Vector2& o) { return *this = *this - o; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    // Exact comparison of each component, without tolerance; a NaN component makes a vector
    // unequal even to itself.
    constexpr bool operator==(const Vector2& o) const = default;

    // Avoids the square root, enough for comparing lengths against a squared limit.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // The unit vector, or zero for a vector too short to have a direction.
    Vector2 normalized() const {
        const float m = magnitude();
        return m > 1e-5f ? *this / m : zero();
    }

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }
    // t is not clamped: from 2 to 4 with t = 1.5 gives 5.
    static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
};

constexpr Vector2 operator*(float s, const Vector2& v) {
    return v * s;
}
