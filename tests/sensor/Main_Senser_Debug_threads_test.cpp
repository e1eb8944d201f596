// The developer logs and pages while the sensor worker writes the motion ring on its own
// thread: each log copies its window in one hold of the record's lock, the pages copy what
// they show, so ThreadSanitizer finds no race.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "SupervisorFixture.h"
#include "hud/Miss01.h"
#include "platform/os/LocalClock.h"
#include "support/TestFolder.h"

namespace {

using _GolfLib::GolfDocment;

class SenserDebugThreadsTest : public sensor_test::SupervisorTest {
  protected:
    void SetUp() override {
        SupervisorTest::SetUp();
        Main_Senser::s_ThreadStart = true;
        GolfDocment::gCompile.m_Compile_Version = _GolfLib::_COMPILE_VERSION::KEYBOARD;
        GolfDocment::m_DebugKey_Show = true;
        GolfDocment::m_DebugKey_Type = 4;
        AppPaths::SetStorageRoot(m_Storage.path().string());
        LocalClock::SetSource([] { return LocalDateTime::Of(2024, 3, 15, 14, 7, 9); });
    }
    TestFolder m_Storage{"tovarix_debug_threads"};
};

TEST_F(SenserDebugThreadsTest, LogsAndPagesReadTheRingWhileTheWorkerWritesIt) {
    GolfDocment::gCourse.CourseData_MakeBuiltIn();
    GolfDocment::gCourse.Course_SetSelect(4000);
    GolfDocment::gCourse.Hole_SetSelect(0);
    PlayView(_GolfLib::_GAME_MODE::GATEBALL_PRACTICE1);
    BootToLoop();
    SimulatedSensor& sensor = Active(1);
    Step(4);
    sensor.PressKey(2);
    Step();
    sensor.ReleaseKey(2);
    Step();
    ASSERT_EQ(GolfDocment::m_SenData.m_Ready_State.load(), 1);
    m_Central->SetFollowEngineClock(true);
    auto* miss = GameObject::Create("Miss")->AddComponent<Miss01>();
    const int before = GolfDocment::m_SenData.m_Move_Slot.load();
    for (int frame = 0; frame < 8; ++frame) {
        m_Senser->m_GuiView_Type = frame % 2 == 0 ? 0 : 1;
        Step();
        m_Senser->FileButLogSave();
        miss->LogFile();
    }
    EXPECT_NE(GolfDocment::m_SenData.m_Move_Slot.load(), before) << "the worker wrote the ring";
    const auto folder = m_Storage / "storage/sdcard1/ShotData";
    EXPECT_TRUE(std::filesystem::exists(folder / "ButFileLog_2024_0315_1407_09.csv"));
    EXPECT_TRUE(std::filesystem::exists(folder / "MissShot_2024_0315_1407_09.csv"));
    m_Central->SetFollowEngineClock(false);
}

}  // namespace
