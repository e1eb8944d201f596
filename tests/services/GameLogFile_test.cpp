#include "services/GameLogFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/os/PlatformLog.h"
#include "support/Harness.h"
#include "support/TestFolder.h"

namespace {

using _GameLib::GameLogFile;

// The file name carries the local time to the second, every field at its width.
TEST(GameLogFile, FileNamesCarryTheLocalTime) {
    EXPECT_EQ(
        GameLogFile::FileName("/x/ShotData", "MissShot", LocalDateTime::Of(2024, 3, 15, 14, 7, 9)),
        "/x/ShotData/MissShot_2024_0315_1407_09.csv");
    EXPECT_EQ(GameLogFile::FileName("d", "ButFileLog", LocalDateTime::Of(987, 12, 1, 0, 0, 59)),
              "d/ButFileLog_0987_1201_0000_59.csv");
}

// Lines are written whole at the close, each ended by a line feed, the folder made when
// missing; a folder that cannot be made leaves no file and one log line.
TEST(GameLogFile, CloseWritesTheLinesWholeOrNothing) {
    Harness h;
    TestFolder top{"tovarix_game_log"};
    GameLogFile file((top / "ShotData/a.csv").string());
    file.WriteLine("[ VERSION ]");
    file.WriteLine("\n\n");
    EXPECT_FALSE(std::filesystem::exists(top / "ShotData"));
    ASSERT_TRUE(file.Close());
    std::ifstream in(top / "ShotData/a.csv", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "[ VERSION ]\n\n\n\n");

    std::ofstream(top / "Plain") << "x";
    GameLogFile blocked((top / "Plain/b.csv").string());
    blocked.WriteLine("row");
    PlatformLog::ClearTail();
    EXPECT_FALSE(blocked.Close());
    ASSERT_EQ(PlatformLog::Tail().size(), 1u);
    EXPECT_NE(PlatformLog::Tail()[0].find("Plain/b.csv"), std::string::npos);
}

}  // namespace
