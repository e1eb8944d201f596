/*
 * Opens the sensor popups over a running supervisor and works them through tapped buttons or
 * direct handler calls. The results are read from the texts on screen, the global option and view
 * flags, and the files written to the test's data folder. A popup's Start comes one frame after it
 * is loaded, so the tests step once before they look at it. Choices go into GolfDocment::gOption
 * and are saved at once, which is why the file can be compared right after a press. The last test
 * follows one sensor from the menu icon to a registry file read by a fresh object.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "PopupFixture.h"
#include "gateball/GameSelect01.h"
#include "gateball/GateBallMenuScenes.h"
#include "model/GolfSenInfo.h"
#include "platform/engine/Time.h"
#include "sensor/PopBlueTooth1.h"
#include "sensor/PopBlueTooth2.h"
#include "sensor/PopBlueTooth2Sub.h"
#include "sensor/PopBlueToothDlg1.h"
#include "sensor/PopBlueToothDlg2.h"
#include "sensor/PopMsgBox01.h"
#include "sensor/PopMsgSafety2.h"

namespace sensor_test {
namespace {

using _GolfLib::GolfOption;

class SensorPopupsTest : public PopupTest {
  protected:
    // Comparing this with gOption.FileSaveText() shows that the state in memory has reached the
    // disk; checking the option alone would miss a forgotten save.
    std::string OptionFile() const { return ReadFile("Option.txt"); }
};

TEST_F(SensorPopupsTest, AssignmentShowsOneRowPerRegisteredSensorInBothViews) {
    // One registered sensor means that row 0 is the single active row in both views, whichever tab
    // is showing.
    GolfDocment::m_SenInfo.BlueTooth_SensorList_ADD("A0000001", Id(1));
    BootToLoop();
    PopBlueTooth2* pop = Open<PopBlueTooth2>("PopBlueTooth2");
    Step();
    EXPECT_TRUE(GolfDocment::gViewDlg.m_Pop_BlueTooth2);
    for (int row = 0; row < PopBlueTooth2::kRows; ++row) {
        const auto n = static_cast<std::size_t>(row);
        EXPECT_EQ(pop->m_ViewLine1[n]->activeSelf(), row == 0) << row;
        EXPECT_EQ(pop->m_ViewLine2[n]->activeSelf(), row == 0) << row;
    }
    EXPECT_EQ(pop->m_TabMode_Num, 0);
    EXPECT_TRUE(Shown(pop->m_TabMode_MeshView[0]));
    EXPECT_FALSE(Shown(pop->m_TabMode_MeshView[1]));
    EXPECT_FALSE(Shown(pop->m_TabMode_MeshSel));
    EXPECT_FALSE(Shown(pop->m_TabMode_MeshBut[0]));
    EXPECT_FALSE(Shown(pop->m_TabMode_MeshBut[1]));
    // With no assignment made yet, the slots hold sensor 0, so the mark stands in row 0 for every
    // slot.
    for (int slot = 0; slot < PopBlueToothDlg1::kSlots; ++slot) {
        EXPECT_EQ(m_Harness->TextOf("PopBlueTooth2/Panel/View0/Line0/Club" + std::to_string(slot) +
                                    "/Icon"),
                  "◈")
            << slot;
    }
    EXPECT_EQ(m_Harness->TextOf("PopBlueTooth2/Panel/View0/Line0/Name"), "A0000001");

    pop->ButClick_TabMode(1);
    Step();
    EXPECT_FALSE(Shown(pop->m_TabMode_MeshView[0]));
    EXPECT_TRUE(Shown(pop->m_TabMode_MeshView[1]));
    // Player objects are numbered from 1 in the scene, unlike the club slots, so this loop
    // includes kPlayers itself.
    for (int player = 1; player <= PopBlueToothDlg2::kPlayers; ++player) {
        EXPECT_EQ(m_Harness->TextOf("PopBlueTooth2/Panel/View1/Line0/Player" +
                                    std::to_string(player) + "/Icon"),
                  "◈")
            << player;
    }
}

TEST_F(SensorPopupsTest, AClubSlotButtonMovesTheMarkAndSavesWithoutSound) {
    GolfDocment::m_SenInfo.BlueTooth_SensorList_ADD("A0000001", Id(1));
    // The second sensor is needed to make Line1 active, so that its button can be tapped.
    GolfDocment::m_SenInfo.BlueTooth_SensorList_ADD("A0000002", Id(2));
    BootToLoop();
    Open<PopBlueTooth2>("PopBlueTooth2");
    Step();
    // Clearing after the popup has started limits the later silence check to the two taps, the
    // slot button and Exit.
    m_Harness->ClearSounds();
    ASSERT_TRUE(Tap("PopBlueTooth2/Panel/View0/Line1/Club2"));
    // The club view writes to table 0: row 1, slot 2 stores sensor 1 there. A slot has one sensor,
    // so row 0 loses its mark at Club2 and keeps the one at Club1.
    EXPECT_EQ(GolfDocment::gOption.BlueTooth_GetPlaySenNum(0, 2), 1);
    EXPECT_EQ(OptionFile(), GolfDocment::gOption.FileSaveText());
    EXPECT_EQ(m_Harness->TextOf("PopBlueTooth2/Panel/View0/Line1/Club2/Icon"), "◈");
    EXPECT_EQ(m_Harness->TextOf("PopBlueTooth2/Panel/View0/Line0/Club2/Icon"), "  ");
    EXPECT_EQ(m_Harness->TextOf("PopBlueTooth2/Panel/View0/Line0/Club1/Icon"), "◈");
    ASSERT_TRUE(Tap("PopBlueTooth2/Panel/Exit"));
    EXPECT_TRUE(m_Harness->PlayedClips().empty());
    EXPECT_FALSE(SceneManager::IsLoaded("PopBlueTooth2"));
    EXPECT_FALSE(GolfDocment::gViewDlg.m_Pop_BlueTooth2);
}

TEST_F(SensorPopupsTest, AFailedOptionSaveIsLoggedAndTheAssignmentStands) {
    BootToLoop();
    std::filesystem::remove(m_Data / "Option.txt");
    // A directory that bears the option file's name can't be opened for writing, and the child
    // inside keeps it from being removed as an empty one. The regular file has to go first, or
    // creating the directory would fail.
    std::filesystem::create_directories(m_Data / "Option.txt" / "blocked");
    PopBlueTooth2* pop = Open<PopBlueTooth2>("PopBlueTooth2");
    Step();
    PlatformLog::ClearTail();
    // No sensor is registered here, so row 3 is inactive and its handler is called directly. Slot
    // 1 still takes the value 3, since a failed save doesn't roll the option back.
    pop->m_ViewLine1[3]->GetComponent<PopBlueToothDlg1>()->ButClick_Club(1);
    EXPECT_EQ(GolfDocment::gOption.BlueTooth_GetPlaySenNum(0, 1), 3);
    EXPECT_EQ(LogCount("Options: "), 1);
    Step();
    EXPECT_TRUE(SceneManager::IsLoaded("PopBlueTooth2"));
}

TEST_F(SensorPopupsTest, APlayerButtonWritesTheRowsSensorIntoAllFiveSlotsOfItsType) {
    BootToLoop();
    PopBlueTooth2* pop = Open<PopBlueTooth2>("PopBlueTooth2");
    Step();
    auto* row = pop->m_ViewLine2[1]->GetComponent<PopBlueToothDlg2>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_SenerNum, 1);
    // The argument is the table number without an offset, so 3 fills the five slots of table 3.
    // Sensor 1 is used because the untouched slots hold 0, and writing sensor 0 could not be told
    // from doing nothing.
    row->ButClick_PlayNum(3);
    for (int type = 0; type < GolfOption::kTableCount; ++type) {
        for (int slot = 0; slot < GolfOption::kClubSlots; ++slot) {
            EXPECT_EQ(GolfDocment::gOption.BlueTooth_GetPlaySenNum(type, slot), type == 3 ? 1 : 0)
                << type << slot;
        }
    }
    EXPECT_EQ(OptionFile(), GolfDocment::gOption.FileSaveText());
}

TEST_F(SensorPopupsTest, TheAlternativeRowsButtonsWriteTheirOwnType) {
    BootToLoop();
    GameObject* object = GameObject::Create("Row");
    auto* sub = object->AddComponent<PopBlueTooth2Sub>();
    // The component sits on a bare object without its popup, so the sensor number that its buttons
    // write is set by hand.
    sub->m_SenNum = 2;
    // The position in this array is the type each button must write, which lets the loop below use
    // one index for both.
    const std::array<std::function<void(int)>, 5> buttons{
        [sub](int s) { sub->ButClick_Club1(s); }, [sub](int s) { sub->ButClick_Club2(s); },
        [sub](int s) { sub->ButClick_Club3(s); }, [sub](int s) { sub->ButClick_Club4(s); },
        [sub](int s) { sub->ButClick_Club5(s); }};
    for (int type = 0; type < 5; ++type) {
        // The same number serves as type and slot, so the writes run down the diagonal: (0,0),
        // (1,1) and on to (4,4).
        buttons[static_cast<std::size_t>(type)](type);
        EXPECT_EQ(GolfDocment::gOption.BlueTooth_GetPlaySenNum(type, type), 2) << type;
        EXPECT_EQ(OptionFile(), GolfDocment::gOption.FileSaveText()) << type;
    }
    int written = 0;
    for (int type = 0; type < 5; ++type) {
        for (int slot = 0; slot < 5; ++slot) {
            written += GolfDocment::gOption.BlueTooth_GetPlaySenNum(type, slot) == 2 ? 1 : 0;
        }
    }
    // Five matches in the whole 5 by 5 grid mean that no button wrote outside its own cell.
    EXPECT_EQ(written, 5);
}

TEST_F(SensorPopupsTest, TheFirstChoiceOpenClearsItsFlagAndSavesWithoutAChoice) {
    BootToLoop();
    // The flag must be up beforehand, or finding it down after the popup opens would prove
    // nothing.
    ASSERT_TRUE(GolfDocment::gOption.m_MsgSafety2);
    Open<PopMsgSafety2>("PopMsgSafety2");
    Step();
    EXPECT_TRUE(GolfDocment::gViewDlg.m_Pop_MsgSafety2);
    EXPECT_FALSE(GolfDocment::gOption.m_MsgSafety2);
    EXPECT_TRUE(GolfDocment::gOption.m_BlueTooth_LinkPlay);
    EXPECT_EQ(OptionFile(), GolfDocment::gOption.FileSaveText());
    // A missing text object becomes an empty string here, so the checks below fail normally
    // instead of reading an empty optional.
    const std::string message = m_Harness->TextOf("PopMsgSafety2/Panel/MsgLine").value_or("");
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(message.rfind("◈  Sensor connection method setting  ◈\n", 0), 0u);
    EXPECT_NE(message.find("[ Available sensors ]\nMARVEK, ORBELA.\n"), std::string::npos);
    EXPECT_EQ(m_Harness->TextOf("PopMsgSafety2/Panel/ButYes/Text"), "Sensors [ YES ]");
    EXPECT_EQ(m_Harness->TextOf("PopMsgSafety2/Panel/ButNo/Text"), "Sensors [ NO ]");
}

TEST_F(SensorPopupsTest, ChoosingNoTurnsSensorPlayOffAndTheNextPassLetsTheSensorGo) {
    Boot();
    Step(kLoopFrames);
    Active(1);
    Open<PopMsgSafety2>("PopMsgSafety2");
    Step();
    m_Harness->ClearSounds();
    ASSERT_TRUE(Tap("PopMsgSafety2/Panel/ButNo"));
    EXPECT_EQ(ButtonSounds(0), 1);
    EXPECT_FALSE(GolfDocment::gOption.m_BlueTooth_LinkPlay);
    EXPECT_EQ(OptionFile(), GolfDocment::gOption.FileSaveText());
    EXPECT_FALSE(SceneManager::IsLoaded("PopMsgSafety2"));
    EXPECT_FALSE(GolfDocment::gViewDlg.m_Pop_MsgSafety2);
    // The button saves the option and closes the popup; letting the sensor go is checked after a
    // further frame. The sensor loses its active role but stays connected.
    Step();
    EXPECT_FALSE(Link().HasActiveID());
    EXPECT_TRUE(Link().IsConnect(Id(1)));
}

TEST_F(SensorPopupsTest, ChoosingYesTurnsSensorPlayOn) {
    // Sensor play starts switched off, so the Yes button has something to change.
    GolfDocment::gOption.m_BlueTooth_LinkPlay = false;
    BootToLoop();
    Open<PopMsgSafety2>("PopMsgSafety2");
    Step();
    ASSERT_TRUE(Tap("PopMsgSafety2/Panel/ButYes"));
    EXPECT_TRUE(GolfDocment::gOption.m_BlueTooth_LinkPlay);
    EXPECT_EQ(OptionFile(), GolfDocment::gOption.FileSaveText());
    EXPECT_FALSE(SceneManager::IsLoaded("PopMsgSafety2"));
}

TEST_F(SensorPopupsTest, TheLowBatteryNoticeBlinksByRealFrameTime) {
    BootToLoop();
    PopMsgBox01* pop = Open<PopMsgBox01>("PopMsgBox01");
    Step();
    EXPECT_TRUE(GolfDocment::gViewDlg.m_Pop_MsgBox01);
    EXPECT_EQ(m_Harness->TextOf("PopMsgBox01/Panel/MsgText"),
              "The battery of the sensor is low !\nPlease use after charging");
    EXPECT_EQ(m_Harness->TextOf("PopMsgBox01/ButOk/Text"), "OK");
    pop->m_MsgTimes = 0.0f;
    Time::setTimeScale(0.5f);  // the notice counts real time, not scaled time
    // Three frames of 0.85/3 seconds add up to 0.85 although the time scale is 0.5; scaled time
    // would have reached just 0.425.
    m_Harness->Step(1, 0.85f / 3.0f);
    m_Harness->Step(2, 0.85f / 3.0f);
    EXPECT_NEAR(pop->m_MsgTimes, 0.85f, 1e-5f);
    EXPECT_TRUE(Shown(pop->m_MsgMesh));
    m_Harness->Step(1, 0.1f);
    EXPECT_NEAR(pop->m_MsgTimes, 0.95f, 1e-5f);
    EXPECT_FALSE(Shown(pop->m_MsgMesh));
    m_Harness->Step(1, 0.1f);
    // The counter wraps at one second: 0.95 + 0.1 leaves 0.05. The text is hidden at 0.95 and
    // still hidden at 0.05, then returns at 0.15, so the dark phase spans the wrap.
    EXPECT_NEAR(pop->m_MsgTimes, 0.05f, 1e-5f);
    EXPECT_FALSE(Shown(pop->m_MsgMesh));
    m_Harness->Step(1, 0.1f);
    EXPECT_TRUE(Shown(pop->m_MsgMesh));
    Time::setTimeScale(1.0f);

    m_Harness->ClearSounds();
    ASSERT_TRUE(Tap("PopMsgBox01/ButOk"));
    EXPECT_EQ(ButtonSounds(0), 1);
    EXPECT_FALSE(SceneManager::IsLoaded("PopMsgBox01"));
    EXPECT_FALSE(GolfDocment::gViewDlg.m_Pop_MsgBox01);
}

// Every popup's flag is up while it exists and down once the scene beneath replaces it.
TEST_F(SensorPopupsTest, EachFlagIsDownAfterTheSceneBeneathIsReplaced) {
    // A pointer to member lets one loop read a different flag of gViewDlg for each scene.
    struct Case {
        const char* scene;
        bool _GolfLib::GolfViewDlg::*flag;
    };
    const std::vector<Case> cases{
        {"PopBlueTooth1", &_GolfLib::GolfViewDlg::m_Pop_BlueTooth1},
        {"PopBlueTooth2", &_GolfLib::GolfViewDlg::m_Pop_BlueTooth2},
        {"PopMsgSafety2", &_GolfLib::GolfViewDlg::m_Pop_MsgSafety2},
        {"PopMsgBox01", &_GolfLib::GolfViewDlg::m_Pop_MsgBox01},
    };
    SceneManager::Register("Beneath", [] { GameObject::Create("BeneathRoot"); });
    BootToLoop();
    for (const Case& c : cases) {
        ASSERT_TRUE(SceneManager::LoadSceneNow("Beneath"));
        ASSERT_TRUE(SceneManager::LoadSceneNow(c.scene, LoadSceneMode::Additive));
        Step();
        EXPECT_TRUE(GolfDocment::gViewDlg.*c.flag) << c.scene;
        // Loading without Additive replaces the popup as well. No frame is stepped before the
        // checks, so the flag must drop during the load itself and not in a later update.
        ASSERT_TRUE(SceneManager::LoadSceneNow("Beneath"));
        EXPECT_FALSE(GolfDocment::gViewDlg.*c.flag) << c.scene;
        EXPECT_FALSE(SceneManager::IsLoaded(c.scene)) << c.scene;
    }
    SceneManager::Unregister("Beneath");
}

// With sensor play on, the connection icon over the main menu opens the pairing
// popup; choosing a listed sensor registers, connects and activates it, and the registry file
// gives it back to a fresh start.
TEST_F(SensorPopupsTest, TheConnectionIconPairsASensorEndToEnd) {
    RegisterShellScenes();
    RegisterGateBallMenuScenes();
    // Three sensors let the test pick the middle row, so a popup that took the first or last one
    // would fail.
    for (int n = 1; n <= 3; ++n) {
        m_Central->AddSensor(Def(n));
    }
    // Lowered first, so that finding it raised later shows that entering the menu scene did it.
    GolfDocment::m_SenInfo.m_MainSenser_LoopUse = false;
    BootToLoop();
    ASSERT_TRUE(SceneManager::LoadSceneNow(GameSelect01::kSceneName));
    Step(kLoopFrames);
    ASSERT_TRUE(GolfDocment::m_SenInfo.m_MainSenser_LoopUse);
    ASSERT_TRUE(Tap("SensorOverlay/Connect"));
    ASSERT_TRUE(SceneManager::IsLoaded("PopBlueTooth1"));
    // The extra second lets the scan run out before the list is read.
    StepSeconds(PopBlueTooth1::kScanTime + 1.0f);
    // This row is asserted because the tap that follows relies on it holding sensor 2.
    ASSERT_EQ(m_Harness->TextOf("PopBlueTooth1/Panel/ScanList/Row1"), "A0000002");
    EXPECT_EQ(m_Harness->TextOf("PopBlueTooth1/Panel/ScanList/Row0"), "A0000001");
    EXPECT_EQ(m_Harness->TextOf("PopBlueTooth1/Panel/ScanList/Row2"), "A0000003");
    ASSERT_TRUE(Tap("PopBlueTooth1/Panel/ScanList/Row1"));
    StepSeconds(2.0f);
    EXPECT_EQ(Link().GetActiveID(), Id(2));
    EXPECT_EQ(m_Harness->TextOf("PopBlueTooth1/Panel/MsgBox/Text"), "Success !");
    ASSERT_TRUE(Tap("PopBlueTooth1/Panel/Exit"));
    StepSeconds(1.0f);
    EXPECT_FALSE(SceneManager::IsLoaded("PopBlueTooth1"));
    StepSeconds(3.0f);
    EXPECT_EQ(Link().GetActiveID(), Id(2));  // the supervisor keeps it active

    // A new object knows nothing of the list in memory, so what it holds after loading came from
    // the registry file: the name in m_Str1 and the ID in m_Str2.
    _GolfLib::GolfSenInfo fresh;
    fresh.BlueTooth_FileLoad();
    ASSERT_EQ(fresh.m_BlueTooth_SensorList.size(), 1u);
    EXPECT_EQ(fresh.m_BlueTooth_SensorList[0].m_Str1, "A0000002");
    EXPECT_EQ(fresh.m_BlueTooth_SensorList[0].m_Str2, Id(2));
}

}  // namespace
}  // namespace sensor_test
