#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// An RGBA image of bytes in memory with its rows from the bottom (row 0 is the bottom one), the
// order Texture2D keeps its pixels in and OpenGL takes them.
struct GlImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, bottom row first

    GlImage() = default;
    // A clear image of the size; a size below 1 gives an empty image.
    GlImage(int w, int h)
        : width(w > 0 && h > 0 ? w : 0),
          height(w > 0 && h > 0 ? h : 0),
          rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0) {}

    bool empty() const { return width <= 0 || height <= 0; }
    // Byte offset of pixel (x, y), y from the bottom; the caller keeps x and y inside.
    std::size_t offset(int x, int y) const {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                static_cast<std::size_t>(x)) *
               4;
    }
};
