/*
 * Checks how camera frames pass from a producer to a taker: a newer frame replaces one still
 * waiting, a frame is delivered at most once, and replaced frames are counted. All calls run on
 * one thread, so order and buffer reuse are covered here, not concurrent access.
 */
#include "platform/camera/CameraFrameExchange.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

CameraFrame FrameNumbered(std::uint64_t number) {
    CameraFrame f;
    f.width = 2;
    f.height = 2;
    f.pixels.assign(4, Color32(static_cast<std::uint8_t>(number), 0, 0, 255));
    f.number = number;
    return f;
}

TEST(CameraFrameExchangeTest, TheTakerGetsOnlyTheNewestFrameAndEachOnce) {
    CameraFrameExchange exchange;
    CameraFrame taken;
    EXPECT_FALSE(exchange.TakeNewest(taken));

    // Frames 1 and 2 are replaced before anyone takes them, so only 3 comes out and the drop count
    // is 2. Frame 4 below is taken before a successor arrives and leaves the count at 2.
    for (std::uint64_t n = 1; n <= 3; ++n) {
        CameraFrame f = FrameNumbered(n);
        exchange.Publish(f);
    }
    ASSERT_TRUE(exchange.TakeNewest(taken));
    EXPECT_EQ(taken.number, 3u);
    EXPECT_EQ(taken.pixels[3], Color32(3, 0, 0, 255));
    EXPECT_FALSE(exchange.TakeNewest(taken));
    EXPECT_EQ(exchange.dropped(), 2u);

    CameraFrame f = FrameNumbered(4);
    exchange.Publish(f);
    ASSERT_TRUE(exchange.TakeNewest(taken));
    EXPECT_EQ(taken.number, 4u);
    EXPECT_EQ(exchange.dropped(), 2u);
}

TEST(CameraFrameExchangeTest, DiscardForgetsTheWaitingFrameWithoutCountingADrop) {
    CameraFrameExchange exchange;
    CameraFrame f = FrameNumbered(1);
    exchange.Publish(f);
    exchange.Discard();
    CameraFrame taken;
    EXPECT_FALSE(exchange.TakeNewest(taken));
    EXPECT_EQ(exchange.dropped(), 0u);
}

TEST(CameraFrameExchangeTest, BuffersComeBackToTheProducerForReuse) {
    // A steady stream allocates nothing: once three frames went round, what the producer gets
    // back from every hand-over is an earlier frame's buffer, not an empty one.
    CameraFrameExchange exchange;
    CameraFrame producer;
    CameraFrame taker;
    for (std::uint64_t n = 0; n < 8; ++n) {
        producer.pixels.resize(4);
        producer.number = n;
        exchange.Publish(producer);
        ASSERT_TRUE(exchange.TakeNewest(taker));
        EXPECT_EQ(taker.number, n);
        // Looked at after Publish, when producer already holds the buffer given in exchange.
        // Rounds 0 to 2 may still hand back an empty one.
        if (n >= 3) {
            EXPECT_GE(producer.pixels.capacity(), 4u) << "hand-over " << n;
        }
    }
}

}  // namespace
