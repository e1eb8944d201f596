#include <gtest/gtest.h>

#include <string>

#include "holes/GolfHoleScenes.h"
#include "holes/HoleLayout.h"
#include "platform/os/PlatformLog.h"
#include "support/Harness.h"

namespace {

// Every hole of the course lays out: none is reported by the generator.
TEST(GolfHoleLayoutTest, EveryPellorenHoleLaysOut) {
    Harness h;
    PlatformLog::ClearTail();
    for (int n = 1; n <= 18; ++n) {
        EXPECT_NE(GolfHoleLayout(GolfHoleSceneName(kPellorenCourse, n)), nullptr) << n;
    }
    for (const std::string& line : PlatformLog::Tail()) {
        EXPECT_EQ(line.find("hole generator"), std::string::npos) << line;
    }
}

}  // namespace
