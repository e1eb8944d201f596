/*
 * Checks the miss-shot CSV that Miss01 writes: its exact text, and the conditions under which it
 * is written at all. SetUp fills the user, shot and sensor records with mostly distinct values, so
 * that swapped fields show in the header, and plants a few ring samples where the rows will read
 * them. One test calls LogFile directly and compares the lines; the other instantiates the banner
 * template and lets its start do the writing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "ContentRegistry.h"
#include "hud/Miss01.h"
#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/os/AppPaths.h"
#include "platform/os/LocalClock.h"
#include "platform/os/PlatformInfo.h"
#include "support/Harness.h"
#include "support/TestFolder.h"

namespace {

using _GolfLib::GolfDocment;

// The miss-shot log of a ring fixture, in the developer edition on the device at 2024-03-15
// 14:07:09, under a storage root of its own, with the hit index at 100.
class MissLogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GolfDocment::gCompile.m_Compile_Version = _GolfLib::_COMPILE_VERSION::KEYBOARD;
        AppPaths::SetStorageRoot(m_Storage.path().string());
        std::filesystem::create_directories(m_Storage / "storage/sdcard1/ShotData");
        LocalClock::SetSource([] { return LocalDateTime::Of(2024, 3, 15, 14, 7, 9); });
        GolfDocment::gUser.UserPlay_SetSlot(0);
        _GolfLib::GolfUser& user = *GolfDocment::gUser.UserData_GetSlot(0);
        user.m_Level = 2;
        user.GetBallData().SetClub(27);
        user.GetBallData().m_Carry_Dist = 12.5f;
        _GolfLib::GolfShot& s = GolfDocment::gShotData;
        s.m_Speed_Ball = 2.5f;
        s.m_Angle_Front = 20.0f;
        s.m_Angle_Side = -1.5f;
        s.m_SwingPath_ClubRot = {1.0f, 2.0f, 3.0f};
        s.m_SwingPath_ClubDir = {4.0f, 5.0f};
        s.m_SwingTempo_Check1 = true;
        s.m_SwingTempo_Slot1 = 7;
        s.m_SwingTempo_Slot2 = 8;
        s.m_SwingTempo_Count1 = 9;
        s.m_SwingTempo_Count2 = 10;
        s.m_SpeedEx_World = 3.0f;
        auto& m = GolfDocment::m_SenData;
        m.m_Ready_Slot = 8000;
        // Given as pitch 1, yaw 2, roll 3, but the log's Angle line puts roll first: 003, 001,
        // 002. The Ang columns of the rows use the same order.
        m.m_Ready_PitchYawRoll.Set({1.0f, 2.0f, 3.0f});
        m.m_Ready_Pos.Set({0.0f, 1.0f, 0.0f});
        m.m_HitNum = 100;
        m.m_HitNum_Speed = 101;
        m.m_HitNum_Impact1 = 102;
        m.m_HitNum_Impact2 = 103;
        m.m_HitNum_Angle = 104;
        m.m_HitNum_UpDown = 105;
        m.m_ImpactUse = true;
        m.m_ImpactRatio = 1.5f;
        m.m_HitNum_ImpactEx = 7;
        // Held to the end of SetUp, so the miss flags, the sub-impact arrays and the ring samples
        // are all written under the lock.
        const std::lock_guard<std::mutex> lock(m.m_Lock);
        m.m_MissShot[3] = true;
        m.m_HitNum_ImpactSub1 = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        m.m_HitNum_ImpactSub2[0] = 0.5f;
        // The slots follow from a ring of 10000 samples: the first row lies 2000 before the hit at
        // 100, and 100 - 2000 = -1900 wraps to 8100. The next two rows read 8101 and 8102, and row
        // 1899 reads 9999, the last slot before the wrap.
        m.Move_GetData(8100)->m_Next_PitchYawRoll = {-100.0f, 0.0f, 0.0f};
        m.Move_GetData(8101)->m_Next_PitchYawRoll = {89.0f, 179.0f, 0.0f};
        m.Move_GetData(8102)->m_Next_PitchYawRoll = {-89.0f, -179.0f, 0.0f};
        m.Move_GetData(9999)->m_ReadyInfo_AngleNum = {0.0f, 120.0f, 80.0f};
    }
    std::filesystem::path File() const {
        // The name spells out the fixed clock time: year, month and day, hour and minute, then
        // seconds.
        return m_Storage / "storage/sdcard1/ShotData/MissShot_2024_0315_1407_09.csv";
    }
    // Reads in binary mode, so a carriage return would stay in the line and fail the comparison. A
    // file that cannot be opened gives an empty list, which the size check in the test then
    // reports.
    std::vector<std::string> Lines() const {
        std::ifstream in(File(), std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    Harness h_;
    TestFolder m_Storage{"tovarix_miss_log"};
};

// The header sections line by line as the log lays them out, then 2200 rows around the hit
// index, the ring wrapping, the angle columns unwrapped from row to row.
TEST_F(MissLogTest, TheLogDescribesTheSwingAndTheSamplesAroundTheHit) {
    // No frame is stepped here, so the log comes from this direct call and not from the banner's
    // start.
    GameObject::Create("Banner")->AddComponent<Miss01>()->LogFile();
    const std::string v(PlatformInfo::AppVersion());
    // Each "gap" line holds two line feeds: three empty lines.
    const std::vector<std::string> header = {
        "[ VERSION ]",
        "S/W , " + v,
        "",
        "",
        "",
        "[ SENSOR ]",
        "",
        "",
        "",
        "[ PLAYER ]",
        "Club , IRON7",
        "Right , True",
        "Level , PRO",
        "HitMode , False",
        "Accuracy , 0",
        "Carry , 012.50",
        "Dist , 000.00",
        "",
        "",
        "",
        "[ SHOT INFO ]",
        "Speed Ball , 002.500",
        "Ang Front , 020.000",
        "Ang Side , -001.500",
        "Spin Back , 000.000",
        "Spin Side , 000.000",
        "S/P/Club Rot , 1.0 , 2.0 , 3.0 , ",
        "S/P/Club Dir , 4.0 , 5.0 , ",
        "S/T/ Check , True , False , ",
        "S/T/ Slot , 7 , 8 , ",
        "S/T/ Count , 9 , 10 , ",
        "[ SHOT SUB ]",
        "Speed Ang , 000.000",
        "[ Speed Ex ]",
        "Ball , 000.000",
        "Club , 000.000",
        "World ,  003.000",
        "[ Miss Shot ]",
        "False , False , False , True , False , False , False , False , False , False , ",
        "",
        "",
        "",
        "[ READY INFO ]",
        "Num , 8000",
        "Quaternion , 00.000 , 00.000 , 00.000 , 01.000 , ",
        "Angle , 003.000 , 001.000 , 002.000 , ",
        "Pos , 00.000 , 01.000 , 00.000 , ",
        "",
        "",
        "",
        "[ HIT INFO ]",
        "Ready ,8000",
        "Num ,0100",
        "Speed ,0101",
        "Impact1 ,0102",
        "Impact2 ,0103",
        "Angle ,0104",
        "UpDown ,0105",
        "[ SUB INFO ]",
        "IMP Use ,True",
        "IMP Ratio ,01.500",
        "IMP Ex ,07.000",
        "IMP Sub1 , 1 , 2 , 3 , 4 , 5 , 6 , 7 , 8 , 9 , 10 , ",
        "IMP Sub2 , 0.50 , 0.00 , 0.00 , 0.00 , 0.00 , 0.00 , 0.00 , 0.00 , 0.00 , 0.00 , ",
        "",
        "",
        ""};
    const std::vector<std::string> lines = Lines();
    // The rows run from -2000 to 199 around the hit, both included, which makes 2200. This has to
    // be a fatal check because the loop and row() index the lines without testing the range.
    ASSERT_EQ(lines.size(), header.size() + 2200u);
    for (std::size_t i = 0; i < header.size(); ++i) {
        EXPECT_EQ(lines[i], header[i]) << "line " << i + 1;
    }
    const auto row = [&](int n) { return lines[header.size() + static_cast<std::size_t>(n)]; };
    // rfind with position 0 matches only at the start of the line, so this is a prefix test. Ang
    // shows the raw pitch of -100 as 80, half a turn on, while Ang[O] keeps the raw value.
    EXPECT_EQ(row(0).rfind("Num , -2000 , Slot, 8100 , Shot, 0000 , "
                           "Ang , 000.000 , 080.000 , 000.000 , Ang[O] , 000.000 , -100.000 , ",
                           0),
              0u)
        << row(0);
    EXPECT_NE(row(1).find("Ang , 000.000 , 089.000 , 179.000 , "), std::string::npos);
    // Pitch unwraps in steps of 180 and yaw in steps of 360: after 89 and 179 in the row before,
    // the raw -89 becomes 91 and the raw -179 becomes 181, so both columns move by 2 instead of
    // jumping.
    EXPECT_NE(row(2).find("Ang , 000.000 , 091.000 , 181.000 , "), std::string::npos) << row(2);
    EXPECT_NE(row(1899).find("F/A , 020.000 , "), std::string::npos) << row(1899);
    EXPECT_EQ(row(1899).rfind("Num , -0101 , Slot, 9999 , ", 0), 0u);
    // The ring wraps between these rows: 100 - 101 = -1 reads slot 9999, and 100 - 100 = 0 reads
    // slot 0.
    EXPECT_EQ(row(1900).rfind("Num , -0100 , Slot, 0000 , ", 0), 0u);
    EXPECT_EQ(row(2199).rfind("Num , 0199 , Slot, 0299 , ", 0), 0u);
    // The expected tail is 14 characters long, so this compares the very end of the last row.
    EXPECT_EQ(row(2199).substr(row(2199).size() - 14), "L/A , 0.000 , ");
}

// The banner writes the log when it starts; nothing on the development host, in FORMAL or
// without a play user.
TEST_F(MissLogTest, TheBannerWritesItOnlyWhereItMay) {
    RegisterAllContent();
    // The clock is fixed, so each banner would write to the same path. Removing the file first
    // makes its presence prove that this banner wrote it. A failed assertion in here leaves only
    // the lambda, not the test.
    const auto spawn = [&] {
        std::filesystem::remove(File());
        ASSERT_NE(Resources::Instantiate(Miss01::kTemplate), nullptr);
        h_.Step();
    };
    spawn();
    EXPECT_TRUE(std::filesystem::exists(File()));
    // From here one condition at a time is broken and then put back before the next, so that a
    // missing file can be blamed on that condition alone. The spawn before this shows that the log
    // does appear when all of them hold.
    PlatformInfo::SetKind(PlatformKind::DevelopmentHost);
    spawn();
    EXPECT_FALSE(std::filesystem::exists(File()));
    PlatformInfo::SetKind(PlatformKind::Device);
    GolfDocment::gCompile.m_Compile_Version = _GolfLib::_COMPILE_VERSION::FORMAL;
    spawn();
    EXPECT_FALSE(std::filesystem::exists(File()));
    GolfDocment::gCompile.m_Compile_Version = _GolfLib::_COMPILE_VERSION::KEYBOARD;
    // Slot -1 selects nobody, which leaves the banner without a play user.
    GolfDocment::gUser.UserPlay_SetSlot(-1);
    spawn();
    EXPECT_FALSE(std::filesystem::exists(File()));
}

}  // namespace
