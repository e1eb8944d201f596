#pragma once

// Four floats, as a raw sensor sample keeps them (x, y, z, w).
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr bool operator==(const Vector4& o) const = default;
};
