#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "SupervisorFixture.h"
#include "platform/core/Quaternion.h"
#include "platform/os/AtomicFile.h"
#include "platform/os/LocalClock.h"
#include "platform/os/ScopedSleepRecorder.h"
#include "platform/widgets/GUI.h"
#include "platform/widgets/GUICall.h"

namespace {

using _GolfLib::GolfDocment;
using sensor_test::SupervisorTest;
using Texts = std::vector<std::string>;

// The developer sensor pages of the supervisor, in the developer edition with the overlay on
// at page type 4, over the simulated central.
class SenserDebugTest : public SupervisorTest {
  protected:
    void SetUp() override {
        SupervisorTest::SetUp();
        GolfDocment::gCompile.m_Compile_Version = _GolfLib::_COMPILE_VERSION::KEYBOARD;
        GolfDocment::m_DebugKey_Show = true;
        GolfDocment::m_DebugKey_Type = 4;
    }
    void Page(int page) {
        m_Senser->m_GuiView_Type = page;
        Step();
    }
    // Taps a GUI rectangle with the supervisor's frame length.
    void TapGUI(const Rect& r) {
        const Vector2 c = r.center();
        InputFeed::MouseMove({c.x, 720.0f - c.y});
        InputFeed::MouseButton(0, true);
        Step();
        InputFeed::MouseButton(0, false);
        Step();
    }
    const GUICall* Call(const std::string& text) const { return m_Harness->FindGUICall(text); }
    bool Has(const std::string& text) const { return Call(text) != nullptr; }
};

// The pages draw only while the overlay shows type 4 and never in FORMAL; "<<" on page 0 gives
// page 9 (the base rows only), ">>" on 9 gives 0.
TEST_F(SenserDebugTest, PagesDrawOnlyOnOverlayTypeFourAndTheArrowsWrap) {
    BootToLoop();
    Page(0);
    EXPECT_TRUE(Has("View Type"));
    EXPECT_TRUE(Has("Ready State : 0"));
    TapGUI({10, 180, 48, 28});
    EXPECT_EQ(m_Senser->m_GuiView_Type, 9);
    EXPECT_TRUE(Has("View Type"));
    EXPECT_TRUE(m_Harness->GUICallsContaining("Ready State").empty());
    EXPECT_EQ(m_Harness->GUICallsContaining("Quaternion ").size(), 1u);
    TapGUI({280, 180, 48, 28});
    EXPECT_EQ(m_Senser->m_GuiView_Type, 0);
    GolfDocment::m_DebugKey_Type = 3;
    Step();
    EXPECT_FALSE(Has("View Type"));
    GolfDocment::m_DebugKey_Type = 4;
    GolfDocment::m_DebugKey_Show = false;
    Step();
    EXPECT_FALSE(Has("View Type"));
    GolfDocment::m_DebugKey_Show = true;
    GolfDocment::gCompile.m_Compile_Version = _GolfLib::_COMPILE_VERSION::FORMAL;
    Step();
    EXPECT_FALSE(Has("View Type"));
}

// The base rows and page 1 from the poses: the address pose at identity and the newest 30
// degrees about y.
TEST_F(SenserDebugTest, PoseRowsShowTheAngleFromTheAddressPose) {
    BootToLoop();
    auto& data = GolfDocment::m_SenData;
    data.m_Ready_Quaternion.Set(Quaternion::identity());
    data.m_Next_Quaternion.Set(Quaternion::Euler(0.0f, 30.0f, 0.0f));
    {
        const std::lock_guard<std::mutex> lock(data.m_Lock);
        data.m_Next_PitchYawRoll = {0.0f, 30.0f, 0.0f};
    }
    Page(1);
    EXPECT_TRUE(Has("XYZ : 000.0000 , 000.0000 , 030.0000 , "));
    ASSERT_TRUE(Has("Angles : 030.000"));
    EXPECT_EQ(Call("Angles : 030.000")->rect, Rect(10, 314, 400, 28));
    EXPECT_TRUE(Has("Quat Ang : 000.000 , 000.000 , 030.000"));
    EXPECT_TRUE(Has("Euler Ang : 000.000 , 000.000 , 030.000"));
    EXPECT_TRUE(Has("예상각도   [R/Q]  L 00.00 ,  [F/A]  L 30.00"));
}

// Page 5's buttons send their commands to the active sensor; without the link page 3 reads
// "Sen Mgr : NULL" and nothing is sent.
TEST_F(SenserDebugTest, CommandButtonsReachTheActiveSensor) {
    BootToLoop();
    SimulatedSensor& sensor = Active(1);
    Page(5);
    const float y2 = 314.0f;
    const float y4 = 374.0f;
    TapGUI({10, y2, 100, 28});
    TapGUI({110, y2, 100, 28});
    TapGUI({210, y2, 100, 28});
    TapGUI({10, y4, 400, 28});
    TapGUI({10, y4 + 30.0f, 400, 28});
    Step();
    EXPECT_EQ(sensor.Writes(), (Texts{"RLON\r", "RLOFF\r", "RNGB\r", "MDRQ\r", "MDST\r"}));
    Page(3);
    EXPECT_TRUE(Has("Sen Mgr : YES"));

    sensor.ClearWrites();
    m_Senser->m_SenMgr = nullptr;
    Page(3);
    EXPECT_TRUE(Has("Sen Mgr : NULL"));
    Page(5);
    TapGUI({10, y2, 100, 28});
    EXPECT_TRUE(sensor.Writes().empty());
}

// Page 6: the queue count every 0.5 s, the reset empties both queues and pauses 200 ms, and
// the ticks of the local time in milliseconds.
TEST_F(SenserDebugTest, ThreadPageCountsResetsAndShowsTheTicks) {
    BootToLoop();
    Active(1);
    LocalClock::SetSource([] { return LocalDateTime::Of(2024, 3, 15, 14, 7, 9); });
    Page(6);
    EXPECT_TRUE(Has("Ticks 63846108429000"));
    ASSERT_EQ(m_Harness->GUICallsContaining("버퍼 수 : ").size(), 1u);
    // Samples stream in; the frame that passes 0.5 s on the page's clock takes the count, and
    // the queue holds no newer samples until the next frame.
    Link().RequestMotionData();
    m_Central->SetFollowEngineClock(true);
    Step();
    EXPECT_EQ(m_Senser->nCheck100_Count, 0);
    Step();
    EXPECT_GT(m_Senser->nCheck100_Count, 0);
    EXPECT_EQ(m_Senser->nCheck100_Count, Link().GetQuaternionCount());
    m_Central->SetFollowEngineClock(false);
    ScopedSleepRecorder sleeps;
    TapGUI({10, 344, 400, 28});
    EXPECT_EQ(sleeps.Requests(),
              (std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(200)}));
    EXPECT_EQ(Link().GetQuaternionCount(), 0);
    sleeps.Clear();
    TapGUI({10, 404, 400, 28});
    EXPECT_EQ(sleeps.Requests().size(), 1u);
}

// Page 7: a registered sensor both connected and active shows both "Y" cells red, and two
// blanks where it reported no version; page 8 lists the scan results.
TEST_F(SenserDebugTest, SensorListShowsConnectedAndActiveInRed) {
    BootToLoop();
    Active(1);
    Page(7);
    EXPECT_TRUE(Has("센서 연결 수 : 1"));
    EXPECT_TRUE(Has("센서 활성 : " + Id(1)));
    const GUICall* connected = nullptr;
    const GUICall* active = nullptr;
    for (const GUICall& call : GUI::calls()) {
        if (call.kind != GUICallKind::Label) {
            continue;
        }
        connected = call.text == "연결 Y" ? &call : connected;
        active = call.text == "활성 Y" ? &call : active;
    }
    ASSERT_NE(connected, nullptr);
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(connected->textColor, Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(active->textColor, Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(connected->rect, Rect(200, 354, 76, 28));
    EXPECT_TRUE(Has("A0000001"));
    EXPECT_TRUE(Has("배터리 " + std::to_string(Link().GetBatteryGauge(Id(1)))));
    const auto version = Link().GetDeviceVersion(Id(1));
    if (!version) {
        EXPECT_TRUE(Has("  "));
    }
    GolfDocment::m_SenInfo.m_ScanResult_SensorList.clear();
    _GolfLib::GolfReturn found;
    found.m_Str1 = "A0000002";
    found.m_Str2 = Id(2);
    GolfDocment::m_SenInfo.m_ScanResult_SensorList.push_back(found);
    Page(8);
    EXPECT_TRUE(Has("스캔 결과 수 : 1"));
    ASSERT_TRUE(Has(Id(2)));
    EXPECT_EQ(Call(Id(2))->rect, Rect(10, 354, 186, 28));
}

// The motion-buffer log under a storage root of its own, at 2024-03-15 14:07:09, with a play
// user and the ring's write index at 2412.
class MotionLogTest : public SenserDebugTest {
  protected:
    void SetUp() override {
        SenserDebugTest::SetUp();
        AppPaths::SetStorageRoot(m_Storage.path().string());
        std::filesystem::create_directories(m_Storage / "storage/sdcard1/ShotData");
        LocalClock::SetSource([] { return LocalDateTime::Of(2024, 3, 15, 14, 7, 9); });
        GolfDocment::gUser.UserPlay_SetSlot(0);
        auto& data = GolfDocment::m_SenData;
        data.m_Move_Slot = 2412;
        data.Move_GetData(412)->m_ShotNum = 3;
        data.Move_GetData(413)->m_ReadyInfo_AngleNum = {0.0f, 100.0f, 90.0f};
        data.Move_GetData(414)->m_ReadyInfo_AngleNum = {0.0f, -150.0f, -50.0f};
        Boot();
    }
    std::filesystem::path File() const {
        return m_Storage / "storage/sdcard1/ShotData/ButFileLog_2024_0315_1407_09.csv";
    }
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }
    TestFolder m_Storage{"tovarix_motion_log"};
};

// The log: the header, then 2000 rows oldest first from the write index back, each row in its
// fixed form; a second save in the same second replaces the file whole.
TEST_F(MotionLogTest, TheLogHoldsTheTwoThousandSamplesBeforeTheWriteIndex) {
    m_Senser->m_GuiView_Type = 2;
    Step();
    TapGUI({10, 284, 400, 28});
    const std::string text = Read(File());
    const std::string head = "[ VERSION ]\nS/W , " + std::string(PlatformInfo::AppVersion()) +
                             "\n\n\n\n[ SENSOR ]\n\n\n\n";
    ASSERT_EQ(text.substr(0, head.size()), head);
    const std::vector<std::string> rows = Lines(text.substr(head.size()));
    ASSERT_EQ(rows.size(), 2000u);
    EXPECT_EQ(rows[0].rfind("0000 , Slot, 0412 , Shot, 0003 , Ready Ang , 000.0000 , ", 0), 0u)
        << rows[0];
    EXPECT_EQ(rows[0],
              "0000 , Slot, 0412 , Shot, 0003 , Ready Ang , 000.0000 , 000.0000 , 000.0000 , "
              "Ang , 000.0000 , 000.0000 , 000.0000 , U/D , 000.0000 , M , 000.0000 , "
              "M/P , 000.0000 , 000.0000 , 000.0000 , R/3D , 000.0000,"
              "R/Q , 000.0000 , 000.0000 , 000.0000 , R/E , 000.0000 , 000.0000 , 000.0000 , "
              "A/R , 000.0000 , F/A , 000.0000 , ");
    EXPECT_NE(rows[1].find("F/A , 010.0000 , "), std::string::npos) << rows[1];
    EXPECT_NE(rows[2].find("F/A , -020.0000 , "), std::string::npos) << rows[2];
    EXPECT_EQ(rows[1999].rfind("1999 , Slot, 2411 , ", 0), 0u);
    EXPECT_EQ(rows[1999].substr(rows[1999].size() - 2), ", ");

    GolfDocment::m_SenData.m_Move_Slot = 100;  // the ring wraps: 8100 .. 9999, 0 .. 99
    m_Senser->FileButLogSave();
    const std::vector<std::string> again = Lines(Read(File()).substr(head.size()));
    ASSERT_EQ(again.size(), 2000u);
    EXPECT_EQ(again[0].rfind("0000 , Slot, 8100 , ", 0), 0u);
    EXPECT_EQ(again[1900].rfind("1900 , Slot, 0000 , ", 0), 0u);
}

// No log on the development host, in FORMAL or without a play user; a folder that cannot be
// made or a full disk leave no file (an older file as it was) and one log line.
TEST_F(MotionLogTest, NoLogWhereItMayNotOrCannotBeWritten) {
    const auto none = [&](const char* what) {
        m_Senser->FileButLogSave();
        EXPECT_FALSE(std::filesystem::exists(File())) << what;
    };
    PlatformInfo::SetKind(PlatformKind::DevelopmentHost);
    none("development host");
    PlatformInfo::SetKind(PlatformKind::Device);
    GolfDocment::gCompile.m_Compile_Version = _GolfLib::_COMPILE_VERSION::FORMAL;
    none("formal");
    GolfDocment::gCompile.m_Compile_Version = _GolfLib::_COMPILE_VERSION::KEYBOARD;
    GolfDocment::gUser.UserPlay_SetSlot(-1);
    none("no play user");
    GolfDocment::gUser.UserPlay_SetSlot(0);

    std::filesystem::remove_all(m_Storage / "storage/sdcard1/ShotData");
    std::ofstream(m_Storage / "storage/sdcard1/ShotData") << "a file";
    PlatformLog::ClearTail();
    m_Senser->m_GuiView_Type = 2;
    Step();
    TapGUI({10, 284, 400, 28});
    EXPECT_EQ(LogCount("developer log: "), 1);
    EXPECT_TRUE(Has("File Log Save"));  // the pages draw on
    std::filesystem::remove(m_Storage / "storage/sdcard1/ShotData");

    m_Senser->FileButLogSave();  // the folder is made when missing
    const std::string first = Read(File());
    ASSERT_FALSE(first.empty());
    AtomicFile::SetDiskFull(true);
    GolfDocment::m_SenData.m_Move_Slot = 100;
    PlatformLog::ClearTail();
    m_Senser->FileButLogSave();
    EXPECT_EQ(LogCount("developer log: "), 1);
    EXPECT_EQ(Read(File()), first);
    for (const auto& entry :
         std::filesystem::directory_iterator(m_Storage / "storage/sdcard1/ShotData")) {
        EXPECT_EQ(entry.path(), File());
    }
}

}  // namespace
