// The golf ball's shot log of developer builds: the file's name and folder, the ring slots
// around the hit, the unwrapped angles, the number formats and the text encoding.

#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "GolfBallRig.h"
#include "model/GolfCompile.h"
#include "model/GolfQuatData.h"
#include "model/GolfSenData.h"
#include "platform/os/AppPaths.h"
#include "platform/os/LocalClock.h"
#include "support/TestFolder.h"

namespace golf_test {
namespace {

// The cases run the ball component's log methods on the rig, with the data folder moved to a
// temporary one and the build version set to one that logs. The first two look at the path and the
// text held by the writer; the last one lets a stop write a real file and reads it back.
class GolfShotLogTest : public GolfBallRig {
  protected:
    void SetUp() override {
        // The rig is set up first, so the folder and build version set below are the ones the
        // cases see.
        GolfBallRig::SetUp();
        AppPaths::SetDataFolder(m_Data.path().string());
        GolfDocment::gCompile.m_Compile_Version = _COMPILE_VERSION::KEYBOARD;
    }

    static LocalDateTime At(int year, int month, int day, int hour, int minute, int second) {
        return LocalDateTime::Of(year, month, day, hour, minute, second);
    }

    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    // Marks every ring slot as written, the slot's own index as its shot number.
    static void FillRing() {
        GolfSenData& m = GolfDocment::m_SenData;
        // The lock ends on return. The sampling case locks the same mutex again after this call,
        // which std::mutex doesn't allow while it is still held.
        const std::lock_guard<std::mutex> lock(m.m_Lock);
        for (int slot = 0; slot < GolfSenData::kMoveDataCount; ++slot) {
            GolfQuatData* q = m.Move_GetData(slot);
            q->m_ShotState = 1;
            q->m_ShotNum = slot;
        }
    }

    TestFolder m_Data{"tovarix_shotlog"};
};

TEST_F(GolfShotLogTest, TheFileIsNamedByTheSecondUnderShotData) {
    // The parts are padded with zeros: year, then month and day, hour and minute, and the second,
    // so 5 March 2024 at 07:08:09 gives 2024_0305_0708_09.
    const auto writer = m_Golf->BallStopEvent_LogFileName(0, At(2024, 3, 5, 7, 8, 9));
    EXPECT_EQ(writer.Path(), (m_Data / "ShotData" / "ShotData_2024_0305_0708_09.csv").string());
}

TEST_F(GolfShotLogTest, TheSamplesCoverTheRingAroundTheHitAndUnwrapTheYaw) {
    FillRing();
    GolfSenData& m = GolfDocment::m_SenData;
    // With the hit at 500, the first sample lies at 500 - 1000 = -500, which wraps to slot 9500 of
    // the ring.
    m.m_HitNum = 500;
    {
        // The block limits the lock to these two writes, so it is not held while the log is built
        // below.
        const std::lock_guard<std::mutex> lock(m.m_Lock);
        // The yaw goes from 179 to -179 across the half turn. That is a step of +2 degrees, so the
        // unwrapped second value must be 181.
        m.Move_GetData(GolfSenData::Move_GetRangeSlot(500 - 1000))->m_Next_PitchYawRoll = {
            0.0f, 179.0f, 0.0f};
        m.Move_GetData(GolfSenData::Move_GetRangeSlot(500 - 999))->m_Next_PitchYawRoll = {
            0.0f, -179.0f, 0.0f};
    }
    _GameLib::GameLogFile writer("");
    m_Golf->BallStopEvent_LogFileData(writer);
    std::vector<std::string> samples;
    for (const std::string& line : Lines(writer.Text())) {
        // Searching backwards from position 0 can match only at the line's start, so this is a
        // prefix test.
        if (line.rfind("Num , ", 0) == 0) {
            samples.push_back(line);
        }
    }
    // The offsets run from -1000 to 199, both included, which makes 1000 + 200 samples.
    ASSERT_EQ(samples.size(), 1200u);
    EXPECT_EQ(samples.front().rfind("Num , -1000 , Slot, 9500 , ", 0), 0u) << samples.front();
    // Sample i has the offset i - 1000. Index 500 is offset -500, and 500 - 500 is slot 0, the
    // first one after the wrap.
    EXPECT_EQ(samples[500].rfind("Num , -0500 , Slot, 0000 , ", 0), 0u) << samples[500];
    // The minus sign is not counted in the four digits.
    EXPECT_EQ(samples[995].rfind("Num , -0005 , ", 0), 0u) << samples[995];
    EXPECT_EQ(samples.back().rfind("Num , 0199 , Slot, 0699 , ", 0), 0u) << samples.back();
    // Triples are written third, first, second: the yaw is the third value of each group.
    EXPECT_NE(samples[1].find("Ang , 000.000 , 000.000 , 181.000 , "), std::string::npos);
    // The Ang[0] column keeps the raw yaw, while Ang above holds the unwrapped one.
    EXPECT_NE(samples[1].find("Ang[0], 000.000 , 000.000 , -179.000 , "), std::string::npos);
    // This table's heading has no space after the comma, so the sample filter above doesn't pick
    // it up.
    EXPECT_NE(writer.Text().find("\nNum ,Parent ,\n"), std::string::npos);
}

TEST_F(GolfShotLogTest, AStopInADeveloperBuildWritesTheWholeFileAndTheFormalBuildNone) {
    Course(_GAME_MODE::GAME_LONG);
    Ball().m_Carry_Dist = 12.5f;
    Ball().SetClub(Club(_GOLF_CLUB::IRON7));
    m_Golf->BallStopEvent_LogFile(User());
    std::vector<std::filesystem::path> files;
    // The iterator throws if the folder does not exist, so a stop that writes nothing fails the
    // case here.
    for (const auto& e : std::filesystem::directory_iterator(m_Data / "ShotData")) {
        files.push_back(e.path());
    }
    ASSERT_EQ(files.size(), 1u);
    // Binary mode hands over the bytes as they are; a text-mode read could drop carriage returns
    // on Windows and hide what the check below looks for.
    std::ifstream in(files[0], std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.rfind("[ VERSION ]\nS/W , ", 0), 0u);  // no byte-order mark
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_NE(text.find("\nCarry , 012.50\n"), std::string::npos);
    EXPECT_NE(text.find("\nClub , IRON7\n"), std::string::npos);
    const std::vector<std::string> lines = Lines(text);
    EXPECT_EQ(lines[41 + 2 * 5], "[ HIT INFO ]");  // 41 header lines, 5 separators of two

    // The folder is removed so that the last check sees only what the second stop does.
    std::filesystem::remove_all(m_Data / "ShotData");
    GolfDocment::gCompile.m_Compile_Version = _COMPILE_VERSION::FORMAL;
    m_Golf->BallStopEvent_LogFile(User());
    EXPECT_FALSE(std::filesystem::exists(m_Data / "ShotData"));
}

}  // namespace
}  // namespace golf_test
