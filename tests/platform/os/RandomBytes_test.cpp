#include "platform/os/RandomBytes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

TEST(RandomBytesTest, FillsAndDiffers) {
    std::array<std::uint8_t, 256> a{};
    std::array<std::uint8_t, 256> b{};
    RandomBytes::Fill(a);
    RandomBytes::Fill(b);
    EXPECT_NE(a, b);
    // 256 random bytes are all zero with no real chance; a generator that wrote nothing is.
    EXPECT_NE(a, (std::array<std::uint8_t, 256>{}));
}

}  // namespace
