#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Color32.h"

// One camera picture as the game reads it: RGBA pixels, row by row from the bottom (as
// Texture2D keeps them), and the camera's own count of the frames it sent since it started
// (dropped ones included), so a reader sees which frames it missed.
struct CameraFrame {
    int width = 0;   // pixels
    int height = 0;  // pixels
    std::vector<Color32> pixels;
    std::uint64_t number = 0;
};
