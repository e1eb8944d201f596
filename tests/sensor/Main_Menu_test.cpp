#include "sensor/Main_Menu.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "SupervisorFixture.h"
#include "platform/engine/SceneManager.h"
#include "platform/widgets/RectTransform.h"

namespace {

using _GolfLib::_GAME_MODE;
using _GolfLib::_VIEW_MODE;
using _GolfLib::GolfDocment;
using sensor_test::SupervisorTest;

using MenuTest = SupervisorTest;

TEST_F(MenuTest, TabShowsInPlayExceptInModesWithTheirOwnMenus) {
    struct Case {
        _GAME_MODE mode;
        bool shown;
    };
    const std::vector<Case> cases = {
        {_GAME_MODE::STROKE_PUTTING, true},    {_GAME_MODE::GATEBALL_PRACTICE1, true},
        {_GAME_MODE::GATEBALL_COURT1, true},   {_GAME_MODE::GATEBALL_COURT2, true},
        {_GAME_MODE::MINI_BOAT1, true},        {_GAME_MODE::STROKE_APPROACH, false},
        {_GAME_MODE::GAME_STROKE, false},      {_GAME_MODE::GAME_LONG, false},
        {_GAME_MODE::PUTTING_PRACTICE, false}, {_GAME_MODE::MINI_PUTSHORT, false},
        {_GAME_MODE::MINI_PUTLONG, false},
    };
    PlayView(_GAME_MODE::GATEBALL_COURT1);
    Boot();
    for (const Case& c : cases) {
        GolfDocment::gPlay.m_GameMode = c.mode;
        Step();
        EXPECT_EQ(Shown(m_Menu->m_ObjTab), c.shown) << static_cast<int>(c.mode);
    }
}

// An armed swing, a ball that is not READY, the score card or the loading popup hide the tab
// and close the list; the setup view hides it too and the main menu shows no tab.
TEST_F(MenuTest, TabHidesAndTheListClosesWhileTheScreenIsBusy) {
    PlayView(_GAME_MODE::GATEBALL_COURT1);
    Boot();
    auto& ball = GolfDocment::gUser.m_UserData[0].m_BallData;
    struct Case {
        const char* label;
        std::function<void()> change;
        std::function<void()> undo;
    };
    const std::vector<Case> cases = {
        {"armed", [] { GolfDocment::m_SenData.m_Ready_State = 1; },
         [] { GolfDocment::m_SenData.m_Ready_State = 0; }},
        {"moving", [&] { ball.m_State = 11; }, [&] { ball.m_State = 10; }},
        {"score card", [] { GolfDocment::gViewDlg.m_Pop_ScoreCard = true; },
         [] { GolfDocment::gViewDlg.m_Pop_ScoreCard = false; }},
        {"loading", [] { GolfDocment::gViewDlg.m_Pop_Loading = true; },
         [] { GolfDocment::gViewDlg.m_Pop_Loading = false; }},
        {"setup", [] { GolfDocment::gPlay.m_ViewMode = _VIEW_MODE::SETUP; },
         [] { GolfDocment::gPlay.m_ViewMode = _VIEW_MODE::PLAY; }},
    };
    for (const Case& c : cases) {
        Step();
        ASSERT_TRUE(Shown(m_Menu->m_ObjTab)) << c.label;
        m_Menu->ButClick_Tab();
        ASSERT_TRUE(m_Menu->m_ListShow);
        c.change();
        Step();
        EXPECT_FALSE(Shown(m_Menu->m_ObjTab)) << c.label;
        EXPECT_FALSE(m_Menu->m_ListShow) << c.label;
        EXPECT_FALSE(Shown(m_Menu->m_ObjExit)) << c.label;
        c.undo();
    }
    GolfDocment::gPlay.m_ViewMode = _VIEW_MODE::SELECT;
    Step();
    EXPECT_FALSE(Shown(m_Menu->m_ObjTab));
}

// In play the list offers the exit entry, and the sensor entry only with more than one
// registered sensor; the back entry never shows. Entries line up from the tab leftwards, each
// (twice the tab rectangle's x) - 2 from the one before.
TEST_F(MenuTest, PlayListOffersExitAndTheSensorEntryWithTwoSensors) {
    PlayView(_GAME_MODE::GATEBALL_COURT1);
    auto& info = GolfDocment::m_SenInfo;
    info.BlueTooth_SensorList_ADD("A0000001", "11");
    Boot();
    Step();
    const RectTransform* tabRect = m_Menu->m_ObjTab->GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(m_Menu->m_ListMoveX, 2.0f * tabRect->rect().x);
    EXPECT_FLOAT_EQ(m_Menu->m_ListMoveX, -120.0f);
    const Vector3 tab = m_Menu->m_ObjTab->transform()->localPosition();

    m_Menu->ButClick_Tab();
    EXPECT_TRUE(m_Menu->m_ListShow);
    EXPECT_FALSE(Shown(m_Menu->m_ObjOption));
    EXPECT_FALSE(Shown(m_Menu->m_ObjSenser));
    EXPECT_FALSE(Shown(m_Menu->m_ObjPrev));
    ASSERT_TRUE(Shown(m_Menu->m_ObjExit));
    EXPECT_FLOAT_EQ(m_Menu->m_ObjExit->transform()->localPosition().x, tab.x - 122.0f);
    m_Menu->ButClick_Tab();
    EXPECT_FALSE(m_Menu->m_ListShow);
    EXPECT_FALSE(Shown(m_Menu->m_ObjExit));

    info.BlueTooth_SensorList_ADD("A0000002", "22");
    m_Menu->ButClick_Tab();
    ASSERT_TRUE(Shown(m_Menu->m_ObjSenser));
    ASSERT_TRUE(Shown(m_Menu->m_ObjExit));
    EXPECT_FLOAT_EQ(m_Menu->m_ObjSenser->transform()->localPosition().x, tab.x - 122.0f);
    EXPECT_FLOAT_EQ(m_Menu->m_ObjExit->transform()->localPosition().x, tab.x - 244.0f);
    EXPECT_FLOAT_EQ(m_Menu->m_ObjExit->transform()->localPosition().y, tab.y);
    EXPECT_FALSE(Shown(m_Menu->m_ObjPrev));
    EXPECT_EQ(ButtonSounds(0), 3);
}

// In the main menu the list would offer settings and exit (the tab itself is hidden there).
TEST_F(MenuTest, SelectListOffersSettingsAndExit) {
    Boot();
    Step();
    m_Menu->ButClick_Tab();
    EXPECT_TRUE(Shown(m_Menu->m_ObjOption));
    EXPECT_FALSE(Shown(m_Menu->m_ObjSenser));
    EXPECT_TRUE(Shown(m_Menu->m_ObjExit));
    const Vector3 tab = m_Menu->m_ObjTab->transform()->localPosition();
    EXPECT_FLOAT_EQ(m_Menu->m_ObjOption->transform()->localPosition().x, tab.x - 122.0f);
    EXPECT_FLOAT_EQ(m_Menu->m_ObjExit->transform()->localPosition().x, tab.x - 244.0f);
}

// The entries close the list and open their scenes on top: exit everywhere, settings only in
// the main menu.
TEST_F(MenuTest, EntriesCloseTheListAndOpenTheirScenes) {
    std::vector<std::string> built;
    for (const char* scene : {"PopExitGame", "OptionMain", "PopBlueTooth2"}) {
        SceneManager::Register(scene, [&built, scene] { built.emplace_back(scene); });
    }
    PlayView(_GAME_MODE::GATEBALL_COURT1);
    Boot();
    Step();
    m_Menu->ButClick_Tab();
    m_Menu->ButClick_Option();  // not in play
    EXPECT_FALSE(m_Menu->m_ListShow);
    m_Menu->ButClick_Tab();
    m_Menu->ButClick_Senser();
    m_Menu->ButClick_Tab();
    m_Menu->ButClick_Prev();
    EXPECT_FALSE(m_Menu->m_ListShow);
    m_Menu->ButClick_Tab();
    m_Menu->ButClick_Exit();
    EXPECT_FALSE(Shown(m_Menu->m_ObjExit));
    GolfDocment::gPlay.m_ViewMode = _VIEW_MODE::SELECT;
    m_Menu->ButClick_Option();
    Step();
    EXPECT_EQ(built, (std::vector<std::string>{"PopBlueTooth2", "PopExitGame", "OptionMain"}));
    EXPECT_EQ(ButtonSounds(0), 9);
    for (const char* scene : {"PopExitGame", "OptionMain", "PopBlueTooth2"}) {
        SceneManager::Unregister(scene);
    }
}

}  // namespace
