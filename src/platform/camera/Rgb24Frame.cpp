/*
 * Checks all sizes before touching any pixel, then expands three-byte pixels to four while writing
 * the rows in reverse order.
 */
#include "platform/camera/Rgb24Frame.h"

bool CopyRgb24BottomFirst(std::span<const std::uint8_t> rgb, int width, int height,
                          std::size_t stride, std::span<Color32> out) {
    if (width < 1 || height < 1) {
        return false;
    }
    const auto w = static_cast<std::size_t>(width);
    const auto h = static_cast<std::size_t>(height);
    // The last row needs no padding: 2 x 2 pixels with a stride of 8 take 8 + 6 = 14 bytes.
    if (stride < w * 3 || rgb.size() < stride * (h - 1) + w * 3 || out.size() != w * h) {
        return false;
    }
    for (std::size_t row = 0; row < h; ++row) {
        const std::uint8_t* src = rgb.data() + row * stride;
        Color32* dst = out.data() + (h - 1 - row) * w;
        for (std::size_t x = 0; x < w; ++x, src += 3) {
            dst[x] = Color32(src[0], src[1], src[2], 255);
        }
    }
    return true;
}
