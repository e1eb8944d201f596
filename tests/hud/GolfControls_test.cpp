/*
 * Builds one canvas with the golf controls side by side and checks when they show, what they
 * display and what a tap changes. The fixture puts a playing user with a READY ball in slot 0,
 * which is the state in which the setting buttons show; tests then change globals, step a frame
 * and read the widgets. Taps go through the harness by widget path, so the button has to be shown
 * and uncovered. Settings land in gOption, some of them also in a file, and popups open as scenes.
 */
#include "hud/GolfControls.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "hud/GameModeDlg_AngleCorrection1.h"
#include "hud/GameModeDlg_Area.h"
#include "hud/GameModeDlg_ClubAnalysis.h"
#include "hud/GameModeDlg_ModeTitle.h"
#include "hud/GamePlay_ClubSelect.h"
#include "kit/WidgetKit.h"
#include "model/GolfBallState.h"
#include "model/GolfGameMode.h"
#include "model/GolfUser.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/os/AppPaths.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "play/GolfAreaCode.h"
#include "support/TestFolder.h"
#include "ui/UiFixture.h"

namespace {

using _GolfLib::_GAME_MODE;
using _GolfLib::_GOLF_AREA;
using _GolfLib::GolfDocment;

constexpr const char* kScene = "GolfControlsFixture";
constexpr const char* kRoot = "CONTROLS";

// Every golf control in its own panel object on one canvas, as a golf mode scene carries them.
const std::vector<std::pair<const char*, void (*)(GameObject*)>> kControls = {
    {"AngleCorrection", GolfControls::AddAngleCorrection},
    {"Batter", GolfControls::AddBatter},
    {"ClubAnalysis", GolfControls::AddClubAnalysis},
    {"ClubSpin", GolfControls::AddClubSpin},
    {"GreenSpeed", GolfControls::AddGreenSpeed},
    {"Grid", GolfControls::AddGrid},
    {"Mulligan", GolfControls::AddMulligan},
    {"ScoreCard", GolfControls::AddScoreCard},
    {"Speed", GolfControls::AddSpeed},
    {"Area", GolfControls::AddArea},
    {"LongPlayer", GolfControls::AddLongPlayer},
    {"MiniModeTitle", GolfControls::AddMiniModeTitle},
    {"ShotCount", GolfControls::AddShotCount},
    {"MiniTargetScore", GolfControls::AddMiniTargetScore},
    {"Club", GolfControls::AddClubSelect},
};

// SetUp goes in a fixed order: option file, scene registrations, player state, load, one step. The
// ball is READY before the first frame, so the tests begin with shown buttons and an empty sound
// list.
class GolfControlsTest : public ui_test::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // Points saving at the test's data folder, so DataExists("Option.txt") can tell whether a
        // tap has saved.
        GolfDocment::gOption.m_FileName = (m_Data / "Option.txt").string();
        SceneManager::Register(kScene, [] {
            GameObject* root = WidgetKit::CreateCanvasRoot(kRoot, WidgetKit::kScreenOrder);
            // Five to a row from the top left, so each can be tapped.
            for (std::size_t i = 0; i < kControls.size(); ++i) {
                GameObject* panel =
                    WidgetKit::AddEmpty(root->transform(), kControls[i].first).get();
                kControls[i].second(panel);
                // Column i % 5 is 240 wide and row i / 5 is 130 high. Control 7 is in column 2 of
                // row 1: x 20 + 480 = 500, y -20 - 130 = -150.
                GolfControls::Place(panel, {0.0f, 1.0f},
                                    {20.0f + 240.0f * static_cast<float>(i % 5),
                                     -20.0f - 130.0f * static_cast<float>(i / 5)});
            }
        });
        for (const char* popup :
             {"PopAngleCorrection1", "PopMulligan", "PopScoreCard", "PopClubSelect"}) {
            // Empty scenes are enough, as the tests only ask whether a popup was loaded. A scene
            // registered before is kept. The lambda holds a pointer to a string literal, which
            // stays valid when the scene is loaded later.
            if (!SceneManager::IsRegistered(popup)) {
                SceneManager::Register(popup, [popup] { GameObject::Create(popup); });
            }
        }
        GolfDocment::gUser.UserPlay_SetSlot(0);
        Player().m_Enable_Play = true;
        SetState(_GolfLib::_BALL_STATE::READY);
        ASSERT_TRUE(SceneManager::LoadSceneNow(kScene, LoadSceneMode::Additive));
        m_Harness->Step();
        // Drops whatever was played while the scene came up, so Clicks() starts from 0.
        m_Harness->ClearSounds();
    }
    // Chooses hole 0 of the built-in course 5000. The angle correction stays hidden without a
    // selected hole, so its tests call this first.
    static void SelectHole() {
        GolfDocment::gCourse.CourseData_MakeBuiltIn();
        GolfDocment::gCourse.Course_SetSelect(5000);
        GolfDocment::gCourse.Hole_SetSelect(0);
        ASSERT_NE(GolfDocment::gCourse.CourseData_GetSelectHole(), nullptr);
    }
    static _GolfLib::GolfUser& Player() { return GolfDocment::gUser.m_UserData[0]; }
    static _GolfLib::GolfBall& Ball() { return Player().m_BallData; }
    static void SetState(_GolfLib::_BALL_STATE state) { Ball().m_State = static_cast<int>(state); }
    // Null when the panel or its component is missing, so a test can stop with ASSERT_NE before
    // using it.
    template <class T>
    static T* Control(const std::string& name) {
        GameObject* o = GameObject::Find(std::string(kRoot) + "/" + name);
        return o != nullptr ? o->GetComponent<T>() : nullptr;
    }
    bool Shown(const std::string& path) const {
        return m_Harness->IsShown(std::string(kRoot) + "/" + path);
    }
    std::string TextOf(const std::string& path) const {
        return m_Harness->TextOf(std::string(kRoot) + "/" + path).value_or("<none>");
    }
    // Counts the button clip alone, so other sounds played meanwhile do not disturb the number.
    int Clicks() const {
        int n = 0;
        for (const std::string& clip : m_Harness->PlayedClips()) {
            n += clip == ui_test::kButtonClip ? 1 : 0;
        }
        return n;
    }
    // The tap goes to the Mesh child, the part that is hidden when a button's rule fails.
    bool Tap(const std::string& name) {
        return m_Harness->TapWidget(std::string(kRoot) + "/" + name + "/Mesh");
    }
};

// Each setting button shows while its rule holds: READY, no swing armed and no score card for
// all nine; the intro flight hides batting side, green speed and speed unit; the angle
// correction also needs a hole, hit mode and no putter.
TEST_F(GolfControlsTest, EachSettingButtonShowsExactlyWhileItsRuleHolds) {
    // Hit mode and a hole are what the angle correction needs beyond the common rule; with both in
    // place all nine buttons show, and each case below can take away one thing.
    GolfDocment::m_SenData.m_BallHit_Mode = true;
    SelectHole();
    m_Harness->Step();
    const std::vector<std::string> buttons = {"AngleCorrection", "Batter",     "ClubAnalysis",
                                              "ClubSpin",        "GreenSpeed", "Grid",
                                              "Mulligan",        "ScoreCard",  "Speed"};
    for (const std::string& b : buttons) {
        EXPECT_TRUE(Shown(b + "/Mesh")) << b << " at a READY ball";
    }
    // set(true) breaks one condition and set(false) restores it, so the cases do not add up.
    // hidden lists the buttons that have to go.
    struct Case {
        const char* what;
        std::function<void(bool)> set;
        std::vector<std::string> hidden;
    };
    const std::vector<Case> cases = {
        {"swing armed", [](bool on) { GolfDocment::m_SenData.m_Ready_State = on ? 1 : 0; },
         buttons},
        {"score card", [](bool on) { GolfDocment::gViewDlg.m_Pop_ScoreCard = on; }, buttons},
        {"ball moving",
         [](bool on) { SetState(on ? _GolfLib::_BALL_STATE::MOVE : _GolfLib::_BALL_STATE::READY); },
         buttons},
        {"intro flight",
         [](bool on) { GolfDocment::gObjectMgr.m_Cam_IntroUse = on; },
         {"Batter", "GreenSpeed", "Speed"}},
        {"hit mode off",
         [](bool on) { GolfDocment::m_SenData.m_BallHit_Mode = !on; },
         {"AngleCorrection"}},
        {"putter", [](bool on) { Ball().SetClub(on ? 51 : 1); }, {"AngleCorrection"}},
    };
    for (const Case& c : cases) {
        c.set(true);
        m_Harness->Step();
        for (const std::string& b : buttons) {
            // Checked both ways: a listed button has to be hidden, and one that is not listed has
            // to stay. A rule that hides too much fails here as well.
            const bool hides = std::find(c.hidden.begin(), c.hidden.end(), b) != c.hidden.end();
            EXPECT_EQ(Shown(b + "/Mesh"), !hides) << b << " with " << c.what;
        }
        c.set(false);
    }
}

// The angle correction of the club class in whole steps of 25 with the sign's mark; the tap
// clicks and opens the angle-correction popup.
TEST_F(GolfControlsTest, AngleCorrectionShowsStepsAndSignAndOpensItsPopup) {
    GolfDocment::m_SenData.m_BallHit_Mode = true;
    SelectHole();
    struct Case {
        int club;
        int correction;
        const char* steps;
        int mark;
    };
    // The text is the size divided by 25 with the rest cut off: -75 gives "3", 24 and -24 both
    // give "0". The mark follows the sign of the stored value and not of the steps, so 24 has mark
    // 1, -24 has mark 2 and only a true 0 has mark 0.
    for (const Case c :
         {Case{1, -75, "3", 2}, Case{1, 24, "0", 1}, Case{1, -24, "0", 2}, Case{1, 0, "0", 0},
          Case{13, 150, "6", 1}, Case{23, -150, "6", 2}, Case{41, 50, "2", 1}}) {
        Ball().SetClub(c.club);
        // The club's own class gets the case value and the other three get 99. Read from the wrong
        // class, 99 would show "3" with mark 1, which no case expects, so a mix-up cannot pass
        // unseen.
        GolfDocment::gOption.m_AngleCorrection_HitYes_Driver = c.club == 1 ? c.correction : 99;
        GolfDocment::gOption.m_AngleCorrection_HitYes_Wood = c.club == 13 ? c.correction : 99;
        GolfDocment::gOption.m_AngleCorrection_HitYes_Iron = c.club == 23 ? c.correction : 99;
        GolfDocment::gOption.m_AngleCorrection_HitYes_Wedge = c.club == 41 ? c.correction : 99;
        m_Harness->Step();
        EXPECT_EQ(TextOf("AngleCorrection/Mesh/Text"), c.steps) << c.correction;
        // Exactly one of the three marks may be lit.
        for (int m = 0; m < 3; ++m) {
            EXPECT_EQ(Shown("AngleCorrection/Mesh/Dir" + std::to_string(m)), m == c.mark)
                << c.correction << " mark " << m;
        }
    }
    // The club is still 41 from the last case, not a putter, so the button is there to be tapped.
    // The popup is loaded in the step after the tap.
    ASSERT_TRUE(Tap("AngleCorrection"));
    m_Harness->Step();
    EXPECT_EQ(Clicks(), 1);
    EXPECT_TRUE(SceneManager::IsLoaded("PopAngleCorrection1"));
}

// Green speed 5 wraps to 1 and is saved; a stored 7 becomes 1 too; the spin type toggles and
// a stored 2 becomes 0 (not saved); the batting side turns over unsaved; the speed unit steps
// both units and saves them.
TEST_F(GolfControlsTest, TapsChangeTheirSettingsAndSaveTheStoredOnes) {
    GolfDocment::gOption.m_GreenSpeed = 5;
    ASSERT_TRUE(Tap("GreenSpeed"));
    EXPECT_EQ(GolfDocment::gOption.m_GreenSpeed.load(), 1);
    EXPECT_EQ(TextOf("GreenSpeed/Mesh/Text"), "1");
    ASSERT_TRUE(DataExists("Option.txt"));
    // A second option object reads the file back, so the check sees what was written and not just
    // the value in memory.
    _GolfLib::GolfOption saved;
    saved.FileLoad();
    EXPECT_EQ(saved.m_GreenSpeed.load(), 1);
    GolfDocment::gOption.m_GreenSpeed = 7;
    ASSERT_TRUE(Tap("GreenSpeed"));
    EXPECT_EQ(GolfDocment::gOption.m_GreenSpeed.load(), 1);
    // 0 steps to 1 in the ordinary way, while 5 and 7 come to 1 because they are at or beyond the
    // top.
    GolfDocment::gOption.m_GreenSpeed = 0;
    ASSERT_TRUE(Tap("GreenSpeed"));
    EXPECT_EQ(GolfDocment::gOption.m_GreenSpeed.load(), 1);

    // The green speed has just written this file. It is removed so that its absence further down
    // shows that neither the spin type nor the batting side saves.
    std::filesystem::remove(m_Data / "Option.txt");
    GolfDocment::gOption.m_LongDriver_SpinType = 2;
    // Only a stored 0 turns into 1, as the next tap shows; the 2 falls back to 0, and the button
    // shows its off picture.
    ASSERT_TRUE(Tap("ClubSpin"));
    EXPECT_EQ(GolfDocment::gOption.m_LongDriver_SpinType.load(), 0);
    m_Harness->Step();
    EXPECT_TRUE(Shown("ClubSpin/Mesh/SpinOff"));
    EXPECT_FALSE(Shown("ClubSpin/Mesh/SpinOn"));
    ASSERT_TRUE(Tap("ClubSpin"));
    EXPECT_EQ(GolfDocment::gOption.m_LongDriver_SpinType.load(), 1);
    m_Harness->Step();
    EXPECT_TRUE(Shown("ClubSpin/Mesh/SpinOn"));

    Player().m_Batter_Right = true;
    m_Harness->Step();
    EXPECT_EQ(TextOf("Batter/Mesh/Text"), "R");
    ASSERT_TRUE(Tap("Batter"));
    m_Harness->Step();
    EXPECT_EQ(TextOf("Batter/Mesh/Text"), "L");
    EXPECT_FALSE(DataExists("Option.txt")) << "neither spin type nor side is saved";

    // Both units start at 3, the last one, so a single tap wraps both to 0 and the text changes
    // from "ft/s" to "km/h".
    GolfDocment::gOption.m_SpeedUnit_Ball = 3;
    GolfDocment::gOption.m_SpeedUnit_Club = 3;
    m_Harness->Step();
    EXPECT_EQ(TextOf("Speed/Mesh/Text"), "ft/s");
    ASSERT_TRUE(Tap("Speed"));
    m_Harness->Step();
    EXPECT_EQ(GolfDocment::gOption.m_SpeedUnit_Ball, 0);
    EXPECT_EQ(GolfDocment::gOption.m_SpeedUnit_Club, 0);
    EXPECT_EQ(TextOf("Speed/Mesh/Text"), "km/h");
    EXPECT_TRUE(DataExists("Option.txt"));

    GolfDocment::gPlay.m_Grid_Event = false;
    // The tap only raises an event flag in gPlay; no popup opens and nothing in gOption is checked
    // for it.
    ASSERT_TRUE(Tap("Grid"));
    EXPECT_TRUE(GolfDocment::gPlay.m_Grid_Event);
    // Each popup covers the screen: it is closed before the next tap.
    for (const char* popup : {"Mulligan", "ScoreCard"}) {
        ASSERT_TRUE(Tap(popup));
        m_Harness->Step();
        const std::string scene = std::string("Pop") + popup;
        EXPECT_TRUE(SceneManager::IsLoaded(scene)) << scene;
        // Unloading is followed by a step, so the popup is really gone before the next button is
        // tapped.
        SceneManager::UnloadScene(scene);
        m_Harness->Step();
    }
    // One click for each successful tap: three on green speed, two on spin, and one each on
    // batting side, speed unit, grid, mulligan and score card.
    EXPECT_EQ(Clicks(), 10);
}

// The club-analysis picture follows the club within 0.3 s of real time, from the set of the
// switch; a long frame counts only 0.1 s; the tap turns the switch over.
TEST_F(GolfControlsTest, ClubAnalysisPictureFollowsTheClubAndTheSwitch) {
    auto* button = Control<GameModeDlg_ClubAnalysis>("ClubAnalysis");
    ASSERT_NE(button, nullptr);
    // The starting state is set by hand: with the switch off an Off picture has to show, and club
    // 13 belongs to picture 0.
    GolfDocment::gClubAnalysis.m_Active = false;
    Ball().SetClub(13);
    m_Harness->Step(20);  // past 0.3 s of 1/60 s frames
    EXPECT_TRUE(Shown("ClubAnalysis/Mesh/Off0"));
    Ball().SetClub(51);
    // Counted in full, this 1 s frame would pass the 0.3 s limit at once. It adds 0.1 s, so the
    // putter's picture is not up yet.
    m_Harness->Step(1, 1.0f);  // one long frame counts 0.1 s
    EXPECT_FLOAT_EQ(button->m_TimeMove, 0.1f);
    EXPECT_FALSE(Shown("ClubAnalysis/Mesh/Off2"));
    // 13 frames of 1/60 s add about 0.217 s to the 0.1 s, which passes 0.3 s and brings picture 2
    // in place of picture 0.
    m_Harness->Step(13);
    EXPECT_TRUE(Shown("ClubAnalysis/Mesh/Off2"));
    EXPECT_FALSE(Shown("ClubAnalysis/Mesh/Off0"));
    ASSERT_TRUE(Tap("ClubAnalysis"));
    EXPECT_TRUE(GolfDocment::gClubAnalysis.m_Active);
    // Club 27 belongs to picture 1, and after the tap it comes from the On set.
    Ball().SetClub(27);
    m_Harness->Step(20);
    EXPECT_TRUE(Shown("ClubAnalysis/Mesh/On1"));
    // Counts over both sets: exactly one of the six pictures may show, so the old one has to be
    // switched off when the club or the switch changes.
    int shown = 0;
    for (int i = 0; i < 3; ++i) {
        shown += Shown("ClubAnalysis/Mesh/On" + std::to_string(i)) ? 1 : 0;
        shown += Shown("ClubAnalysis/Mesh/Off" + std::to_string(i)) ? 1 : 0;
    }
    EXPECT_EQ(shown, 1);
}

// The lie panel: the tee background at a READY ball on its tee, else the ground's; the name
// and the ratio, which hides while the ball moves; an unknown code shows background 2 and " ".
TEST_F(GolfControlsTest, LiePanelShowsGroundBackgroundNameAndRatio) {
    auto* area = Control<GameModeDlg_Area>("Area");
    ASSERT_NE(area, nullptr);
    struct Case {
        int ground;
        bool tee;
        _GolfLib::_BALL_STATE state;
        int background;
        const char* name;
        bool ratio;
    };
    const auto ready = _GolfLib::_BALL_STATE::READY;
    const auto move = _GolfLib::_BALL_STATE::MOVE;
    // The tee flag matters only together with READY: fairway with the flag at a READY ball gives
    // background 0, while rough with the flag on a moving ball gives its own 3. Code 30 is unknown
    // and takes background 2 with a blank name, but still shows the ratio, which depends on the
    // state alone.
    for (const Case c :
         {Case{static_cast<int>(_GOLF_AREA::BUNKER2), false, ready, 4, "BUNKER", true},
          Case{static_cast<int>(_GOLF_AREA::FAIR), true, ready, 0, "FAIRWAY", true},
          Case{static_cast<int>(_GOLF_AREA::ROUGH), true, move, 3, "ROUGH", false},
          Case{static_cast<int>(_GOLF_AREA::APRON), false, ready, 1, "APRON", true},
          Case{30, false, ready, 2, " ", true},
          Case{static_cast<int>(_GOLF_AREA::OB_OUT), false, move, 7, "O.B", false},
          Case{static_cast<int>(_GOLF_AREA::WATER), false, ready, 6, "WATER", true}}) {
        Ball().m_Move_Area = c.ground;
        Ball().m_ShotAreaRatio = 73;
        Player().TeeMesh_Show = c.tee;
        SetState(c.state);
        m_Harness->Step();
        EXPECT_EQ(area->m_Back_ImgNum, c.background) << c.ground;
        // One background at a time: the seven others have to be off, including the one from the
        // case before.
        for (int b = 0; b < 8; ++b) {
            EXPECT_EQ(Shown("Area/Back" + std::to_string(b)), b == c.background) << c.ground;
        }
        EXPECT_EQ(TextOf("Area/AreaName/Text"), c.name) << c.ground;
        EXPECT_EQ(Shown("Area/AreaRatio/Text"), c.ratio) << c.ground;
        // The text is compared only where the ratio shows; in the moving cases its being hidden is
        // the whole check.
        if (c.ratio) {
            EXPECT_EQ(TextOf("Area/AreaRatio/Text"), "73 %");
        }
    }
    // The lookup on its own: 0, 15 and 27 take the fallback 2, and 20 gives 7, the background that
    // OB_OUT has above.
    EXPECT_EQ(GameModeDlg_Area::BackImg_GetNum(0), 2);
    EXPECT_EQ(GameModeDlg_Area::BackImg_GetNum(15), 2);
    EXPECT_EQ(GameModeDlg_Area::BackImg_GetNum(20), 7);
    EXPECT_EQ(GameModeDlg_Area::BackImg_GetNum(27), 2);
}

// Titles and the shot-count caption by mode and language, written when they start.
TEST_F(GolfControlsTest, ModeTitlesAndShotCountCaptionFollowModeAndLanguage) {
    struct Case {
        _GAME_MODE mode;
        int lang;
        const char* title;
    };
    // Called directly with mode and language, no scene needed. The boat title has Korean and
    // Japanese forms, and language 3 falls back to the English "BOAT".
    for (const Case c :
         {Case{_GAME_MODE::MINI_BOAT1, 2, "ボートゲーム"}, Case{_GAME_MODE::MINI_BOAT1, 3, "BOAT"},
          Case{_GAME_MODE::MINI_BOAT1, 1, "보트"}, Case{_GAME_MODE::MINI_ARCHERY1, 2, "標的ゲーム"},
          Case{_GAME_MODE::MINI_ARCHERY1, 0, "ARCHERY"},
          Case{_GAME_MODE::MINI_PUTSHORT, 0, "SHORT PUTTING GAME"},
          Case{_GAME_MODE::MINI_PUTLONG, 0, "LONG PUTTING GAME"},
          Case{_GAME_MODE::GAME_LONG, 0, "DRIVING RANGE"}}) {
        EXPECT_EQ(GameModeDlg_ModeTitle::MainName(static_cast<int>(c.mode), c.lang), c.title);
    }
    // Mode and language are set before the scene is loaded again, because the fixture's first load
    // has already written its texts. The step after the unload lets the old controls go before new
    // ones of the same names arrive.
    GolfDocment::gPlay.m_GameMode = _GAME_MODE::MINI_BOAT1;
    GolfDocment::gPlay.SetLangMode(2);
    SceneManager::UnloadScene(kScene);
    m_Harness->Step();
    ASSERT_TRUE(SceneManager::LoadSceneNow(kScene, LoadSceneMode::Additive));
    Player().HoleShot_Count = 4;
    m_Harness->Step();
    EXPECT_EQ(TextOf("LongPlayer/Back/Text"), "ボートゲーム");
    EXPECT_EQ(TextOf("MiniModeTitle/Back/Text"), "ボートゲーム");
    EXPECT_EQ(TextOf("ShotCount/Back/Caption/Text"), "打数");
    EXPECT_EQ(TextOf("ShotCount/Back/Count/Text"), "4");
    // The target score belongs to other modes and stays hidden in the boat game.
    EXPECT_FALSE(Shown("MiniTargetScore/Mesh"));
    // Changes the language without a new load: the caption keeps its Japanese text, so a language
    // switch needs the scene to start again.
    GolfDocment::gPlay.SetLangMode(0);
    m_Harness->Step();
    EXPECT_EQ(TextOf("ShotCount/Back/Caption/Text"), "打数") << "written at start only";
}

// The indicator shows the club of a READY ball once its picture loads (a missing file is
// tried again next frame); it hides while the ball moves or a swing is armed; the tap opens
// the club select in stroke play off the green and only clicks on it.
TEST_F(GolfControlsTest, ClubIndicatorLoadsThePictureAndOpensTheClubSelect) {
    auto* club = Control<GamePlay_ClubSelect>("Club");
    ASSERT_NE(club, nullptr);
    // Club numbers map to picture names, and one without a picture, such as 22, gives an empty
    // name.
    EXPECT_EQ(GamePlay_ClubSelect::ClubSpriteName(29), "Club_Iron9");
    EXPECT_EQ(GamePlay_ClubSelect::ClubSpriteName(22), "");
    Ball().SetClub(23);
    m_Harness->Step();
    EXPECT_EQ(club->m_ClubSelect, 23);
    EXPECT_EQ(club->m_ClubImage->sprite(), "ClubSelect/Club_Iron3");
    // Club 99 has no picture to load, so the indicator keeps both the last good number and its
    // picture.
    Ball().SetClub(99);
    m_Harness->Step();
    EXPECT_EQ(club->m_ClubSelect, 23);
    EXPECT_EQ(club->m_ClubImage->sprite(), "ClubSelect/Club_Iron3");

    // The real folder is remembered and put back below. With an empty assets folder the putter's
    // picture cannot load, which is how the missing file is brought about.
    const std::string assets = AppPaths::AssetsFolder();
    TestFolder empty{"tovarix_no_assets"};
    AppPaths::SetAssetsFolder(empty.string());
    Ball().SetClub(51);
    // Three failed tries leave m_ClubSelect at 23. The number moves on only after a successful
    // load, and this is what makes the indicator try again in the next frame.
    m_Harness->Step(3);
    EXPECT_EQ(club->m_ClubSelect, 23) << "no picture yet";
    AppPaths::SetAssetsFolder(assets);
    m_Harness->Step();
    EXPECT_EQ(club->m_ClubSelect, 51);
    EXPECT_EQ(club->m_ClubImage->sprite(), "ClubSelect/Club_Putter");

    // Hides the indicator by each of its two conditions in turn; the first is restored before the
    // second is broken, and with both restored it has to come back.
    SetState(_GolfLib::_BALL_STATE::MOVE);
    m_Harness->Step();
    EXPECT_FALSE(Shown("Club/Mesh"));
    SetState(_GolfLib::_BALL_STATE::READY);
    GolfDocment::m_SenData.m_Ready_State = 1;
    m_Harness->Step();
    EXPECT_FALSE(Shown("Club/Mesh"));
    GolfDocment::m_SenData.m_Ready_State = 0;
    m_Harness->Step();
    EXPECT_TRUE(Shown("Club/Mesh"));

    // Opening needs stroke play and a ball off the green. The first tap fails on the green, the
    // second on the mode with the ball on the fairway, and the third meets both.
    GolfDocment::gPlay.m_GameMode = _GAME_MODE::GAME_STROKE;
    Ball().m_Shot_Area = static_cast<int>(_GOLF_AREA::GREEN);
    m_Harness->ClearSounds();
    ASSERT_TRUE(Tap("Club"));
    m_Harness->Step();
    // The tap is heard even where no popup opens, so the click does not tell whether the club
    // select was opened.
    EXPECT_EQ(Clicks(), 1);
    EXPECT_FALSE(SceneManager::IsLoaded("PopClubSelect"));
    GolfDocment::gPlay.m_GameMode = _GAME_MODE::PUTTING_PRACTICE;
    Ball().m_Shot_Area = static_cast<int>(_GOLF_AREA::FAIR);
    ASSERT_TRUE(Tap("Club"));
    m_Harness->Step();
    EXPECT_FALSE(SceneManager::IsLoaded("PopClubSelect"));
    GolfDocment::gPlay.m_GameMode = _GAME_MODE::GAME_STROKE;
    ASSERT_TRUE(Tap("Club"));
    m_Harness->Step();
    EXPECT_TRUE(SceneManager::IsLoaded("PopClubSelect"));
}

}  // namespace
