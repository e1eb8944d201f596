#include <optional>
#include <string>

#include "gateball/GameSelect01.h"
#include "gateball/MenuFixture.h"
#include "gateball_ai/GateBallAI.h"
#include "golf/GolfMenuPanel.h"
#include "model/GolfGameMode.h"
#include "model/GolfViewMode.h"
#include "platform/engine/SceneManager.h"
#include "ui/GolfUiScenes.h"

namespace {

using _GolfLib::_GAME_MODE;
using _GolfLib::_LANG_MODE;
using _GolfLib::_VIEW_MODE;
using _GolfLib::GateBallAI;
using _GolfLib::GolfDocment;

constexpr const char* kGolf = "GameSelect01/BackImg/Golf";
constexpr const char* kPanel = "GameSelect01/GolfPanel/Panel";

std::string Button(const std::string& name) {
    return std::string(kPanel) + "/Box/" + name;
}

class GolfMenuPanelTest : public MenuFixture {
  protected:
    GolfMenuPanel* Open() {
        EXPECT_TRUE(h_.LoadScene(GameSelect01::kSceneName));
        h_.Step();
        h_.ClearSounds();
        return Find<GolfMenuPanel>("GameSelect01/GolfPanel");
    }
};

// The panel is hidden with the menu and opens from the GOLF button with its click.
TEST_F(GolfMenuPanelTest, GolfButtonOpensThePanelAndBackClosesIt) {
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(h_.IsShown(kGolf));
    EXPECT_FALSE(h_.IsShown(kPanel));
    ASSERT_TRUE(h_.TapWidget(kGolf));
    EXPECT_TRUE(h_.IsShown(kPanel));
    EXPECT_EQ(Clicks(), 1);
    GateBallAI::m_Active = true;
    h_.ClearSounds();
    ASSERT_TRUE(h_.TapWidget(Button("Back")));
    EXPECT_FALSE(h_.IsShown(kPanel));
    EXPECT_EQ(Clicks(), 1);
    EXPECT_FALSE(GateBallAI::m_Active);
    EXPECT_TRUE(SceneManager::IsLoaded(GameSelect01::kSceneName));
    // The gateball buttons answer as before once the panel is closed.
    ASSERT_TRUE(h_.TapWidget("GameSelect01/BackImg/Court"));
    EXPECT_TRUE(SceneManager::IsLoaded("GameSetup_GateBallCourt01"));
}

// Each game button: the view, the mode, the course and hole where the mode needs them (else
// left as they were), the computer opponent off, one click and its scene in place of the menu.
TEST_F(GolfMenuPanelTest, EachButtonSetsItsModeAndLoadsItsScene) {
    struct Case {
        const char* button;
        _VIEW_MODE view;
        _GAME_MODE mode;
        int course;
        int hole;
        const char* scene;
    };
    constexpr int kUntouched = 5100;
    constexpr int kUntouchedHole = 5;
    // The stroke setup's course tab selects the first stroke course from the first hole as it
    // loads.
    const Case cases[] = {
        {"Stroke", _VIEW_MODE::SETUP, _GAME_MODE::GAME_STROKE, 11000, 0, "GameSetup_Stroke"},
        {"Approach", _VIEW_MODE::SETUP, _GAME_MODE::STROKE_APPROACH, 11000, 0, "GameSetup_Stroke"},
        {"Putting", _VIEW_MODE::SETUP, _GAME_MODE::STROKE_PUTTING, 11000, 0, "GameSetup_Stroke"},
        {"MiniPutShort", _VIEW_MODE::SETUP, _GAME_MODE::MINI_PUTSHORT, 4000, 1, "GameSetup_Mini01"},
        {"MiniPutLong", _VIEW_MODE::SETUP, _GAME_MODE::MINI_PUTLONG, 4000, 1, "GameSetup_Mini01"},
        {"LongDrive", _VIEW_MODE::PLAY, _GAME_MODE::GAME_LONG, 3000, 0, "PopLoading"},
        {"PuttingPractice", _VIEW_MODE::PLAY, _GAME_MODE::PUTTING_PRACTICE, 4000, 0, "PopLoading"},
    };
    for (const Case& c : cases) {
        Open();
        GolfDocment::gCourse.Course_SetSelect(kUntouched);
        GolfDocment::gCourse.Hole_SetSelect(kUntouchedHole);
        GateBallAI::m_Active = true;
        ASSERT_TRUE(h_.TapWidget(kGolf)) << c.button;
        h_.ClearSounds();
        ASSERT_TRUE(h_.TapWidget(Button(c.button))) << c.button;
        EXPECT_EQ(GolfDocment::gPlay.m_ViewMode.load(), c.view) << c.button;
        EXPECT_EQ(GolfDocment::gPlay.m_GameMode.load(), c.mode) << c.button;
        EXPECT_EQ(GolfDocment::gCourse.Course_GetSelect(), c.course) << c.button;
        EXPECT_EQ(GolfDocment::gCourse.Hole_GetSelect(), c.hole) << c.button;
        EXPECT_FALSE(GateBallAI::m_Active) << c.button;
        EXPECT_TRUE(SceneManager::IsLoaded(c.scene)) << c.button;
        EXPECT_FALSE(SceneManager::IsLoaded(GameSelect01::kSceneName)) << c.button;
        EXPECT_EQ(Clicks(), 1) << c.button;
        h_.Step(2);  // the loading screen's own request for the loader goes ahead
    }
}

// GOLF SETTINGS asks for "OptionMain" on top only in the select view (the engine names the
// scene nobody has built yet); otherwise only the click.
TEST_F(GolfMenuPanelTest, SettingsOnlyInTheSelectView) {
    for (const _VIEW_MODE view : {_VIEW_MODE::SELECT, _VIEW_MODE::SETUP, _VIEW_MODE::PLAY}) {
        bool built = false;
        SceneManager::Register(GolfMenuPanel::kSettingsScene, [&built] {
            built = true;
            GameObject::Create("Settings");
        });
        Open();
        GolfDocment::gPlay.m_ViewMode = view;
        ASSERT_TRUE(h_.TapWidget(kGolf));
        h_.ClearSounds();
        ASSERT_TRUE(h_.TapWidget(Button("Option")));
        EXPECT_EQ(built, view == _VIEW_MODE::SELECT) << static_cast<int>(view);
        EXPECT_TRUE(SceneManager::IsLoaded(GameSelect01::kSceneName));
        EXPECT_EQ(Clicks(), 1);
        SceneManager::Unregister(GolfMenuPanel::kSettingsScene);
    }
    // The settings screen itself opens over the menu.
    RegisterGolfUiScenes();
    Open();
    GolfDocment::gPlay.m_ViewMode = _VIEW_MODE::SELECT;
    ASSERT_TRUE(h_.TapWidget(kGolf));
    ASSERT_TRUE(h_.TapWidget(Button("Option")));
    EXPECT_TRUE(SceneManager::IsLoaded(GolfMenuPanel::kSettingsScene));
    EXPECT_NE(GameObject::Find(GolfMenuPanel::kSettingsScene), nullptr);
    h_.Step();
    EXPECT_TRUE(GolfDocment::gViewDlg.m_PopOpiton_Main);
    EXPECT_TRUE(SceneManager::IsLoaded(GameSelect01::kSceneName));
}

// By taps: GOLF, settings, a language step on the version page; the menu behind saves the
// language and re-captions itself; the list pages on and the screen closes.
TEST_F(GolfMenuPanelTest, TheSettingsLanguageStepSavesAndRecaptionsTheMenu) {
    Open();
    GolfDocment::gPlay.m_ViewMode = _VIEW_MODE::SELECT;
    ASSERT_TRUE(h_.TapWidget(kGolf));
    ASSERT_TRUE(h_.TapWidget(Button("Option")));
    h_.Step(2);
    ASSERT_TRUE(GolfDocment::gViewDlg.m_PopOpiton_Main);
    const std::optional<std::string> before = h_.TextOf(Button("Option") + "/Text");
    ASSERT_TRUE(before.has_value());
    ASSERT_TRUE(h_.TapWidget("OptionMain/Panel/Version/Language/Plus"));
    h_.Step();
    EXPECT_EQ(GolfDocment::gPlay.m_LangMode, _LANG_MODE::KOREA);
    EXPECT_FALSE(GolfDocment::gPlay.m_LangChange);  // taken by the menu
    EXPECT_EQ(Read(Data("LangMode.txt")).substr(0, 1), "1");
    EXPECT_NE(h_.TextOf(Button("Option") + "/Text"), before);
    ASSERT_TRUE(h_.TapWidget("OptionMain/Panel/ButListNext"));
    ASSERT_TRUE(h_.TapWidget("OptionMain/Panel/List5"));
    EXPECT_TRUE(h_.IsShown("OptionMain/Panel/Angle1"));
    ASSERT_TRUE(h_.TapWidget("OptionMain/Panel/ButListNext"));
    ASSERT_TRUE(h_.TapWidget("OptionMain/Panel/List5"));
    EXPECT_TRUE(h_.IsShown("OptionMain/Panel/Video"));
    ASSERT_TRUE(h_.TapWidget("OptionMain/Panel/ButExit"));
    h_.Step();
    EXPECT_FALSE(SceneManager::IsLoaded(GolfMenuPanel::kSettingsScene));
    EXPECT_FALSE(GolfDocment::gViewDlg.m_PopOpiton_Main);
    EXPECT_TRUE(SceneManager::IsLoaded(GameSelect01::kSceneName));
}

// The captions in every language, the GOLF button's too; a language changed under the menu is
// taken up in the next frame.
TEST_F(GolfMenuPanelTest, CaptionsFollowTheLanguage) {
    struct Case {
        _LANG_MODE lang;
        const char* golf;
        const char* stroke;
        const char* approach;
        const char* longDrive;
    };
    const Case cases[] = {
        {_LANG_MODE::ENGLISH, "GOLF", "STROKE GAME", "APPROACH GAME", "DRIVING RANGE"},
        {_LANG_MODE::KOREA, "골프", "스트로크 게임", "어프로치 게임", "장타 연습"},
        {_LANG_MODE::JAPAN, "ゴルフ", "ストロークゲーム設定", "アプローチゲーム設定", "打球練習"},
        {_LANG_MODE::CHINA, "高尔夫", "比赛游戏", "切杆游戏", "练习场"},
        {_LANG_MODE::TAIWAN, "高爾夫", "STROKE GAME", "APPROACH GAME", "DRIVING RANGE"},
    };
    for (const Case& c : cases) {
        GolfDocment::gPlay.m_LangMode = c.lang;
        Open();
        const auto lang = static_cast<int>(c.lang);
        EXPECT_EQ(h_.TextOf(std::string(kGolf) + "/Text"), c.golf);
        ASSERT_TRUE(h_.TapWidget(kGolf));
        EXPECT_EQ(h_.TextOf(std::string(kPanel) + "/Box/Title"), c.golf);
        EXPECT_EQ(h_.TextOf(Button("Stroke/Text")), c.stroke) << lang;
        EXPECT_EQ(h_.TextOf(Button("Approach/Text")), c.approach) << lang;
        EXPECT_EQ(h_.TextOf(Button("LongDrive/Text")), c.longDrive) << lang;
        const auto captions = GolfMenuPanel::Captions(lang);
        EXPECT_EQ(h_.TextOf(Button("MiniPutShort/Text")), captions[GolfMenuPanel::kMiniPutShort]);
        EXPECT_EQ(h_.TextOf(Button("Back/Text")), captions[GolfMenuPanel::kBack]);
    }
    GolfDocment::gPlay.m_LangMode = _LANG_MODE::ENGLISH;
    Open();
    ASSERT_TRUE(h_.TapWidget(kGolf));
    GolfDocment::gPlay.m_LangMode = _LANG_MODE::KOREA;
    GolfDocment::gPlay.m_LangChange = true;
    h_.Step();
    EXPECT_EQ(h_.TextOf(std::string(kGolf) + "/Text"), "골프");
    EXPECT_EQ(h_.TextOf(Button("Putting/Text")), "퍼팅 게임");
}

}  // namespace
