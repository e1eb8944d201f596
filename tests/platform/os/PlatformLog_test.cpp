/*
 * Checks that the log keeps a bounded tail of recent lines, oldest first, without their closing
 * newline.
 */
#include "platform/os/PlatformLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(PlatformLogTest, TailKeepsTheLastLinesInOrder) {
    PlatformLog::SetEcho(false);
    PlatformLog::ClearTail();
    PlatformLog::Write("first\n");
    PlatformLog::Write("");
    EXPECT_EQ(PlatformLog::Tail(), (std::vector<std::string>{"first", ""}));
    for (std::size_t i = 0; i < PlatformLog::kTailLines + 1; ++i) {
        PlatformLog::Write("line " + std::to_string(i));
    }
    const std::vector<std::string> tail = PlatformLog::Tail();
    ASSERT_EQ(tail.size(), PlatformLog::kTailLines);
    EXPECT_EQ(tail.front(), "line 1");
    EXPECT_EQ(tail.back(), "line " + std::to_string(PlatformLog::kTailLines));
    PlatformLog::ClearTail();
    EXPECT_TRUE(PlatformLog::Tail().empty());
    PlatformLog::SetEcho(true);
}

}  // namespace
