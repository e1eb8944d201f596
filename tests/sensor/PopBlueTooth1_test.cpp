/*
 * Drives the sensor popup frame by frame against simulated sensors and checks its list,
 * connection, messages, slide and adapter reset. Most tests go through a helper that boots, adds
 * sensors, opens the popup and lets the first scan finish, so they start from an idle popup with
 * results. A scan runs through m_BlueToothScan_State from 1 (asked for) to 2 (running), then back
 * to 0, or to 3 when a connection target is waiting; 4 is the connection being polled. Results and
 * registered sensors live in GolfDocment::m_SenInfo, so the tests check that model beside the
 * popup's own list. A frame is 0.25 s, which the step counts rely on.
 */
#include "sensor/PopBlueTooth1.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopupFixture.h"
#include "model/GolfSenInfo.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"

namespace sensor_test {
namespace {

// Top to bottom, in the same order as m_ScanView_Texts: index 2 here and index 2 there are the
// same row. The scroll limits expected below follow from there being three rows.
constexpr const char* kRows[] = {"PopBlueTooth1/Panel/ScanList/Row0",
                                 "PopBlueTooth1/Panel/ScanList/Row1",
                                 "PopBlueTooth1/Panel/ScanList/Row2"};
constexpr const char* kMsg = "PopBlueTooth1/Panel/MsgBox/Text";

class PopBlueTooth1Test : public PopupTest {
  protected:
    // Boots the supervisor, adds sensors 1 to `sensors` and opens the popup; its scan starts
    // in the first frame and has stopped after 5 s more.
    PopBlueTooth1* OpenScanned(int sensors) {
        // The sensors go in after the boot but before the popup opens, because the scan begins
        // with the popup's first frame. A test that needs an unusual sensor adds it to m_Central
        // before calling this and may pass 0.
        BootToLoop();
        for (int n = 1; n <= sensors; ++n) {
            m_Central->AddSensor(Def(n));
        }
        PopBlueTooth1* pop = Open<PopBlueTooth1>("PopBlueTooth1");
        Step();
        // These checks are EXPECT because gtest's ASSERT macros return without a value and so do
        // not compile in a function that returns a pointer.
        EXPECT_EQ(pop->m_BlueToothScan_State, 2);
        StepSeconds(PopBlueTooth1::kScanTime);
        EXPECT_EQ(pop->m_BlueToothScan_State, 0);
        return pop;
    }

    // Gives the visible rows from top to bottom: "-" stands for a hidden row and "?" for a shown
    // row without text, so a failure tells the two apart.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (const char* row : kRows) {
            rows.push_back(m_Harness->IsShown(row) ? m_Harness->TextOf(row).value_or("?") : "-");
        }
        return rows;
    }

    bool MarkerShown() const { return m_Harness->IsShown("PopBlueTooth1/Panel/ScanList/Select"); }
    // True needs both buttons visible. False may mean that just one is hidden, so the test with
    // fewer results than rows checks each button by itself.
    bool SlidersShown() const {
        return m_Harness->IsShown("PopBlueTooth1/Panel/SliderUp") &&
               m_Harness->IsShown("PopBlueTooth1/Panel/SliderDown");
    }
};

TEST_F(PopBlueTooth1Test, FiveAcceptedSensorsScrollToTheLastThree) {
    SimulatedSensorDef refused = Def(6);
    refused.m_Name = "Z0000006";  // a first letter the name filter refuses
    m_Central->AddSensor(refused);
    PopBlueTooth1* pop = OpenScanned(5);

    EXPECT_EQ(GolfDocment::m_SenInfo.m_ScanResult_SensorList.size(), 5u);
    EXPECT_EQ(pop->m_ScanView_SensorList.size(), 5u);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"A0000001", "A0000002", "A0000003"}));
    EXPECT_TRUE(SlidersShown());
    // The highest list index the top row may show: 5 entries - 3 rows = 2.
    EXPECT_EQ(pop->m_ScanView_SelMax, 2);
    EXPECT_TRUE(m_Harness->IsShown("PopBlueTooth1/Panel/MsgBox") == false);

    ASSERT_TRUE(Tap("PopBlueTooth1/Panel/SliderDown"));
    EXPECT_EQ(pop->m_ScanView_SelTop, 1);
    // From top 1 a step of 5 would reach 6; it is held at the limit of 2, which puts entries 2, 3
    // and 4 in the rows.
    pop->ButClick_ScanSliderButton(5);
    Step();
    EXPECT_EQ(pop->m_ScanView_SelTop, 2);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"A0000003", "A0000004", "A0000005"}));

    EXPECT_FALSE(MarkerShown());
    ASSERT_TRUE(Tap(kRows[2]));
    // The chosen number is an index into the whole list, not a row: top 2 + row 2 = entry 4, whose
    // name is A0000005.
    EXPECT_EQ(pop->m_ScanView_SelNum, 4);
    EXPECT_EQ(pop->m_BlueToothScan_ConnectName, "A0000005");
    EXPECT_TRUE(MarkerShown());
    const auto* marker = RectTransform::Of(pop->m_ScanView_Select.get());
    const auto* row2 = RectTransform::Of(pop->m_ScanView_Texts[2]->gameObject());
    EXPECT_EQ(marker->anchoredPosition().y, row2->anchoredPosition().y);

    // Top 1 shows entries 1 to 3, so the chosen entry 4 is out of view and its marker must hide.
    // Scrolling back to top 2 brings both back, which shows that scrolling keeps the choice.
    pop->ButClick_ScanSliderButton(-1);
    Step();
    EXPECT_FALSE(MarkerShown());
    pop->ButClick_ScanSliderButton(1);
    Step();
    EXPECT_TRUE(MarkerShown());
    pop->ButClick_ScanSliderButton(-5);
    EXPECT_EQ(pop->m_ScanView_SelTop, 0);

    // The marker follows a chosen entry from row to row.
    pop->m_ScanView_SelNum = 1;
    // With the top at 0, entry 1 belongs on row 1. The field was written directly, so the marker
    // can move only once a frame has run.
    Step();
    const auto* row1 = RectTransform::Of(pop->m_ScanView_Texts[1]->gameObject());
    EXPECT_EQ(marker->anchoredPosition().y, row1->anchoredPosition().y);
}

TEST_F(PopBlueTooth1Test, FewerResultsThanRowsKeepTheFirstEntryVisible) {
    PopBlueTooth1* pop = OpenScanned(2);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"A0000001", "A0000002", "-"}));
    EXPECT_FALSE(m_Harness->IsShown("PopBlueTooth1/Panel/SliderUp"));
    EXPECT_FALSE(m_Harness->IsShown("PopBlueTooth1/Panel/SliderDown"));
    // The same formula as with five sensors, 2 - 3 = -1. The lower bound of 0 has to win over this
    // limit, or a step would leave the top at -1 and row 0 without an entry.
    EXPECT_EQ(pop->m_ScanView_SelMax, -1);
    for (int step : {1, -1, 5}) {
        pop->ButClick_ScanSliderButton(step);
        EXPECT_EQ(pop->m_ScanView_SelTop, 0) << step;
    }
}

TEST_F(PopBlueTooth1Test, ARepeatedNameIsListedOnceWithTheLaterAddress) {
    SimulatedSensorDef first = Def(7);
    SimulatedSensorDef second = Def(8);
    // Two addresses under one name. Entries are matched by name, so the second sensor replaces the
    // address (m_Str2) of the first instead of adding a row, in the popup's list and in the model
    // alike.
    second.m_Name = first.m_Name;
    m_Central->AddSensor(first);
    m_Central->AddSensor(second);
    PopBlueTooth1* pop = OpenScanned(0);
    ASSERT_EQ(pop->m_ScanView_SensorList.size(), 1u);
    EXPECT_EQ(pop->m_ScanView_SensorList[0].m_Str2, Id(8));
    ASSERT_EQ(GolfDocment::m_SenInfo.m_ScanResult_SensorList.size(), 1u);
    EXPECT_EQ(GolfDocment::m_SenInfo.m_ScanResult_SensorList[0].m_Str2, Id(8));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"A0000007", "-", "-"}));
}

TEST_F(PopBlueTooth1Test, AChosenRowIsRegisteredConnectedAndActivatedAtItsPoll) {
    PopBlueTooth1* pop = OpenScanned(3);
    // No frame runs between this call and the checks that follow: the model entry, the saved file
    // and the message are all in place before the connection has succeeded.
    pop->ButClick_ScanListSelect(1);
    EXPECT_EQ(pop->m_BlueToothScan_State, 4);
    ASSERT_EQ(GolfDocment::m_SenInfo.m_BlueTooth_SensorList.size(), 1u);
    EXPECT_EQ(GolfDocment::m_SenInfo.m_BlueTooth_SensorList[0].m_Str1, "A0000002");
    EXPECT_EQ(ReadFile("BluetoothM.txt"), "A0000002\n" + Id(2) + "\n");
    EXPECT_EQ(m_Harness->TextOf(kMsg), "Connecting... ");
    EXPECT_EQ(m_Harness->TextOf("PopBlueTooth1/Panel/ListField/ListName"), "A0000002");

    // Authenticated within the first second, but only the poll makes it active.
    Step(kFramesPerSecond - 1);
    EXPECT_TRUE(Link().IsConnect(Id(2)));
    EXPECT_FALSE(Link().HasActiveID());
    EXPECT_EQ(m_Harness->TextOf(kMsg), "Connecting... ");
    // The fourth frame completes the first second and with it the first poll, which finds the
    // sensor connected and makes it the active one.
    Step();
    EXPECT_EQ(m_Harness->TextOf(kMsg), "Success !");
    EXPECT_EQ(Link().GetActiveID(), Id(2));
    EXPECT_EQ(pop->m_BlueToothScan_State, 0);
    EXPECT_FALSE(pop->m_BlueToothScan_ConnectUse);
    Step();
    const std::vector<std::string>& writes = m_Central->FindSensor(Id(2))->Writes();
    // Searched for anywhere in the writes, since connecting may have sent others before it.
    EXPECT_NE(std::find(writes.begin(), writes.end(), "FNDD\r"), writes.end());
}

TEST_F(PopBlueTooth1Test, AFailedRegistrySaveIsLoggedAndTheConnectionGoesOn) {
    PopBlueTooth1* pop = OpenScanned(2);
    // A directory now holds the registry's file name, so the file cannot be written; the child
    // inside keeps a plain remove from clearing the way.
    std::filesystem::create_directories(m_Data / "BluetoothM.txt" / "blocked");
    PlatformLog::ClearTail();
    pop->ButClick_ScanListSelect(0);
    EXPECT_EQ(LogCount("Sensor registry: "), 1);
    // The failed save costs only the file: the entry stays in memory and the connection runs to
    // its end.
    EXPECT_EQ(GolfDocment::m_SenInfo.m_BlueTooth_SensorList.size(), 1u);
    EXPECT_EQ(m_Harness->TextOf(kMsg), "Connecting... ");
    Step(kFramesPerSecond);
    EXPECT_EQ(Link().GetActiveID(), Id(1));
}

TEST_F(PopBlueTooth1Test, ASensorThatNeverAuthenticatesFailsAfterTheEleventhPoll) {
    SimulatedSensorDef stranger = Def(4);
    // The name passes the filter, so the sensor is listed and can be chosen, but its identity
    // reply keeps it from ever authenticating.
    stranger.m_Identity.m_IdentityReply = "OTHERONE";
    m_Central->AddSensor(stranger);
    PopBlueTooth1* pop = OpenScanned(0);
    pop->ButClick_ScanListSelect(0);
    Step(PopBlueTooth1::kPollMax * kFramesPerSecond);
    // Ten seconds give ten polls and the popup is still waiting; the poll of the eleventh second
    // is the one that gives up.
    EXPECT_EQ(pop->m_BlueToothScan_TimeCount, 10);
    EXPECT_EQ(m_Harness->TextOf(kMsg), "Connecting... ");
    Step(kFramesPerSecond);
    EXPECT_EQ(m_Harness->TextOf(kMsg), "Failed to invoke sensor.");
    EXPECT_EQ(pop->m_BlueToothScan_State, 0);
    EXPECT_FALSE(Link().HasActiveID());
    // Registration comes before the connection and is not undone when that fails.
    EXPECT_EQ(ReadFile("BluetoothM.txt"), "A0000004\n" + Id(4) + "\n");
    EXPECT_EQ(GolfDocment::m_SenInfo.m_BlueTooth_SensorList.size(), 1u);
}

TEST_F(PopBlueTooth1Test, ATargetGoneFromTheResultsGives503WithItsName) {
    PopBlueTooth1* pop = OpenScanned(1);
    // Sets by hand a scan with a connection waiting on its result. The pending flag is what sends
    // the finished scan to state 3 instead of 0; no sensor 9 was added, so the look-up finds
    // nothing.
    pop->m_BlueToothScan_ConnectUse = true;
    pop->m_BlueToothScan_ConnectName = "A0000009";
    pop->m_BlueToothScan_State = 1;
    Step();
    StepSeconds(PopBlueTooth1::kScanTime);
    EXPECT_EQ(pop->m_BlueToothScan_State, 3);  // the look-up comes the frame after the scan
    Step();
    EXPECT_EQ(pop->m_BlueToothScan_State, 0);
    EXPECT_EQ(m_Harness->TextOf(kMsg), "A0000009\nFailed to invoke sensor.");
    EXPECT_FALSE(pop->m_BlueToothScan_ConnectUse);
    EXPECT_TRUE(pop->m_BlueToothScan_ConnectName.empty());
}

TEST_F(PopBlueTooth1Test, AddRefusesASecondSensorAndAsksForAChoice) {
    PopBlueTooth1* pop = OpenScanned(2);
    pop->ButClick_Add();
    EXPECT_EQ(pop->m_MsgBox_Type, 302);
    EXPECT_EQ(m_Harness->TextOf(kMsg), "Please make a selection from the list.");

    // Sensor 1 is registered and entry 1 is sensor 2, so the refusal comes from the limit of one
    // sensor and not from a repeated name.
    GolfDocment::m_SenInfo.BlueTooth_SensorList_ADD("A0000001", Id(1));
    pop->m_ScanView_SelNum = 1;
    pop->ButClick_Add();
    EXPECT_EQ(pop->m_MsgBox_Type, 304);
    EXPECT_EQ(m_Harness->TextOf(kMsg), "Unable to register.\nMaximum enrollment count.");
    EXPECT_EQ(GolfDocment::m_SenInfo.m_BlueTooth_SensorList.size(), 1u);

    // Hidden in the first quarter of each second, gone once its 3 s are past.
    const std::vector<bool> shown{true, true,  true, false, true, true,
                                  true, false, true, true,  true, false};
    // Frame 0 ends at 0.25 s. Frames 3, 7 and 11 end on whole seconds, where the text blinks off
    // while its box stays. At exactly 3.0 s the box is still up; it closes one frame later, at
    // 3.25 s.
    for (std::size_t frame = 0; frame < shown.size(); ++frame) {
        Step();
        EXPECT_TRUE(m_Harness->IsShown("PopBlueTooth1/Panel/MsgBox")) << frame;
        EXPECT_EQ(m_Harness->IsShown(kMsg), shown[frame]) << frame;
    }
    Step();
    EXPECT_FALSE(m_Harness->IsShown("PopBlueTooth1/Panel/MsgBox"));
    EXPECT_FALSE(pop->m_MsgBox_Show);
}

TEST_F(PopBlueTooth1Test, AddRegistersTheChosenEntryWhenNoneIs) {
    PopBlueTooth1* pop = OpenScanned(2);
    // Set directly because choosing a row would already register the sensor and start connecting,
    // leaving nothing for Add to do.
    pop->m_ScanView_SelNum = 1;
    pop->ButClick_Add();
    EXPECT_EQ(m_Harness->TextOf(kMsg), "A0000002\nSensor registration succeeded.");
    EXPECT_EQ(ReadFile("BluetoothM.txt"), "A0000002\n" + Id(2) + "\n");
}

TEST_F(PopBlueTooth1Test, MessageTimesByCode) {
    PopBlueTooth1* pop = OpenScanned(0);
    const std::vector<std::pair<int, float>> cases{
        {200, 300.0f}, {301, 3.0f}, {302, 3.0f},   {303, 3.0f}, {304, 3.0f},
        {401, 3.0f},   {402, 3.0f}, {500, 300.0f}, {501, 3.0f}, {502, 3.0f},
        {503, 3.0f},   {504, 3.0f}, {0, 10.0f},    {505, 10.0f}};
    for (const auto& [code, time] : cases) {
        pop->MsgBox_SetEvent(code, "A0000001");
        EXPECT_EQ(pop->m_MsgBox_TimeMax, time) << code;
    }
    // The loop ends with code 505, so this is the text of a code without a message of its own: a
    // single space.
    EXPECT_EQ(m_Harness->TextOf(kMsg), " ");
}

TEST_F(PopBlueTooth1Test, CloseTwiceDuringTheSlideOutUnloadsOnceAfterHalfASecond) {
    BootToLoop();
    PopBlueTooth1* pop = Open<PopBlueTooth1>("PopBlueTooth1");
    Step();
    auto* panel = RectTransform::Of(pop->m_Mesh.get());
    const Vector2 rest = pop->m_AniPos[0];
    const float height = 720.0f;
    // The popup rests at m_AniPos[0] and slides in from one screen height above it. The slide is
    // linear over two frames, so one frame leaves it half a height away.
    EXPECT_EQ(pop->m_AniPos[1].y, rest.y + height);
    EXPECT_EQ(panel->anchoredPosition().y, rest.y + height / 2.0f);  // 0.25 s into the slide-in
    pop->ButClick_Exit();                                            // ignored: the slide-in runs
    Step();
    EXPECT_EQ(panel->anchoredPosition().y, rest.y);
    EXPECT_FALSE(pop->m_AniUse);
    m_Harness->ClearSounds();

    pop->ButClick_Exit();
    EXPECT_TRUE(pop->m_AniUse);
    EXPECT_FALSE(pop->m_AniCome);
    // Emptied here so that the check at the end covers just the closing: a second unload or a late
    // access that logs would show up.
    PlatformLog::ClearTail();
    Step();
    EXPECT_EQ(panel->anchoredPosition().y, rest.y + height / 2.0f);
    // The second click lands in the middle of the slide-out: it neither plays another sound nor
    // restarts the slide, so the popup still goes on the next frame.
    pop->ButClick_Exit();
    EXPECT_EQ(ButtonSounds(0), 1);
    EXPECT_TRUE(SceneManager::IsLoaded("PopBlueTooth1"));
    EXPECT_TRUE(GolfDocment::gViewDlg.m_Pop_BlueTooth1);
    Step();
    EXPECT_FALSE(SceneManager::IsLoaded("PopBlueTooth1"));
    EXPECT_FALSE(GolfDocment::gViewDlg.m_Pop_BlueTooth1);
    EXPECT_EQ(GameObject::Find("PopBlueTooth1"), nullptr);
    EXPECT_TRUE(PlatformLog::Tail().empty());
}

TEST_F(PopBlueTooth1Test, ScanButtonStartsAfreshAndOnlySoundTypeOneClicks) {
    PopBlueTooth1* pop = OpenScanned(4);
    pop->ButClick_ScanSliderButton(1);
    m_Harness->ClearSounds();
    // The lists, the scroll position and the state are reset inside the call; the sliders and the
    // message follow in the next frame.
    pop->ButClick_Scan(0);
    EXPECT_EQ(ButtonSounds(0), 0);
    EXPECT_EQ(pop->m_ScanView_SelTop, 0);
    EXPECT_TRUE(pop->m_ScanView_SensorList.empty());
    EXPECT_TRUE(GolfDocment::m_SenInfo.m_ScanResult_SensorList.empty());
    EXPECT_EQ(pop->m_BlueToothScan_State, 1);
    Step();
    EXPECT_FALSE(SlidersShown());
    EXPECT_EQ(m_Harness->TextOf(kMsg), "Searching sensor.");
    ASSERT_TRUE(Tap("PopBlueTooth1/Panel/Scan"));
    EXPECT_EQ(ButtonSounds(0), 1);
    StepSeconds(PopBlueTooth1::kScanTime);
    EXPECT_EQ(pop->m_ScanView_SensorList.size(), 4u);
    EXPECT_TRUE(SlidersShown());
}

TEST_F(PopBlueTooth1Test, RowsSliderAndAddPlayNoSound) {
    PopBlueTooth1* pop = OpenScanned(4);
    m_Harness->ClearSounds();
    ASSERT_TRUE(Tap("PopBlueTooth1/Panel/SliderDown"));
    ASSERT_TRUE(Tap("PopBlueTooth1/Panel/Add"));
    ASSERT_TRUE(Tap(kRows[0]));
    // The slider tap moved the top to 1, so row 0 holds entry 1. The row is tapped last because
    // choosing it starts a connection.
    EXPECT_EQ(pop->m_ScanView_SelNum, 1);
    EXPECT_TRUE(m_Harness->PlayedClips().empty());
}

TEST_F(PopBlueTooth1Test, TheAdapterResetRunsInThePopupWithItsOwnLines) {
    BootToLoop();
    _GolfLib::GolfSenInfo& info = GolfDocment::m_SenInfo;
    PopBlueTooth1* pop = Open<PopBlueTooth1>("PopBlueTooth1");
    Step();
    // Message 500 lasts 300 s and the whole reset takes under ten, so when the box is gone at the
    // end, the reset closed it and not its own timer.
    pop->MsgBox_SetEvent(500);
    info.m_BlueToothReSet_Use = true;
    info.m_BlueToothReSet_State = 0;
    info.m_BlueToothReSet_Times = 0.0f;
    Step(2);  // 0.5 s: no sensor listed
    EXPECT_EQ(info.m_BlueToothReSet_State, 2);
    Step();
    EXPECT_EQ(info.m_BlueToothReSet_State, 3);
    StepSeconds(4.0f);
    Step(2);
    EXPECT_EQ(info.m_BlueToothReSet_State, 5);
    StepSeconds(4.0f);
    EXPECT_TRUE(info.m_BlueToothReSet_Use);
    // The last wait has to be exceeded, not just reached: after exactly 4 s the reset is still in
    // use, and one more frame ends it.
    Step();
    EXPECT_FALSE(info.m_BlueToothReSet_Use);
    EXPECT_EQ(info.m_BlueToothReSet_State, 0);
    EXPECT_FALSE(pop->m_MsgBox_Show);
    EXPECT_EQ(LogCount("PopBlueTooth1 : 블루투스 ReSet End"), 1);
    // The reset's state sits in the shared sensor info and the supervisor has a log line of its
    // own for it; none here shows that the popup alone carried the reset out.
    EXPECT_EQ(LogCount("Main Senser : 블루투스 리셋"), 0);
}

}  // namespace
}  // namespace sensor_test
