#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/core/Color32.h"

// Turns a camera picture of RGB24 rows, top row first with `stride` bytes from one row to the
// next (at least width x 3), into opaque RGBA pixels with the bottom row first, as Texture2D
// keeps them. False, and nothing written, when a size is below 1, the stride is short, the
// source is too small or `out` does not hold width x height pixels.
bool CopyRgb24BottomFirst(std::span<const std::uint8_t> rgb, int width, int height,
                          std::size_t stride, std::span<Color32> out);
