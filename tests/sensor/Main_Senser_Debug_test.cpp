#include <chrono>
#include <mutex>
#include <string>
#include <vector>

#include "SupervisorFixture.h"
#include "platform/core/Quaternion.h"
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

}  // namespace
