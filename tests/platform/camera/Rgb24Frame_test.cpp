/*
 * Checks the copy of 24-bit RGB rows into Color32 pixels: the row order is reversed, padding
 * between rows is skipped and alpha becomes 255. Sizes that do not fit make the copy return false
 * and leave the output as it was.
 */
#include "platform/camera/Rgb24Frame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Pixel (x, row) of a top-first source, coded so every channel says where it came from.
std::uint8_t Channel(int x, int row, int c) {
    return static_cast<std::uint8_t>(100 * c + 10 * row + x);
}

TEST(Rgb24FrameTest, RowsAreTurnedBottomFirstAndMadeOpaque) {
    constexpr int kWidth = 2;
    constexpr int kHeight = 3;
    constexpr std::size_t kStride = 8;  // two bytes of padding after each row
    // The last row has no padding, so the source is 8 * 2 + 6 = 22 bytes. The fill 0xEE is 238,
    // above the largest coded channel value 221, so a padding byte taken for colour fails the
    // comparison.
    std::vector<std::uint8_t> rgb(kStride * (kHeight - 1) + kWidth * 3, 0xEE);
    for (int row = 0; row < kHeight; ++row) {
        for (int x = 0; x < kWidth; ++x) {
            for (int c = 0; c < 3; ++c) {
                rgb[row * kStride + x * 3 + c] = Channel(x, row, c);
            }
        }
    }
    std::vector<Color32> out(kWidth * kHeight);
    ASSERT_TRUE(CopyRgb24BottomFirst(rgb, kWidth, kHeight, kStride, out));
    for (int y = 0; y < kHeight; ++y) {
        const int row = kHeight - 1 - y;  // bottom-first line y is the source's row from the top
        for (int x = 0; x < kWidth; ++x) {
            EXPECT_EQ(out[y * kWidth + x],
                      Color32(Channel(x, row, 0), Channel(x, row, 1), Channel(x, row, 2), 255))
                << x << "," << y;
        }
    }
}

TEST(Rgb24FrameTest, SizesThatDoNotFitWriteNothing) {
    struct Case {
        const char* what;
        int width, height;
        std::size_t stride, sourceBytes, outPixels;
    };
    // A 2 x 2 picture with stride 6 needs 6 + 6 = 12 source bytes and 4 output pixels; the last
    // four cases each break one of these. With a zero side the empty output matches the area, so
    // the side itself has to be refused.
    const Case cases[] = {
        {"no width", 0, 2, 6, 12, 0},         {"no height", 2, 0, 6, 12, 0},
        {"short stride", 2, 2, 5, 12, 4},     {"source one byte short", 2, 2, 6, 11, 4},
        {"output too small", 2, 2, 6, 12, 3}, {"output too large", 2, 2, 6, 12, 5},
    };
    for (const Case& c : cases) {
        const std::vector<std::uint8_t> rgb(c.sourceBytes, 7);
        std::vector<Color32> out(c.outPixels, Color32(1, 2, 3, 4));
        EXPECT_FALSE(CopyRgb24BottomFirst(rgb, c.width, c.height, c.stride, out)) << c.what;
        for (const Color32& p : out) {
            EXPECT_EQ(p, Color32(1, 2, 3, 4)) << c.what;
        }
    }
    const std::vector<std::uint8_t> exact(12, 7);
    std::vector<Color32> out(4);
    EXPECT_TRUE(CopyRgb24BottomFirst(exact, 2, 2, 6, out));
}

}  // namespace
