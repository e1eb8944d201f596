#pragma once

#include <cstdint>

// One vertex as the scene shaders take it: position, normal, texture coordinate and an RGBA
// colour of bytes. Model space as the engine keeps it (left-handed); the mirror to OpenGL's
// right-handed space is in the matrices (see GlSceneRenderer).
struct GlVertex {
    float px = 0.0f, py = 0.0f, pz = 0.0f;
    float nx = 0.0f, ny = 0.0f, nz = 0.0f;
    float u = 0.0f, v = 0.0f;
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    // Describes this layout to the bound vertex array (attributes 0 to 3).
    static void DescribeAttributes();
};
