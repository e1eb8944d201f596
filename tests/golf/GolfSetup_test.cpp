/*
 * Drives the stroke and mini setup scenes by widget taps and direct handler calls, then compares
 * the shared document, the shown texts, the highlight positions and the saved option file. Nearly
 * every test goes through an open helper that writes mode and view into the document, loads the
 * scene, runs a frame and clears the sounds, so click counts start from zero. Opening is itself
 * under test: it resets players and may change the course selection, so values set before it probe
 * the reset and values set after it survive. The last test needs no scene and calls the step rules
 * directly.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "gateball/GameSelect01.h"
#include "gateball/MenuFixture.h"
#include "golf/GameSetupDlg_User1.h"
#include "golf/GameSetup_Mini01.h"
#include "golf/GameSetup_MiniOption1.h"
#include "golf/GameSetup_Stroke.h"
#include "golf/GameSetup_StrokeCourse.h"
#include "golf/GameSetup_StrokeOption.h"
#include "golf/GolfSetupRules.h"
#include "model/GolfCompile.h"
#include "model/GolfGameMode.h"
#include "model/GolfLevel.h"
#include "model/GolfTee.h"
#include "model/GolfViewMode.h"
#include "platform/engine/SceneManager.h"
#include "platform/os/PlatformInfo.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace {

using _GolfLib::_COMPILE_COMPANY;
using _GolfLib::_GAME_MODE;
using _GolfLib::_GOLF_LEVEL;
using _GolfLib::_GOLF_TEE;
using _GolfLib::_LANG_MODE;
using _GolfLib::_VIEW_MODE;
using _GolfLib::GolfDocment;
using _GolfLib::GolfUser;
namespace fs = std::filesystem;

// Both roots end in a slash, because the path helpers and Tab append to them without adding one.
constexpr const char* kStroke = "GameSetup_Stroke/BackImg/";
constexpr const char* kMini = "GameSetup_Mini01/BackImg/";

std::string Stroke(const std::string& path) {
    return kStroke + path;
}
std::string Mini(const std::string& path) {
    return kMini + path;
}
// Dereferences the slot at once, so it must exist; the tests here use slots 0 to 9.
GolfUser& User(int slot) {
    return *GolfDocment::gUser.UserData_GetSlot(slot);
}

class GolfSetupTest : public MenuFixture {
  protected:
    // Edition and platform kind are global and some tests change them. Resetting them here rather
    // than at the end of a test also covers a test that a fatal assertion cuts short.
    void TearDown() override {
        GolfDocment::gCompile.m_Compile_Company = _COMPILE_COMPANY::BRELLIN;
        PlatformInfo::SetKind(PlatformKind::Device);
        MenuFixture::TearDown();
    }
    // The mode has to be in the document before the load, because title and player columns depend
    // on it. Sounds are cleared last, so a later Clicks() counts only what the test pressed. The
    // pointer belongs to the scene just loaded; tests that open the scene again look their
    // components up again.
    GameSetup_Stroke* OpenStroke(_GAME_MODE mode = _GAME_MODE::GAME_STROKE) {
        GolfDocment::gPlay.m_GameMode = mode;
        GolfDocment::gPlay.m_ViewMode = _VIEW_MODE::SETUP;
        EXPECT_TRUE(h_.LoadScene(GameSetup_Stroke::kSceneName));
        h_.Step();
        h_.ClearSounds();
        return Find<GameSetup_Stroke>(GameSetup_Stroke::kSceneName);
    }
    // Also selects course 4000 and hole 1, so that Start has a course to play whatever selection
    // an earlier step left behind, such as the unknown 12345 in the start test.
    GameSetup_Mini01* OpenMini(_GAME_MODE mode = _GAME_MODE::MINI_PUTSHORT) {
        GolfDocment::gPlay.m_GameMode = mode;
        GolfDocment::gPlay.m_ViewMode = _VIEW_MODE::SETUP;
        GolfDocment::gCourse.Course_SetSelect(4000);
        GolfDocment::gCourse.Hole_SetSelect(1);
        EXPECT_TRUE(h_.LoadScene(GameSetup_Mini01::kSceneName));
        h_.Step();
        h_.ClearSounds();
        return Find<GameSetup_Mini01>(GameSetup_Mini01::kSceneName);
    }
    // For kStroke and "Course" the path is "GameSetup_Stroke/BackImg/Tabs/Course". This object can
    // be found while another tab is open; it is the Content below it that is hidden.
    template <class T>
    T* Tab(const std::string& root, const char* tab) {
        return Find<T>((root + "Tabs/" + tab).c_str());
    }
    // An unknown path fails the test but returns the origin instead of stopping, so the remaining
    // comparisons still run.
    Vector3 PositionOf(const std::string& path) const {
        const GameObject* go = GameObject::Find(path);
        EXPECT_NE(go, nullptr) << path;
        return go != nullptr ? go->transform()->position() : Vector3{};
    }
    // Tells which button a highlight marks: the highlight is one object moved onto the chosen
    // button. The small tolerance absorbs float rounding. Two unknown paths would compare equal at
    // the origin, yet PositionOf has then already failed the test.
    bool SamePlace(const std::string& a, const std::string& b) const {
        return (PositionOf(a) - PositionOf(b)).magnitude() < 1e-3f;
    }
    // The green speed the option reader takes from the saved file.
    static int SavedGreenSpeed() {
        // Reads into an object of its own, so the options in memory keep their values and can
        // differ from what the file gives back.
        _GolfLib::GolfOption saved;
        saved.FileLoad();
        return saved.m_GreenSpeed.load();
    }
};

// The title by mode and language, the tab and exit captions, the background picture.
TEST_F(GolfSetupTest, StrokeTitleByModeAndLanguage) {
    struct Case {
        _LANG_MODE lang;
        _GAME_MODE mode;
        const char* title;
    };
    // Not every language has titles of its own: Taiwan gets the same stroke title as English. Mode
    // NO still yields a title in Chinese.
    const Case cases[] = {
        {_LANG_MODE::ENGLISH, _GAME_MODE::GAME_STROKE, "STROKE GAME"},
        {_LANG_MODE::ENGLISH, _GAME_MODE::STROKE_APPROACH, "APPROACH GAME"},
        {_LANG_MODE::KOREA, _GAME_MODE::STROKE_PUTTING, "퍼팅 게임"},
        {_LANG_MODE::JAPAN, _GAME_MODE::GAME_STROKE, "ストロークゲーム設定"},
        {_LANG_MODE::JAPAN, _GAME_MODE::STROKE_APPROACH, "アプローチゲーム設定"},
        {_LANG_MODE::CHINA, _GAME_MODE::STROKE_PUTTING, "推杆游戏"},
        {_LANG_MODE::CHINA, _GAME_MODE::NO, "比赛游戏"},
        {_LANG_MODE::TAIWAN, _GAME_MODE::GAME_STROKE, "STROKE GAME"},
        {_LANG_MODE::TAIWAN, _GAME_MODE::STROKE_PUTTING, "PUTTING GAME"},
    };
    // Each case loads the scene again with its language already set; no language is switched under
    // an open screen.
    for (const Case& c : cases) {
        GolfDocment::gPlay.m_LangMode = c.lang;
        GameSetup_Stroke* frame = OpenStroke(c.mode);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(h_.TextOf(Stroke("Title")), c.title) << static_cast<int>(c.lang);
    }
    GolfDocment::gPlay.m_LangMode = _LANG_MODE::JAPAN;
    GameSetup_Stroke* frame = OpenStroke();
    EXPECT_EQ(h_.TextOf(Stroke("Exit/Text")), "ゲーム終了");
    EXPECT_EQ(frame->m_Company_BackImg.get()->sprite(), "01_Company/BackGround02");
    GolfDocment::gPlay.m_LangMode = _LANG_MODE::ENGLISH;
    OpenStroke();
    EXPECT_EQ(h_.TextOf(Stroke("Tab0/Text")), "Player");
    EXPECT_EQ(h_.TextOf(Stroke("Tab1/Text")), "Golf Course");
    EXPECT_EQ(h_.TextOf(Stroke("Tab2/Text")), "Option");
    EXPECT_EQ(h_.TextOf(Stroke("Exit/Text")), "EXIT");
}

// Opening tab n: its caption black with its highlight, panel and header; the others white and
// hidden. The mini screen's two tabs alike; its title by mode.
TEST_F(GolfSetupTest, TabsOpenOneAtATime) {
    GameSetup_Stroke* frame = OpenStroke();
    const char* panels[] = {"Players", "Course", "Option"};
    // Starts by pressing the tab that is already open, then skips one, steps back and returns. The
    // repeated press counts as a click too, which makes four below.
    for (int open : {0, 2, 1, 0}) {
        frame->ButClick_Next(open);
        h_.Step();
        EXPECT_EQ(frame->m_TabMode_Num, open);
        // Compared with the tab's own caption, so the check holds in any language.
        EXPECT_EQ(h_.TextOf(Stroke("Tabs/TabTitle")), frame->m_TabMode_Cap[open].get()->text());
        for (int i = 0; i < 3; ++i) {
            const std::string tab = "Tab" + std::to_string(i);
            EXPECT_EQ(frame->m_TabMode_Cap[i].get()->color(),
                      i == open ? Color(0.0f, 0.0f, 0.0f, 1.0f) : Color(1.0f, 1.0f, 1.0f, 1.0f));
            EXPECT_EQ(h_.IsShown(Stroke(tab + "/Selected")), i == open);
            EXPECT_EQ(h_.IsShown(Stroke(std::string("Tabs/") + panels[i] + "/Content")), i == open);
        }
    }
    EXPECT_EQ(Clicks(), 4);
    frame->TabMode_Change(3);  // no such tab: nothing changes
    EXPECT_EQ(frame->m_TabMode_Num, 0);

    struct MiniCase {
        _GAME_MODE mode;
        const char* title;
    };
    for (const MiniCase& c : {MiniCase{_GAME_MODE::MINI_PUTSHORT, "SHORT PUTTING GAME"},
                              MiniCase{_GAME_MODE::MINI_PUTLONG, "LONG PUTTING GAME"},
                              MiniCase{_GAME_MODE::GAME_STROKE, ""}}) {
        GameSetup_Mini01* mini = OpenMini(c.mode);
        ASSERT_NE(mini, nullptr);
        EXPECT_EQ(h_.TextOf(Mini("Title")), c.title);
        EXPECT_TRUE(h_.IsShown(Mini("Tab0")));
        EXPECT_TRUE(h_.IsShown(Mini("Tab1")));
        EXPECT_EQ(h_.TextOf(Mini("Tabs/TabTitle")), "Player");
        mini->ButClick_TabModeChange(1);
        h_.Step();
        EXPECT_EQ(h_.TextOf(Mini("Tabs/TabTitle")), "Option");
        EXPECT_FALSE(h_.IsShown(Mini("Tabs/Players/Content")));
        EXPECT_TRUE(h_.IsShown(Mini("Tabs/Option/Content")));
        // The caption of the closed tab stays visible; only its panel goes.
        EXPECT_TRUE(h_.IsShown(Mini("Tab0/Text")));
    }
}

// Start only with a selected course: the play view and the loading screen; otherwise only the
// click. Exit: the select view and the menu.
TEST_F(GolfSetupTest, StartNeedsACourseAndExitLeadsToTheMenu) {
    GameSetup_Stroke* frame = OpenStroke();
    // Must follow the opening: the course tab selects a stroke course as the scene opens and would
    // overwrite the number. No course has this one, so Start leaves view and scene as they are.
    GolfDocment::gCourse.Course_SetSelect(12345);
    frame->ButClick_Start();
    h_.Step();
    EXPECT_EQ(GolfDocment::gPlay.m_ViewMode.load(), _VIEW_MODE::SETUP);
    EXPECT_TRUE(SceneManager::IsLoaded(GameSetup_Stroke::kSceneName));
    EXPECT_EQ(Clicks(), 1);
    frame->ButClick_Exit();
    h_.Step();
    EXPECT_EQ(GolfDocment::gPlay.m_ViewMode.load(), _VIEW_MODE::SELECT);
    EXPECT_TRUE(SceneManager::IsLoaded(GameSelect01::kSceneName));

    GameSetup_Mini01* mini = OpenMini();
    mini->ButClick_Start();
    h_.Step();
    EXPECT_EQ(GolfDocment::gPlay.m_ViewMode.load(), _VIEW_MODE::PLAY);
    EXPECT_TRUE(SceneManager::IsLoaded("PopLoading"));
    // One click, not three: opening the mini screen cleared those of the stroke screen's Start and
    // Exit.
    EXPECT_EQ(Clicks(), 1);
    h_.Step(2);
    OpenMini()->ButClick_Exit();
    h_.Step();
    EXPECT_EQ(GolfDocment::gPlay.m_ViewMode.load(), _VIEW_MODE::SELECT);
    EXPECT_TRUE(SceneManager::IsLoaded(GameSelect01::kSceneName));
}

// The players tab resets slots 0 to 3 as "Player1" .. "Player4", tee WHITE, level AMA, slot
// 0 playing; slots 4 to 9 keep what they had. Columns and captions by mode.
TEST_F(GolfSetupTest, PlayersTabResetsTheFourPlayers) {
    // Gives all ten slots values that differ from the defaults, so a reset shows in slots 0 to 3
    // and an untouched slot shows in 4 to 9.
    for (int s = 0; s < 10; ++s) {
        User(s).Enable_SetPlay(true);
        User(s).Enable_SetExit(true);
        User(s).LogIn_NickName = "kept" + std::to_string(s);
        User(s).Tee_Type = 4;
        User(s).m_Level = 2;
    }
    OpenStroke();
    for (int s = 0; s < 10; ++s) {
        if (s < 4) {
            // Slots count from 0 and names from 1, so slot 3 becomes "Player4".
            EXPECT_EQ(User(s).LogIn_NickName, "Player" + std::to_string(s + 1));
            EXPECT_EQ(User(s).Enable_GetPlay(), s == 0) << s;
            EXPECT_FALSE(User(s).Enable_GetExit()) << s;
            EXPECT_EQ(User(s).Tee_Type, static_cast<int>(_GOLF_TEE::WHITE)) << s;
            EXPECT_EQ(User(s).m_Level.load(), static_cast<int>(_GOLF_LEVEL::AMA)) << s;
            EXPECT_EQ(h_.TextOf(Stroke("Tabs/Players/Content/User" + std::to_string(s) +
                                       "/NameShadow/Name")),
                      User(s).LogIn_NickName);
        } else {
            EXPECT_EQ(User(s).LogIn_NickName, "kept" + std::to_string(s));
            EXPECT_TRUE(User(s).Enable_GetPlay()) << s;
            EXPECT_EQ(User(s).Tee_Type, 4) << s;
        }
    }
    // Kept without a screen root, so the same path serves both the stroke and the mini screen.
    const std::string players = "Tabs/Players/Content/";
    EXPECT_EQ(h_.TextOf(Stroke(players + "Column0")), "Player Name");
    EXPECT_EQ(h_.TextOf(Stroke(players + "Column1")), "Bats");
    EXPECT_EQ(h_.TextOf(Stroke(players + "Column2")), "Level");
    EXPECT_EQ(h_.TextOf(Stroke(players + "Column3")), "Tee Position");
    EXPECT_EQ(h_.TextOf(Stroke(players + "Next/Text")), "Next");
    EXPECT_TRUE(h_.IsShown(Stroke(players + "User0/Enable/Mark")));
    EXPECT_FALSE(h_.IsShown(Stroke(players + "User1/Enable/Mark")));

    // The putting and approach games hide the tee caption, the marks and the highlight.
    for (const _GAME_MODE mode : {_GAME_MODE::STROKE_PUTTING, _GAME_MODE::STROKE_APPROACH}) {
        // Only the tee parts depend on these modes; the level column and buttons must stay.
        OpenStroke(mode);
        EXPECT_FALSE(h_.IsShown(Stroke(players + "Column3"))) << static_cast<int>(mode);
        EXPECT_TRUE(h_.IsShown(Stroke(players + "Column2")));
        for (int t = 0; t < 3; ++t) {
            EXPECT_FALSE(h_.IsShown(Stroke(players + "User0/Tee" + std::to_string(t))));
        }
        EXPECT_FALSE(h_.IsShown(Stroke(players + "User0/TeeSel")));
        EXPECT_TRUE(h_.IsShown(Stroke(players + "User0/Level0")));
    }
    // Back in the stroke game the tee parts return, so the hiding does not outlast the scene that
    // did it.
    OpenStroke();
    EXPECT_TRUE(h_.IsShown(Stroke(players + "Column3")));
    EXPECT_TRUE(h_.IsShown(Stroke(players + "User0/TeeSel")));

    // The mini tab hides the level and tee captions; its rows have neither.
    OpenMini();
    EXPECT_TRUE(h_.IsShown(Mini(players + "Column1")));
    EXPECT_FALSE(h_.IsShown(Mini(players + "Column2")));
    EXPECT_FALSE(h_.IsShown(Mini(players + "Column3")));
    EXPECT_EQ(User(0).LogIn_NickName, "Player1");
    EXPECT_TRUE(User(0).Enable_GetPlay());

    GolfDocment::gPlay.m_LangMode = _LANG_MODE::KOREA;
    OpenStroke();
    EXPECT_EQ(h_.TextOf(Stroke(players + "User0/Level0/Text")), "하급");
    EXPECT_EQ(h_.TextOf(Stroke(players + "User0/Level2/Text")), "상급");
    GolfDocment::gPlay.m_LangMode = _LANG_MODE::JAPAN;
    OpenStroke();
    // The default name is stored in the user data in the current language, not translated on
    // display: slot 1 holds the Japanese name with number 2.
    EXPECT_EQ(User(1).LogIn_NickName, "プレイヤー2");
    EXPECT_EQ(h_.TextOf(Stroke(players + "User0/Level1/Text")), "LV.2");
    EXPECT_EQ(h_.TextOf(Stroke(players + "Column1")), "左右選択");
}

// A row's buttons and what its highlights follow.
TEST_F(GolfSetupTest, PlayerRowButtons) {
    OpenStroke();
    const std::string row = Stroke("Tabs/Players/Content/User1/");
    // Cuts the trailing slash, since the component sits on the row object itself: the path ends in
    // "User1", not "User1/".
    auto* dlg = Find<GameSetupDlg_User1>((row + "").substr(0, row.size() - 1).c_str());
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->m_SlotNum, 1);

    // Playing toggles; the only player toggled off stays on.
    ASSERT_TRUE(h_.TapWidget(row + "Enable"));
    EXPECT_TRUE(User(1).Enable_GetPlay());
    EXPECT_TRUE(h_.IsShown(row + "Enable/Mark"));
    ASSERT_TRUE(h_.TapWidget(row + "Enable"));
    EXPECT_FALSE(User(1).Enable_GetPlay());
    ASSERT_TRUE(h_.TapWidget(Stroke("Tabs/Players/Content/User0/Enable")));
    EXPECT_TRUE(User(0).Enable_GetPlay());
    EXPECT_EQ(GolfDocment::gUser.UserData_GetEnableStateCount(), 1);

    struct Arg {
        int argument;
        int value;
    };
    // The arguments 0 to 2 are stored as they are. After 5 and -1 the level reads 2, the highest
    // level button.
    for (const Arg a : {Arg{0, 0}, Arg{1, 1}, Arg{2, 2}, Arg{5, 2}, Arg{-1, 2}}) {
        dlg->ButClick_Level(a.argument);
        EXPECT_EQ(User(1).m_Level.load(), a.value) << a.argument;
    }
    // The argument is a button number, not the stored tee: button 1 stores 2 and button 2 stores
    // 3, so value 1 cannot be reached from this row. After 7 and -3 the tee reads 3.
    for (const Arg a : {Arg{0, 0}, Arg{1, 2}, Arg{2, 3}, Arg{7, 3}, Arg{-3, 3}}) {
        dlg->ButClick_TeeType(a.argument);
        EXPECT_EQ(User(1).Tee_Type, a.value) << a.argument;
    }
    // Zero means left-handed and the other arguments tried, 5 included, right-handed.
    for (const Arg a : {Arg{0, 0}, Arg{1, 1}, Arg{5, 1}}) {
        dlg->ButClick_Batter(a.argument);
        EXPECT_EQ(User(1).m_Batter_Right.load(), a.value != 0) << a.argument;
    }
    // Drops whatever the direct handler calls sounded, so exactly the three taps below are
    // counted.
    h_.ClearSounds();
    // Highlights: batting side, tee mark (RED, WHITE, BLUE for any other tee), level caption;
    // a level outside 0..2 leaves the highlight where it was.
    ASSERT_TRUE(h_.TapWidget(row + "BatL"));
    EXPECT_FALSE(User(1).m_Batter_Right.load());
    ASSERT_TRUE(h_.TapWidget(row + "Level0"));
    ASSERT_TRUE(h_.TapWidget(row + "Tee0"));
    h_.Step();
    EXPECT_EQ(Clicks(), 3);
    EXPECT_TRUE(SamePlace(row + "BatSel", row + "BatL"));
    // The level highlight sits on the button's caption, while those for batting side and tee sit
    // on the button itself.
    EXPECT_TRUE(SamePlace(row + "LevelSel", row + "Level0/Text"));
    EXPECT_TRUE(SamePlace(row + "TeeSel", row + "Tee0"));
    // Written straight into the user data, with no button pressed. That the highlights move after
    // one frame shows they follow the data and not the taps. Level 7 has no caption, so its
    // highlight stays on Level0 from the tap before.
    User(1).Tee_Type = static_cast<int>(_GOLF_TEE::YELLOW);
    User(1).m_Level = 7;
    User(1).m_Batter_Right = true;
    h_.Step();
    EXPECT_TRUE(SamePlace(row + "TeeSel", row + "Tee2"));
    EXPECT_TRUE(SamePlace(row + "LevelSel", row + "Level0/Text"));
    EXPECT_TRUE(SamePlace(row + "BatSel", row + "BatR"));
    User(1).Tee_Type = static_cast<int>(_GOLF_TEE::WHITE);
    h_.Step();
    EXPECT_TRUE(SamePlace(row + "TeeSel", row + "Tee1"));
}

// The course tab lists only the stroke courses of the list, here "Pelloren", selects it with
// 18 holes from the first; rows without a course stay hidden. A course chosen again resets
// holes and start hole; the hole buttons move their highlights.
TEST_F(GolfSetupTest, CourseTabListsTheStrokeCourses) {
    // Neither value may survive the opening: the selection must turn from 4000 to 11000 and the
    // hole count from 6 to 18.
    GolfDocment::gCourse.Course_SetSelect(4000);
    GolfDocment::gCourse.HolePlay_SetMax(6);
    OpenStroke();
    auto* course = Tab<GameSetup_StrokeCourse>(kStroke, "Course");
    ASSERT_NE(course, nullptr);
    // Course 4000, with which the mini game starts, is not listed; 11000 is the only entry and so
    // takes row 0.
    EXPECT_EQ(course->m_Course_List, std::vector<int>{11000});
    EXPECT_EQ(GolfDocment::gCourse.Course_GetSelect(), 11000);
    EXPECT_EQ(GolfDocment::gCourse.HolePlay_GetMax(), 18);
    EXPECT_EQ(GolfDocment::gCourse.Hole_GetStart(), 0);
    ASSERT_TRUE(h_.TapWidget(Stroke("Tab1")));
    const std::string c = Stroke("Tabs/Course/Content/");
    EXPECT_EQ(h_.TextOf(c + "Course0/Text"), "Pelloren");
    for (int r = 1; r < 6; ++r) {
        EXPECT_FALSE(h_.IsShown(c + "Course" + std::to_string(r))) << r;
    }
    EXPECT_EQ(h_.TextOf(c + "ColumnCourse"), "COURSE  LIST");
    EXPECT_EQ(h_.TextOf(c + "ColumnHole"), "HOLE  SELECT");
    EXPECT_EQ(h_.TextOf(c + "PlayCap"), "PLAY  HOLE");
    EXPECT_EQ(h_.TextOf(c + "HoleCap"), "START  HOLE");
    EXPECT_EQ(h_.TextOf(c + "Prev/Text"), "Prev");
    EXPECT_TRUE(SamePlace(c + "PlaySel", c + "Play18"));
    EXPECT_TRUE(SamePlace(c + "HoleSel", c + "Hole0"));
    EXPECT_TRUE(SamePlace(c + "CourseSel", c + "Course0"));

    h_.ClearSounds();
    ASSERT_TRUE(h_.TapWidget(c + "Play3"));
    // One tap on a hole sets both the start hole and the selected hole, so both read 13 below.
    ASSERT_TRUE(h_.TapWidget(c + "Hole13"));
    EXPECT_EQ(GolfDocment::gCourse.HolePlay_GetMax(), 3);
    EXPECT_EQ(GolfDocment::gCourse.Hole_GetStart(), 13);
    EXPECT_EQ(GolfDocment::gCourse.Hole_GetSelect(), 13);
    h_.Step();
    EXPECT_TRUE(SamePlace(c + "PlaySel", c + "Play3"));
    EXPECT_TRUE(SamePlace(c + "HoleSel", c + "Hole13"));
    course->HolePlayMax_Select(5);  // no button: only the value
    EXPECT_EQ(GolfDocment::gCourse.HolePlay_GetMax(), 5);
    EXPECT_TRUE(SamePlace(c + "PlaySel", c + "Play3"));
    // The course is already selected, yet the tap still resets: the count goes from 5 back to 18
    // and the selected hole from 13 to 0.
    ASSERT_TRUE(h_.TapWidget(c + "Course0"));
    EXPECT_EQ(GolfDocment::gCourse.HolePlay_GetMax(), 18);
    EXPECT_EQ(GolfDocment::gCourse.Hole_GetSelect(), 0);
    // The three are Play3, Hole13 and Course0; the direct HolePlayMax_Select call made no sound.
    EXPECT_EQ(Clicks(), 3);
    // A row beyond the list changes nothing.
    course->ButClick_HolePlayMax(9);
    // The list has one course, so row 1 is the first beyond it. The hole count was put to 9 just
    // before because a selection would reset it to 18 and so give itself away.
    course->ButClick_CourseSlot(1);
    EXPECT_EQ(GolfDocment::gCourse.HolePlay_GetMax(), 9);

    GolfDocment::gPlay.m_LangMode = _LANG_MODE::KOREA;
    // The component pointer from the first opening is not used from here on; the path text in c
    // still fits the new scene.
    OpenStroke();
    ASSERT_TRUE(h_.TapWidget(Stroke("Tab1")));
    EXPECT_EQ(h_.TextOf(c + "Course0/Text"), "펠로렌");
    EXPECT_EQ(h_.TextOf(c + "ColumnHole"), "홀 선택");
    GolfDocment::gPlay.m_LangMode = _LANG_MODE::TAIWAN;
    OpenStroke();
    ASSERT_TRUE(h_.TapWidget(Stroke("Tab1")));
    EXPECT_EQ(h_.TextOf(c + "ColumnCourse"), "COURSE  LIST");
    EXPECT_EQ(h_.TextOf(c + "PlayCap"), "PLAY  HOLE");
}

// Without stroke courses every row is hidden and the selection stays.
TEST_F(GolfSetupTest, NoStrokeCourseLeavesTheSelection) {
    // Removed before the opening, because the tab gathers its list as the scene opens. Number 4000
    // is selected so that a change would be noticed.
    GolfDocment::gCourse.CourseData_DelIndex(11000);
    GolfDocment::gCourse.Course_SetSelect(4000);
    OpenStroke();
    auto* course = Tab<GameSetup_StrokeCourse>(kStroke, "Course");
    ASSERT_NE(course, nullptr);
    EXPECT_TRUE(course->m_Course_List.empty());
    EXPECT_EQ(GolfDocment::gCourse.Course_GetSelect(), 4000);
    for (const Handle<GameObject>& row : course->m_Course_Mesh) {
        // Asks for the row's own flag. The screen opens on the players tab, so the rows would
        // count as not shown in any case.
        EXPECT_FALSE(row.get()->activeSelf());
    }
}

// The add-on course folder: the first of the five that exists, resolved under the storage
// root; none gives an empty text; a development host names its own.
TEST_F(GolfSetupTest, AddOnCourseFolderIsTheFirstThatExists) {
    // Device paths are resolved below this root, which is why the folders made here repeat the
    // name: "/storage/usbdisk2" becomes "storage/usbdisk2" under the root.
    const fs::path root = top_ / "storage";
    AppPaths::SetStorageRoot(root.string());
    OpenStroke();
    EXPECT_EQ(GolfDocment::m_Directory_CousePay, "");
    fs::create_directories(root / "storage/usbdisk2/CourseDataEx");
    // The folder is looked up as the scene opens and kept in the document, so a folder made later
    // needs another opening to be noticed there.
    OpenStroke();
    EXPECT_EQ(GolfDocment::m_Directory_CousePay,
              AppPaths::ResolveStorage("/storage/usbdisk2/CourseDataEx"));
    fs::create_directories(root / "storage/usbdisk4/CourseDataEx");
    fs::create_directories(root / "storage/sdcard1/CourseDataEx");
    // Three folders exist by now and sdcard1 wins, although usbdisk2 was made first: the fixed
    // search order decides, not the age. This call does the lookup directly, without opening the
    // scene.
    EXPECT_EQ(GameSetup_StrokeCourse::CoursePay_Folder(),
              AppPaths::ResolveStorage("/storage/sdcard1/CourseDataEx"));
    PlatformInfo::SetKind(PlatformKind::DevelopmentHost);
    // The answer does not depend on the folders under the storage root, all three of which still
    // exist; nor does the test create the folder named.
    EXPECT_EQ(GameSetup_StrokeCourse::CoursePay_Folder(), "C:/CourseDataEx");
}

// The stroke options: each press steps, stores and saves once; the values as shown.
TEST_F(GolfSetupTest, StrokeOptionSteps) {
    GolfDocment::gOption.FileLoad();
    const std::string file = Data("Option.txt");
    OpenStroke();
    auto* option = Tab<GameSetup_StrokeOption>(kStroke, "Option");
    ASSERT_NE(option, nullptr);
    ASSERT_TRUE(h_.TapWidget(Stroke("Tab2")));
    const std::string o = Stroke("Tabs/Option/Content/");
    EXPECT_FALSE(h_.IsShown(o + "DoublePar"));  // only in TAVIK editions
    // Each case puts value to from, calls press with step, and expects to in memory and shown on
    // the row.
    struct Case {
        const char* line;
        void (GameSetup_StrokeOption::*press)(int);
        int* value;
        int from;
        int step;
        int to;
        const char* shown;
    };
    _GolfLib::GolfOption& opt = GolfDocment::gOption;
    // Only a marker. The green speed is read through load(), so an int pointer cannot refer to it;
    // a case carries the address of this variable instead, and the loop recognises the address and
    // uses the option itself. The variable's own value is never read.
    int green = 0;
    // Concede and green speed stop at their limits: 195 + 10 would be 205 and becomes 200, 101 -
    // 10 would be 91 and becomes 100. Concede is shown divided by 100 with one decimal, so 150
    // reads "1.5". Double par and distance unit wrap between 0 and 1 instead, and a stored unit of
    // 2 goes to 0 on a step up.
    const Case cases[] = {
        {"Concede", &GameSetup_StrokeOption::ButClick_Concede, &opt.m_ConcedeDist, 195, 10, 200,
         "2.0"},
        {"Concede", &GameSetup_StrokeOption::ButClick_Concede, &opt.m_ConcedeDist, 200, 1, 200,
         "2.0"},
        {"Concede", &GameSetup_StrokeOption::ButClick_Concede, &opt.m_ConcedeDist, 101, -10, 100,
         "1.0"},
        {"Concede", &GameSetup_StrokeOption::ButClick_Concede, &opt.m_ConcedeDist, 140, 10, 150,
         "1.5"},
        {"GreenSpeed", &GameSetup_StrokeOption::ButClick_Green, &green, 9, 1, 10, "10"},
        {"GreenSpeed", &GameSetup_StrokeOption::ButClick_Green, &green, 10, 1, 10, "10"},
        {"GreenSpeed", &GameSetup_StrokeOption::ButClick_Green, &green, 1, -1, 1, "1"},
        {"DoublePar", &GameSetup_StrokeOption::ButClick_DoublePar, &opt.m_DoubleParType, 1, 1, 0,
         "No"},
        {"DoublePar", &GameSetup_StrokeOption::ButClick_DoublePar, &opt.m_DoubleParType, 0, -1, 1,
         "Yes"},
        {"DistUnit", &GameSetup_StrokeOption::ButClick_DistUnit, &opt.m_DistUnit, 2, 1, 0, "Meter"},
        {"DistUnit", &GameSetup_StrokeOption::ButClick_DistUnit, &opt.m_DistUnit, 0, -1, 1, "Yard"},
    };
    for (const Case& c : cases) {
        // With the file gone beforehand, finding it afterwards proves that this very press saved,
        // even where the value was at its limit and did not change.
        fs::remove(file);
        h_.ClearSounds();
        if (c.value == &green) {
            opt.m_GreenSpeed = c.from;
        } else {
            *c.value = c.from;
        }
        (option->*c.press)(c.step);
        // Gives the row a frame to show the new value before its text is read.
        h_.Step();
        const int now = c.value == &green ? opt.m_GreenSpeed.load() : *c.value;
        EXPECT_EQ(now, c.to) << c.line << " " << c.from << " " << c.step;
        EXPECT_TRUE(fs::exists(file)) << c.line << " " << c.from;
        EXPECT_EQ(Clicks(), 1);
        if (std::string(c.line) != "DoublePar") {
            EXPECT_EQ(h_.TextOf(o + c.line + "/Value"), c.shown) << c.line << " " << c.from;
        } else {
            // The double-par row is hidden in this edition, so its value is read from the
            // component's caption instead of by path; entry 1 is the value.
            EXPECT_EQ(option->m_DoubleParCap[1].get()->text(), c.shown);
        }
    }
    // Green speed 10 is saved; the option reader takes 7 at the next start.
    opt.m_GreenSpeed = 9;
    option->ButClick_Green(1);
    EXPECT_EQ(SavedGreenSpeed(), 7);
    // The buttons the rows carry.
    opt.m_ConcedeDist = 150;
    ASSERT_TRUE(h_.TapWidget(o + "Concede/Up"));
    EXPECT_EQ(opt.m_ConcedeDist, 160);
    ASSERT_TRUE(h_.TapWidget(o + "GreenSpeed/Down"));
    // Down from 10, not from 7: reading the saved file above did not touch the option in memory.
    EXPECT_EQ(opt.m_GreenSpeed.load(), 9);

    // In a TAVIK edition the green speed stops at 7 and the double-par row shows, in Japanese
    // "有"/"無".
    GolfDocment::gCompile.m_Compile_Company = _COMPILE_COMPANY::TAVIK;
    GolfDocment::gPlay.m_LangMode = _LANG_MODE::JAPAN;
    // The edition has to be set before the opening, and the component is fetched again because the
    // scene is a new one.
    OpenStroke();
    option = Tab<GameSetup_StrokeOption>(kStroke, "Option");
    ASSERT_TRUE(h_.TapWidget(Stroke("Tab2")));
    EXPECT_TRUE(h_.IsShown(o + "DoublePar"));
    opt.m_GreenSpeed = 6;
    // The first press goes from 6 to 7, the other two must stay there.
    for (int press = 0; press < 3; ++press) {
        option->ButClick_Green(1);
    }
    EXPECT_EQ(opt.m_GreenSpeed.load(), 7);
    opt.m_DoubleParType = 0;
    // From 0 the first press gives 1, shown as "有"; the second wraps to 0, shown as "無".
    option->ButClick_DoublePar(1);
    h_.Step();
    EXPECT_EQ(h_.TextOf(o + "DoublePar/Value"), "有");
    option->ButClick_DoublePar(1);
    h_.Step();
    EXPECT_EQ(h_.TextOf(o + "DoublePar/Value"), "無");
    EXPECT_EQ(h_.TextOf(o + "DistUnit/Label"), "距離表示");
    EXPECT_EQ(h_.TextOf(o + "Start/Text"), "ゲームスタート");

    GolfDocment::gPlay.m_LangMode = _LANG_MODE::TAIWAN;
    OpenStroke();
    ASSERT_TRUE(h_.TapWidget(Stroke("Tab2")));
    // Captions in this language are mixed: the concede label is Chinese while the green speed
    // label keeps the English text.
    EXPECT_EQ(h_.TextOf(o + "Concede/Label"), "進球認定設定");
    EXPECT_EQ(h_.TextOf(o + "GreenSpeed/Label"), "Green Speed");
}

// The mini options: the shot count wraps within 3 to 9 and is never saved; the unit is.
TEST_F(GolfSetupTest, MiniOptionSteps) {
    GolfDocment::gOption.FileLoad();
    const std::string file = Data("Option.txt");
    OpenMini();
    auto* option = Tab<GameSetup_MiniOption1>(kMini, "Option");
    ASSERT_NE(option, nullptr);
    _GolfLib::GolfOption& opt = GolfDocment::gOption;
    struct Case {
        int from;
        int step;
        int to;
    };
    // Past 9 the count goes on at 3, and below 3 at 9. The order matters: the last case leaves 5,
    // which the row is expected to show further down.
    for (const Case c : {Case{9, 1, 3}, Case{3, -1, 9}, Case{5, 1, 6}, Case{6, -1, 5}}) {
        fs::remove(file);
        opt.m_MiniGame_ShotCount = c.from;
        option->ButClick_ShotCount(c.step);
        EXPECT_EQ(opt.m_MiniGame_ShotCount, c.to) << c.from << " " << c.step;
        EXPECT_FALSE(fs::exists(file)) << c.from;
    }
    ASSERT_TRUE(h_.TapWidget(Mini("Tab1")));
    const std::string o = Mini("Tabs/Option/Content/");
    EXPECT_EQ(h_.TextOf(o + "ShotCount/Value"), "5");
    EXPECT_EQ(h_.TextOf(o + "ShotCount/Label"), "Number of challenges");
    opt.m_DistUnit = 2;
    ASSERT_TRUE(h_.TapWidget(o + "DistUnit/Up"));
    EXPECT_EQ(opt.m_DistUnit, 0);
    // The last pass of the loop had removed the file and the shot count did not write it, so it
    // can only come from the unit press.
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(h_.TextOf(o + "DistUnit/Value"), "Meter");
}

// The step rules at their boundaries.
TEST(GolfSetupRules, StepsAtTheirBoundaries) {
    // One signature, value and step in and new value out, lets a single table cover four rules.
    struct Case {
        int (*rule)(int, int);
        int from;
        int step;
        int to;
    };
    // Distance unit, double par and shot count wrap, while concede stays within 100 to 200. The
    // near cases fix where the limit lies: shot count 8 steps to 9 and only 9 wraps to 3; concede
    // 199 steps to 200 and then stays.
    const Case cases[] = {
        {GolfSetupRules::DistUnitStep, 1, 1, 0},     {GolfSetupRules::DistUnitStep, 0, -1, 1},
        {GolfSetupRules::DistUnitStep, 2, 1, 0},     {GolfSetupRules::DistUnitStep, 0, 1, 1},
        {GolfSetupRules::ConcedeStep, 100, -1, 100}, {GolfSetupRules::ConcedeStep, 101, -1, 100},
        {GolfSetupRules::ConcedeStep, 199, 1, 200},  {GolfSetupRules::ConcedeStep, 200, 1, 200},
        {GolfSetupRules::DoubleParStep, 1, 1, 0},    {GolfSetupRules::DoubleParStep, 0, -1, 1},
        {GolfSetupRules::ShotCountStep, 9, 1, 3},    {GolfSetupRules::ShotCountStep, 8, 1, 9},
        {GolfSetupRules::ShotCountStep, 3, -1, 9},   {GolfSetupRules::ShotCountStep, 4, -1, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.rule(c.from, c.step), c.to) << c.from << " " << c.step;
    }
    // Outside the table because this rule takes a third argument. With false the top is 10, with
    // true it is 7, the limit that the options screen keeps in one edition. The bottom is 1 for
    // both.
    EXPECT_EQ(GolfSetupRules::GreenSpeedStep(9, 1, false), 10);
    EXPECT_EQ(GolfSetupRules::GreenSpeedStep(10, 1, false), 10);
    EXPECT_EQ(GolfSetupRules::GreenSpeedStep(6, 1, true), 7);
    EXPECT_EQ(GolfSetupRules::GreenSpeedStep(7, 1, true), 7);
    EXPECT_EQ(GolfSetupRules::GreenSpeedStep(1, -1, true), 1);
    EXPECT_EQ(GolfSetupRules::GreenSpeedStep(2, -1, false), 1);
}

}  // namespace
