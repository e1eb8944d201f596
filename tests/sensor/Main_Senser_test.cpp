#include "sensor/Main_Senser.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "SupervisorFixture.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "shell/ActivityBridge.h"
#include "swing/BT_Client.h"

namespace {

using _GolfLib::_BALL_STATE;
using _GolfLib::_GAME_MODE;
using _GolfLib::_LANG_MODE;
using _GolfLib::_VIEW_MODE;
using _GolfLib::GolfDocment;
using sensor_test::SupervisorTest;

using Calls = std::vector<std::pair<std::string, std::string>>;

const _GolfLib::GolfSenInfo& Info() {
    return GolfDocment::m_SenInfo;
}

// Start-up: the link object under the root, the registry read, the worker of the first
// generation, the icon and boxes hidden and a gauge for each registered sensor.
TEST_F(SupervisorTest, StartUpCreatesTheLinkReadsTheRegistryAndStartsTheWorker) {
    WriteRegistry("A0000001\n5C:F3:70:00:00:01\n");
    Boot();
    Step();
    ASSERT_TRUE(m_Senser->m_SenMgr.exists());
    EXPECT_EQ(m_Senser->m_SenObject->transform()->parent(), m_Senser->transform());
    EXPECT_EQ(m_Senser->m_SenObject->name(), "SensorObject");
    EXPECT_TRUE(GolfDocment::m_SenMgr == m_Senser->m_SenMgr);
    ASSERT_EQ(Info().m_BlueTooth_SensorList.size(), 1u);
    EXPECT_TRUE(Info().m_AutoConnect_Version);
    ASSERT_NE(m_Senser->m_Client, nullptr);
    EXPECT_EQ(m_Senser->m_Client->Generation(), 1);
    EXPECT_EQ(GolfDocment::m_SenData.m_Thread_Generation.load(), 1);
    EXPECT_FALSE(Shown(m_Senser->m_Connect_Mesh));
    EXPECT_FALSE(Shown(m_Senser->m_MsgBox1));
    EXPECT_FALSE(Shown(m_Senser->m_MsgBox2));
    EXPECT_TRUE(Shown(m_Senser->m_Battery_Mesh[0]));
    EXPECT_FALSE(Shown(m_Senser->m_Battery_Mesh[1]));
}

// Each gate stops the pass before the icon and the message box. With an empty registry the
// box would read "Please register your sensor !", so its state shows how far the pass went.
TEST_F(SupervisorTest, GatesStopThePassInOrder) {
    struct Case {
        const char* label;
        bool loop;
        bool play;
        PlatformKind kind;
        int frames;
        bool icon;
        int box;
    };
    const std::vector<Case> cases = {
        {"loop off", false, true, PlatformKind::Device, 40, false, 0},
        {"before 3 s", true, true, PlatformKind::Device, kLoopFrames - 1, false, 0},
        {"at 3 s", true, true, PlatformKind::Device, kLoopFrames, true, 1},
        {"sensor play off", true, false, PlatformKind::Device, 40, false, 0},
        {"development host", true, true, PlatformKind::DevelopmentHost, 40, true, 0},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        GolfDocment::m_SenInfo.m_MainSenser_LoopUse = c.loop;
        GolfDocment::gOption.m_BlueTooth_LinkPlay = c.play;
        PlatformInfo::SetKind(c.kind);
        Boot();
        Step(c.frames);
        EXPECT_EQ(Shown(m_Senser->m_Connect_Mesh), c.icon) << c.label;
        EXPECT_EQ(Info().m_MsgBox1_State, c.box) << c.label;
        PlatformInfo::Reset();
    }
}

// Switching sensor play off deactivates the active sensor and hides the icon and both boxes;
// keys and the watchdog rest.
TEST_F(SupervisorTest, SensorPlayOffDeactivatesAndHides) {
    BootToLoop();
    SimulatedSensor& sensor = Active(1);
    GolfDocment::m_SenData.m_Ready_State = 2;
    PlayView(_GAME_MODE::GATEBALL_COURT1);
    Step(2);
    ASSERT_TRUE(Shown(m_Senser->m_Connect_Mesh));
    GolfDocment::gOption.m_BlueTooth_LinkPlay = false;
    Step();
    EXPECT_FALSE(Link().HasActiveID());
    EXPECT_FALSE(Shown(m_Senser->m_Connect_Mesh));
    EXPECT_FALSE(Shown(m_Senser->m_MsgBox1));
    EXPECT_FALSE(Shown(m_Senser->m_MsgBox2));
    // Deactivated here, not by the icon step, which does not run: the ready state stays.
    EXPECT_EQ(GolfDocment::m_SenData.m_Ready_State.load(), 2);
    const std::shared_ptr<BT_Client> worker = m_Senser->m_Client;
    m_Beat = false;
    sensor.PressKey(2);
    Step();
    sensor.ReleaseKey(2);
    StepSeconds(10.0f);
    EXPECT_EQ(m_Senser->m_Client, worker);
    EXPECT_TRUE(sensor.Writes().empty());
}

// The icon shows in the main menu, and in play only for a human player whose ball is READY.
TEST_F(SupervisorTest, ConnectionIconVisibility) {
    BootToLoop();
    struct Case {
        const char* label;
        _VIEW_MODE view;
        int slot;
        bool ai;
        _BALL_STATE ball;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"select", _VIEW_MODE::SELECT, -1, false, _BALL_STATE::NO, true},
        {"play ready", _VIEW_MODE::PLAY, 0, false, _BALL_STATE::READY, true},
        {"play computer", _VIEW_MODE::PLAY, 0, true, _BALL_STATE::READY, false},
        {"play moving", _VIEW_MODE::PLAY, 0, false, _BALL_STATE::MOVE, false},
        {"play nobody", _VIEW_MODE::PLAY, -1, false, _BALL_STATE::READY, false},
        {"setup", _VIEW_MODE::SETUP, 0, false, _BALL_STATE::READY, false},
        {"update", _VIEW_MODE::UPDATE, 0, false, _BALL_STATE::READY, false},
    };
    for (const Case& c : cases) {
        GolfDocment::gPlay.m_ViewMode = c.view;
        GolfDocment::gUser.UserPlay_SetSlot(c.slot);
        GolfDocment::gUser.m_UserData[0].m_AI_State = c.ai;
        GolfDocment::gUser.m_UserData[0].m_BallData.m_State = static_cast<int>(c.ball);
        Step();
        EXPECT_EQ(Shown(m_Senser->m_Connect_Mesh), c.shown) << c.label;
    }
}

// Becoming active plays sound 7; losing the active sensor plays sound 8 and disarms.
TEST_F(SupervisorTest, ActiveSensorChangesPlaySoundsSevenAndEight) {
    BootToLoop();
    SimulatedSensor& sensor = Active(1);
    EXPECT_EQ(EventSounds(7), 0);
    Step();
    EXPECT_EQ(EventSounds(7), 1);
    EXPECT_TRUE(Shown(m_Senser->m_Connect_Images[0]));
    EXPECT_FALSE(Shown(m_Senser->m_Connect_Images[1]));
    GolfDocment::m_SenData.m_Ready_State = 1;
    sensor.LoseLink();
    Step(2);
    EXPECT_EQ(EventSounds(8), 1);
    EXPECT_EQ(GolfDocment::m_SenData.m_Ready_State.load(), 0);
    EXPECT_FALSE(Shown(m_Senser->m_Connect_Images[0]));
    EXPECT_TRUE(Shown(m_Senser->m_Connect_Images[1]));
    Step(8);
    EXPECT_EQ(EventSounds(7), 1);
    EXPECT_EQ(EventSounds(8), 1);
}

// Gauges refresh every 5 s: 17 and below blink (hidden one quarter second in four), 18 is
// steady, a negative report reads 0.
TEST_F(SupervisorTest, BatteryGaugesBlinkAtSeventeenAndBelow) {
    struct Case {
        std::uint8_t byte;
        int value;
        int hiddenOfEight;
    };
    for (const Case& c : {Case{17, 17, 2}, Case{18, 18, 0}, Case{200, 0, 2}, Case{80, 80, 0}}) {
        TearDown();
        SetUp();
        BootToLoop();
        SimulatedSensorDef def = Def(1);
        def.m_BatteryByte = c.byte;
        m_Central->AddSensor(def);
        GolfDocment::m_SenInfo.BlueTooth_SensorList_ADD("A0000001", Id(1));
        Link().Scan();
        Step();
        Link().Connect(Id(1));
        Step(3);
        ASSERT_TRUE(Link().IsConnect(Id(1)));
        StepSeconds(5.25f);  // past the next refresh
        EXPECT_EQ(m_Senser->m_Battery_GaugeNum[0], c.value) << int(c.byte);
        EXPECT_FLOAT_EQ(m_Senser->m_Battery_GaugeImg[0]->fillAmount(), c.value * 0.01f);
        int hidden = 0;
        for (int i = 0; i < 8; ++i) {
            Step();
            hidden += Shown(m_Senser->m_Battery_Mesh[0]) ? 0 : 1;
        }
        EXPECT_EQ(hidden, c.hiddenOfEight) << int(c.byte);
        EXPECT_FALSE(Shown(m_Senser->m_Battery_Mesh[1]));
    }
}

// Below 22 the low-battery box shows at once for 4 s, then for 4 s of every 184.25 s (the
// 180 s wait plus the showing); at 22 it never shows.
TEST_F(SupervisorTest, LowBatteryBoxShowsAtOnceThenEveryThreeMinutes) {
    for (std::uint8_t byte : {std::uint8_t{21}, std::uint8_t{200}, std::uint8_t{22}}) {
        TearDown();
        SetUp();
        GolfDocment::gPlay.m_ViewMode = _VIEW_MODE::UPDATE;  // no auto-activation
        BootToLoop();
        SimulatedSensorDef def = Def(1);
        def.m_BatteryByte = byte;
        def.m_BatteryReportPeriod = 0.0;
        m_Central->AddSensor(def);
        GolfDocment::m_SenInfo.BlueTooth_SensorList_ADD("A0000001", Id(1));
        Link().Scan();
        Step();
        Link().Connect(Id(1));
        Step(3);
        ASSERT_TRUE(Link().SetActiveID(Id(1)));
        std::vector<int> shown;  // frames (from activation) with the box shown
        for (int frame = 1; frame <= 760; ++frame) {
            Step();
            if (Shown(m_Senser->m_MsgBox2)) {
                shown.push_back(frame);
            }
        }
        if (byte == 22) {
            EXPECT_TRUE(shown.empty());
            continue;
        }
        // Frames 1 to 16 (4 s), then again from frame 737 (the timer restarted at frame 17).
        ASSERT_GE(shown.size(), 17u) << int(byte);
        EXPECT_EQ(shown.front(), 1);
        EXPECT_EQ(shown[15], 16);
        EXPECT_EQ(shown[16], 17 + 720);
        EXPECT_EQ(m_Senser->m_MsgBox2_Text->text(), "The sensor battery is low.");
    }
}

// The low-battery box alternates its two pictures every half second and waits while a popup
// is open.
TEST_F(SupervisorTest, LowBatteryBoxBlinksAndWaitsForPopups) {
    GolfDocment::gPlay.m_ViewMode = _VIEW_MODE::UPDATE;  // no auto-activation
    BootToLoop();
    SimulatedSensorDef def = Def(1);
    def.m_BatteryByte = 10;
    m_Central->AddSensor(def);
    GolfDocment::m_SenInfo.BlueTooth_SensorList_ADD("A0000001", Id(1));
    GolfDocment::gViewDlg.m_Pop_ClubSelect = true;
    Link().Scan();
    Step();
    Link().Connect(Id(1));
    Step(3);
    ASSERT_TRUE(Link().SetActiveID(Id(1)));
    StepSeconds(10.0f);
    EXPECT_FALSE(Shown(m_Senser->m_MsgBox2));
    EXPECT_FLOAT_EQ(Info().m_MsgBox2_Times, 180.0f);
    GolfDocment::gViewDlg.m_Pop_ClubSelect = false;
    std::vector<bool> first;
    for (int i = 0; i < 4; ++i) {
        Step();
        ASSERT_TRUE(Shown(m_Senser->m_MsgBox2));
        EXPECT_FALSE(Shown(m_Senser->m_MsgBox2_Image[0]));
        EXPECT_NE(Shown(m_Senser->m_MsgBox2_Image[1]), Shown(m_Senser->m_MsgBox2_Image[2]));
        first.push_back(Shown(m_Senser->m_MsgBox2_Image[1]));
    }
    // 180.25 and 180.5 ... : image [1] on whole even half seconds.
    EXPECT_EQ(first, (std::vector<bool>{true, false, false, true}));
}

// Registry [A0000001], main menu: after the 3 s wait a scan with "Connecting... ", the
// connection 5 s later, success at the next poll, and the sensor made active with sound 7.
TEST_F(SupervisorTest, AutoConnectScansConnectsAndActivates) {
    WriteRegistry("A0000001\n5C:F3:70:00:00:01\n");
    m_Central->AddSensor(Def(1));
    m_Central->AddSensor(Def(2));
    BootToLoop();  // the first pass: auto-connect's wait has 0.25 s
    Step(10);
    EXPECT_EQ(Info().m_AutoConnect_State, 0);
    EXPECT_EQ(Info().m_MsgBox1_State, 0);
    Step();  // 3 s
    EXPECT_EQ(Info().m_AutoConnect_State, 1);
    EXPECT_TRUE(Info().m_AutoConnect_Show);
    EXPECT_EQ(LogCount("Main Senser : 자동연결 [스캔 시작]"), 1);
    EXPECT_EQ(Info().m_MsgBox1_State, 2);
    EXPECT_TRUE(Shown(m_Senser->m_MsgBox1));
    EXPECT_EQ(m_Senser->m_MsgBox1_Text->text(), "Connecting... ");
    EXPECT_TRUE(Shown(m_Senser->m_MsgBox1_Image[2]));
    EXPECT_FALSE(Shown(m_Senser->m_MsgBox1_ButMesh));

    Step(19);
    EXPECT_EQ(Info().m_AutoConnect_State, 1);
    Step();  // 5 s of scanning
    EXPECT_EQ(Info().m_AutoConnect_State, 2);
    EXPECT_EQ(Info().m_ScanResult_SensorList.size(), 2u);
    EXPECT_EQ(LogCount("Main Senser : 자동연결 [스캔 멈춤]"), 1);
    EXPECT_EQ(LogCount("Main Senser : 자동연결 [우선연결] :  SenName : A0000001 SenAddress : "
                       "5C:F3:70:00:00:01"),
              1);
    Step(3);
    EXPECT_EQ(LogCount("Main Senser : 자동연결 [성공]"), 0);
    Step();  // the first poll
    EXPECT_EQ(LogCount("Main Senser : 자동연결 [성공]  SenName : A0000001 SenAddress : "
                       "5C:F3:70:00:00:01"),
              1);
    EXPECT_EQ(LogCount("Main Senser : 다음연결 [없음]"), 1);
    EXPECT_EQ(Info().m_AutoConnect_State, 0);
    EXPECT_EQ(Link().GetActiveID(), Id(1));  // the auto-activation of the same pass
    EXPECT_EQ(EventSounds(7), 0);
    Step();
    EXPECT_EQ(EventSounds(7), 1);
    EXPECT_EQ(Info().m_MsgBox1_State, 0);
    EXPECT_FALSE(Shown(m_Senser->m_MsgBox1));
    // Connected already: the next waits pass the scan, and the count of attempts stays.
    StepSeconds(3.0f);
    EXPECT_EQ(LogCount("Main Senser : 자동연결 [스캔 패스]"), 1);
    EXPECT_EQ(LogCount("Main Senser : 자동연결 [스캔 시작]"), 1);
    EXPECT_EQ(Info().m_AutoConnect_Count, 1);
    // The line tells the change to connected: thirty more seconds connected add none.
    StepSeconds(30.0f);
    EXPECT_EQ(LogCount("Main Senser : 자동연결 [스캔 패스]"), 1);
    EXPECT_EQ(LogCount("Main Senser : 자동연결 [스캔 시작]"), 1);
}

// The scan keeps the sensors whose names pass the filter; a registered sensor found under
// another address takes the scanned one in memory, not in the file. Without the wanted sensor
// among the results auto-connect waits again.
TEST_F(SupervisorTest, ScanResultsUpdateTheRegistryInMemoryOnly) {
    struct Case {
        const char* label;
        const char* registry;
        bool sensors;
        const char* line;
        int state;
    };
    const std::vector<Case> cases = {
        {"moved", "A0000001\n11:11:11:11:11:11\n", true,
         "Main Senser : 자동연결 [우선연결] :  SenName : A0000001 SenAddress : 5C:F3:70:00:00:01",
         2},
        {"not among them", "A0000009\n11:11:11:11:11:11\n", true,
         "Main Senser : 자동연결 [조건 없음]", 0},
        {"nothing found", "A0000009\n11:11:11:11:11:11\n", false,
         "Main Senser : 자동연결 [ 리스트 0개 ]", 0},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        WriteRegistry(c.registry);
        if (c.sensors) {
            m_Central->AddSensor(Def(1));
            SimulatedSensorDef other = Def(2);
            other.m_Name = "E0000002";  // not a sensor's name
            m_Central->AddSensor(other);
        }
        BootToLoop();
        Step(11 + 20);
        EXPECT_EQ(LogCount(c.line), 1) << c.label;
        EXPECT_EQ(Info().m_AutoConnect_State, c.state) << c.label;
        EXPECT_EQ(Info().m_ScanResult_SensorList.size(), c.sensors ? 1u : 0u) << c.label;
        const std::string address = Info().m_BlueTooth_SensorList[0].m_Str2.value_or("");
        EXPECT_EQ(address, c.state == 2 ? Id(1) : "11:11:11:11:11:11") << c.label;
        std::ifstream file(m_Data / "BluetoothM.txt");
        const std::string text((std::istreambuf_iterator<char>(file)), {});
        EXPECT_EQ(text, c.registry) << c.label;
    }
}

// A sensor that never authenticates: the attempt ends after the 11th poll; the third attempt
// offers the box's button ("연 결" in Korean); the button hides the box and the next scan
// starts 3 s later.
TEST_F(SupervisorTest, FailedAttemptsEndInTheConnectButton) {
    GolfDocment::gPlay.m_LangMode = _LANG_MODE::KOREA;
    WriteRegistry("A0000001\n5C:F3:70:00:00:01\n");
    SimulatedSensorDef def = Def(1);
    def.m_Identity.m_IdentityReply = "OTHERONE";
    m_Central->AddSensor(def);
    BootToLoop();
    Step(11 + 20);  // the scan, then the connection
    ASSERT_EQ(Info().m_AutoConnect_State, 2);
    Step(43);
    EXPECT_EQ(Info().m_AutoConnect_State, 2);
    EXPECT_EQ(Info().m_AutoConnect_TimeCount, 10);
    Step();  // the 11th poll
    EXPECT_EQ(Info().m_AutoConnect_State, 0);
    EXPECT_EQ(Info().m_AutoConnect_Address, "");
    EXPECT_EQ(
        LogCount("Main Senser : 자동연결 [실패] [ 시간초과 ]  SenName : A0000001 SenAddress : "
                 "5C:F3:70:00:00:01"),
        1);
    EXPECT_EQ(m_Senser->m_MsgBox1_Text->text(), "연결 중입니다.");

    // The second round: the sensor, still linked, does not advertise, so the scan finds none.
    Step(12);
    EXPECT_EQ(LogCount("Main Senser : 자동연결 [스캔 시작]"), 2);
    Step(20);
    EXPECT_EQ(LogCount("Main Senser : 자동연결 [ 리스트 0개 ]"), 1);
    EXPECT_EQ(Info().m_AutoConnect_State, 0);
    Step(11);
    EXPECT_EQ(Info().m_MsgBox1_State, 2);
    Step();  // the third attempt
    EXPECT_EQ(LogCount("Main Senser : 자동연결 [스캔 패스][횟수초과]"), 1);
    EXPECT_EQ(LogCount("Main Senser : 자동연결 [스캔 시작]"), 2);
    EXPECT_EQ(Info().m_MsgBox1_State, 3);
    EXPECT_TRUE(Shown(m_Senser->m_MsgBox1));
    EXPECT_TRUE(Shown(m_Senser->m_MsgBox1_ButMesh));
    EXPECT_EQ(m_Senser->m_MsgBox1_ButText->text(), "연 결");
    EXPECT_EQ(m_Senser->m_MsgBox1_Text->text(), "");
    StepSeconds(20.0f);  // waits for the user
    EXPECT_EQ(LogCount("Main Senser : 자동연결 [스캔 시작]"), 2);
    EXPECT_EQ(Info().m_AutoConnect_Count, 0);

    // Two frames; the click comes in the second, before its pass, which starts the wait.
    ASSERT_TRUE(Tap("MainProcessor/SensorOverlay/MsgBox1/Button"));
    EXPECT_FALSE(Shown(m_Senser->m_MsgBox1));
    EXPECT_EQ(Info().m_MsgBox1_State, 0);
    EXPECT_EQ(ButtonSounds(0), 1);
    Step(10);
    EXPECT_EQ(Info().m_AutoConnect_State, 0);
    Step();  // 3 s after the click
    EXPECT_EQ(Info().m_AutoConnect_State, 1);
    EXPECT_EQ(LogCount("Main Senser : 자동연결 [스캔 시작]"), 3);
}

// An empty registry on the device: the box asks for a sensor, blinks, and nothing is scanned.
TEST_F(SupervisorTest, EmptyRegistryAsksForASensor) {
    m_Central->AddSensor(Def(1));
    BootToLoop();
    EXPECT_EQ(Info().m_MsgBox1_State, 1);
    EXPECT_TRUE(Shown(m_Senser->m_MsgBox1));
    EXPECT_EQ(m_Senser->m_MsgBox1_Text->text(), "Please register your sensor !");
    EXPECT_TRUE(Shown(m_Senser->m_MsgBox1_Image[0]));
    EXPECT_FALSE(Shown(m_Senser->m_MsgBox1_Image[2]));
    std::vector<bool> text;
    for (int i = 0; i < 8; ++i) {
        Step();
        text.push_back(m_Senser->m_MsgBox1_Text->enabled());
    }
    // The box's timer: 0.5, 0.75, 1.0 ... 2.25 s; hidden in the last quarter of each second.
    EXPECT_EQ(text, (std::vector<bool>{true, false, true, true, true, false, true, true}));
    StepSeconds(30.0f);
    EXPECT_EQ(LogCount("Main Senser : 자동연결 [스캔 시작]"), 0);
    EXPECT_FALSE(BleCentral::Installed()->IsScanning());
}

// A connection left without a supported characteristic is torn down once auto-connect is idle;
// there is never an adapter reset from here.
TEST_F(SupervisorTest, InvalidConnectionIsTornDown) {
    struct Case {
        const char* label;
        bool listed;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"a sensor listed",
         true,
         {"Main Senser : 블루투스 리셋 [ 플러그 변경 FALSE ]",
          "Main Senser : 블루투스 리셋 [ DisconnectAll ]",
          "Main Senser : 블루투스 리셋 [ 모바일 버전은 리셋을 하지 않는다. ]"}},
        {"nothing listed",
         false,
         {"Main Senser : 블루투스 리셋 [ 플러그 변경 FALSE ]",
          "Main Senser : 블루투스 리셋 [ 모바일 버전은 리셋을 하지 않는다. ]"}},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        GolfDocment::gPlay.m_ViewMode = _VIEW_MODE::UPDATE;  // no sensor wanted
        BootToLoop();
        m_Central->AddSensor(Def(1));
        SimulatedSensorDef silent = Def(2);
        silent.m_OffersNotify = false;
        m_Central->AddSensor(silent);
        Link().Scan();
        Step();
        if (c.listed) {
            Link().Connect(Id(1));
            Step(3);
        }
        Link().Connect(Id(2));
        PlatformLog::ClearTail();
        StepSeconds(4.5f);  // the link's 4 s connect timer, then a pass
        EXPECT_FALSE(Link().IsInvalidConnect()) << c.label;
        std::vector<std::string> lines;
        for (const std::string& line : PlatformLog::Tail()) {
            if (line.rfind("Main Senser : 블루투스", 0) == 0) {
                lines.push_back(line);
            }
        }
        EXPECT_EQ(lines, c.lines) << c.label;
        StepSeconds(1.0f);
        EXPECT_EQ(Link().GetConnectedIDCount(), 0) << c.label;
    }
}

// While auto-connect is busy the flag waits.
TEST_F(SupervisorTest, InvalidConnectionWaitsWhileAutoConnectScans) {
    WriteRegistry("A0000009\n5C:F3:70:00:00:09\n");
    BootToLoop();
    Step(11);
    ASSERT_EQ(Info().m_AutoConnect_State, 1);
    Link().InvalidConnect();
    Step();
    EXPECT_TRUE(Link().IsInvalidConnect());
    Step(20);  // the scan ends without a candidate
    EXPECT_EQ(Info().m_AutoConnect_State, 0);
    EXPECT_FALSE(Link().IsInvalidConnect());
}

// The adapter reset waits while a sensor is listed, then switches the adapter off and, more
// than 4 s later, on through the activity, and ends more than 4 s after that.
TEST_F(SupervisorTest, AdapterResetSwitchesOffAndOnThroughTheActivity) {
    for (const bool activity : {true, false}) {
        TearDown();
        SetUp();
        GolfDocment::gPlay.m_ViewMode = _VIEW_MODE::UPDATE;  // no sensor wanted
        if (activity) {
            ActivityBridgeHost::Options options;
            options.adapterPower = [](bool) { return true; };
            GolfDocment::m_AndroidJavaObject = std::make_shared<ActivityBridge>(options);
        }
        WriteRegistry("A0000001\n5C:F3:70:00:00:01\n");
        BootToLoop();
        m_Central->AddSensor(Def(1));
        Link().Scan();
        Step();
        Link().Connect(Id(1));
        Step(3);
        PlatformLog::ClearTail();
        m_Senser->BlueToothReSet_Event();
        m_Senser->BlueToothReSet_Event();  // a running reset is not started again
        EXPECT_EQ(LogCount("Main Senser : 블루투스 리셋 [ 시작 ]"), 1);
        EXPECT_EQ(Info().m_MsgBox1_State, 4);
        EXPECT_EQ(m_Senser->m_MsgBox1_Text->text(), "Sensor initialisation.");
        StepSeconds(10.0f);
        EXPECT_EQ(Info().m_BlueToothReSet_State, 1);  // a sensor is still listed
        Link().DisconnectAll();
        int frames = 0;
        while (Info().m_BlueToothReSet_State == 1 && frames < 4) {
            Step();
            ++frames;
        }
        EXPECT_EQ(Link().GetConnectedIDCount(), 0);
        EXPECT_EQ(Info().m_BlueToothReSet_State, 2);
        EXPECT_LE(frames, 3);  // the sensor goes in the first frame, the check is every 0.5 s
        EXPECT_EQ(LogCount("Main Senser : 블루투스 리셋 [ 연결 확인 ]"), 1);
        Step();
        EXPECT_EQ(Info().m_BlueToothReSet_State, 3);
        Step(16);  // 4 s
        EXPECT_EQ(Info().m_BlueToothReSet_State, 3);
        Step();
        EXPECT_EQ(Info().m_BlueToothReSet_State, 4);
        Step();
        EXPECT_EQ(Info().m_BlueToothReSet_State, 5);
        Step(16);
        EXPECT_TRUE(Info().m_BlueToothReSet_Use);
        EXPECT_EQ(Info().m_MsgBox1_State, 4);
        Step();
        EXPECT_FALSE(Info().m_BlueToothReSet_Use);
        EXPECT_EQ(Info().m_BlueToothReSet_State, 0);
        EXPECT_EQ(Info().m_MsgBox1_State, 0);
        EXPECT_EQ(LogCount("Main Senser : 블루투스 리셋 [ 종료 ]"), 1);
        EXPECT_EQ(LogCount("Main Senser : 블루투스 리셋 [ OFF ]"), activity ? 1 : 0);
        EXPECT_EQ(LogCount("Main Senser : 블루투스 리셋 [ ON ]"), activity ? 1 : 0);
        if (activity) {
            EXPECT_EQ(GolfDocment::m_AndroidJavaObject->calls(),
                      (Calls{{"BluetoothOff", "BtOff"}, {"BluetoothOn", "BtOn"}}));
            EXPECT_TRUE(Info().m_BlueTooth_Active);
        }
    }
}

// A heartbeat standing still is caught at the sixth unchanged one-second check: the ready and
// shot states go to 0 and a worker of the next generation takes over.
TEST_F(SupervisorTest, WatchdogReplacesAStalledWorkerAtTheSixthUnchangedCheck) {
    BootToLoop();  // the watchdog timer has 0.25 s
    m_Beat = false;
    const std::shared_ptr<BT_Client> first = m_Senser->m_Client;
    GolfDocment::m_SenData.m_Ready_State = 2;
    GolfDocment::m_SenData.m_Shot_State = 3;
    Step(4);  // the first check sees the last beat
    EXPECT_EQ(m_Senser->m_Thread_CheckReset, 0);
    Step(5 * 6 - 1);  // five unchanged checks and four frames
    EXPECT_EQ(m_Senser->m_Thread_CheckReset, 5);
    EXPECT_EQ(m_Senser->m_Client, first);
    Step();
    EXPECT_NE(m_Senser->m_Client, first);
    EXPECT_EQ(m_Senser->m_Client->Generation(), first->Generation() + 1);
    EXPECT_EQ(GolfDocment::m_SenData.m_Thread_Generation.load(), first->Generation() + 1);
    EXPECT_EQ(m_Senser->m_Thread_CheckReset, 0);
    EXPECT_EQ(GolfDocment::m_SenData.m_Ready_State.load(), 0);
    EXPECT_EQ(GolfDocment::m_SenData.m_Shot_State.load(), 0);
}

// A heartbeat that keeps changing, across its wrap from 10,000 to 0 included, never restarts.
TEST_F(SupervisorTest, WatchdogKeepsAWorkerWhoseHeartbeatMoves) {
    BootToLoop();
    m_Beat = false;
    auto& count = GolfDocment::m_SenData.m_Thread_Count;
    count = 9998;
    const std::shared_ptr<BT_Client> first = m_Senser->m_Client;
    for (int second = 0; second < 60; ++second) {
        const int next = count.load() + 1;
        count = next > 10000 ? 0 : next;
        Step(kFramesPerSecond + 1);  // one check each time
    }
    EXPECT_EQ(m_Senser->m_Client, first);
}

// The watchdog counts the real clock the worker beats on, not game time: in a headless run
// frames pass much faster than real time, and a minute of game time within one real second is
// no stall. Real time passing then counts as before.
TEST_F(SupervisorTest, WatchdogCountsRealTimeNotGameTime) {
    double real = 0.0;
    RealClock::SetSource([&real] { return real; });
    BootToLoop();
    m_Beat = false;
    const std::shared_ptr<BT_Client> first = m_Senser->m_Client;
    StepSeconds(60.0f);
    EXPECT_EQ(m_Senser->m_Client, first);
    EXPECT_EQ(m_Senser->m_Thread_CheckReset, 0);
    for (int frame = 0; frame < 12 * kFramesPerSecond && m_Senser->m_Client == first; ++frame) {
        real += kStep;
        Step();
    }
    EXPECT_NE(m_Senser->m_Client, first);
    EXPECT_EQ(LogCount("Main Senser : sensor worker stalled; replaced"), 1);
}

}  // namespace
