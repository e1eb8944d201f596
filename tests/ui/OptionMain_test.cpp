/*
 * Drives the options screen headlessly: it opens the scene, presses buttons by calling their
 * handlers directly, runs frames by hand and compares widgets, global option values, the saved
 * option file and played clips. State is shared through the GolfDocment globals, so a test sets
 * language, edition or option values before opening the screen when the pages must start from
 * them. Handlers change and save values at once, while most value texts and list marks are checked
 * only after a further frame. Clip lists are cleared after opening and page changes, so a later
 * check counts just the presses under test.
 */
#include "ui/OptionMain.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "model/GolfCompile.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Transform.h"
#include "platform/os/PlatformInfo.h"
#include "platform/os/Screen.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"
#include "shell/PopFileCheck.h"
#include "shell/PopRestore.h"
#include "ui/OptionMain_ClubPage.h"
#include "ui/OptionMain_Sound.h"
#include "ui/OptionMain_Unit.h"
#include "ui/OptionMain_Version.h"

namespace ui_test {
namespace {

using _GolfLib::_COMPILE_LANGUAGE;
using _GolfLib::_LANG_MODE;
using _GolfLib::GolfLangString;

// Shared helpers for the screen tests. They hide the frame stepping that pages need before their
// widgets hold values, and they return raw pointers to objects that the scene owns, valid only
// while the screen is open.
class OptionMainTest : public UiTest {
  protected:
    // Returns null when the scene or its component could not be opened, so callers assert before
    // using it. Language, edition and option values must be set before this call, since the first
    // page starts inside it.
    OptionMain* OpenScreen() {
        OptionMain* screen = Open<OptionMain>(OptionMain::kSceneName);
        m_Harness->Step();  // the first page starts in the frame after it was shown
        m_Harness->ClearSounds();
        return screen;
    }
    // Switches to one page as a user would, then returns its component. The entry is an index into
    // m_TabView, not a visible row, so scrolling has no influence. A page class that doesn't sit
    // on that entry gives null.
    template <class Page>
    Page* ShowPage(OptionMain* screen, int entry) {
        // Clearing first hides the page shown before. Selecting alone adds a page to those
        // visible, which the value-page test relies on to show five at once.
        screen->TabView_Clear();
        screen->TabView_Select(entry);
        // A page that was never shown starts in this frame; without it the returned component
        // would still have unfilled texts and sliders.
        m_Harness->Step();
        m_Harness->ClearSounds();
        return screen->m_TabView[entry]->GetComponent<Page>();
    }
    // The empty-swing page, on no page of the screen: an object of its own with its texts.
    static OptionMain_Angle2* LoosePage() {
        // The caller must run a frame after this returns, because the component has only been
        // added and has not started. The texts are wired up before that frame, so the page finds
        // its handles filled when it starts.
        GameObject* object = GameObject::Create("Angle2");
        auto* page = object->AddComponent<OptionMain_Angle2>();
        // Builds a separate text object per call, so no two handles share a widget and a wrong
        // caption can't be masked by another row.
        const auto text = [] {
            return Handle<Text>(GameObject::Create("Text")->AddComponent<Text>());
        };
        page->m_Title = text();
        // Each club has a pair of texts: index 0 is the caption and index 1 the value, the same
        // layout the pages on the screen use.
        for (auto* pair :
             {&page->m_Driver, &page->m_Wood, &page->m_Iron, &page->m_Wedge, &page->m_Putter}) {
            *pair = {text(), text()};
        }
        return page;
    }
    // Compares the whole file with the text the current options would produce, so it proves both
    // that a save took place and that it came after the last change. An option altered without
    // saving makes the two differ.
    void ExpectOptionsSaved() const {
        EXPECT_EQ(ReadData("Option.txt"), GolfDocment::gOption.FileSaveText());
    }
};

TEST_F(OptionMainTest, FlagHeadersAndTheListAtTheStart) {
    // Captions are taken in the language in force when the screen opens, so this has to precede
    // OpenScreen.
    GolfDocment::gPlay.m_LangMode = _LANG_MODE::JAPAN;
    EXPECT_FALSE(GolfDocment::gViewDlg.m_PopOpiton_Main);
    OptionMain* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(GolfDocment::gViewDlg.m_PopOpiton_Main);
    EXPECT_EQ(screen->m_BaseText[0]->text(), "機能設定");
    EXPECT_EQ(screen->m_BaseText[1]->text(), "設定項目");
    EXPECT_EQ(screen->m_BaseText[2]->text(), "設定内容");
    EXPECT_EQ(screen->m_BaseText[3]->text(), "すべて初期化する");
    // The first six entries in list order. With the slider at 0, row i shows entry i, so this also
    // fixes the order that the page indices in the other tests depend on.
    const std::vector<std::string> rows{"バージョン", "ブルートゥース",   "表示単位",
                                        "音",         "飛距離設定(打球)", "飛距離設定(非打球)"};
    for (int i = 0; i < OptionMain::kListRows; ++i) {
        EXPECT_EQ(screen->m_ListText[i]->text(), rows[i]);
        EXPECT_TRUE(screen->m_ListObject[i]->activeSelf());
    }
    // Entry 0 is selected on opening, so exactly one page is visible without any click.
    for (int i = 0; i < OptionMain::kListCount; ++i) {
        EXPECT_EQ(screen->m_TabView[i]->activeSelf(), i == 0) << i;
    }
    EXPECT_TRUE(screen->m_List_SelMesh->activeSelf());
    EXPECT_EQ(screen->m_List_SelMesh->transform()->position(),
              screen->m_ListObject[0]->transform()->position());
}

TEST_F(OptionMainTest, ScrollingSelectsAndMovesTheMarkWithinTheList) {
    OptionMain* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    // The slider value is the index of the entry in the top row. At 2, row i shows entry i + 2, so
    // the last row, 5, shows entry 7.
    screen->m_ListSlider->setValue(2.0f);
    m_Harness->Step();
    for (int i = 0; i < OptionMain::kListRows; ++i) {
        EXPECT_EQ(screen->m_ListText[i]->text(), screen->m_ListStr[i + 2]);
    }
    EXPECT_EQ(screen->m_ListText[5]->text(), "VIDEO");
    EXPECT_FALSE(screen->m_List_SelMesh->activeSelf());  // entry 0 scrolled away
    // Takes the row, not the entry: row 5 plus offset 2 selects entry 7. The mark then reappears,
    // now on row 5.
    screen->List_ButClick(5);
    m_Harness->Step();
    EXPECT_EQ(screen->m_List_SelNum, 7);
    for (int i = 0; i < OptionMain::kListCount; ++i) {
        EXPECT_EQ(screen->m_TabView[i]->activeSelf(), i == 7) << i;
    }
    EXPECT_TRUE(screen->m_List_SelMesh->activeSelf());
    EXPECT_EQ(screen->m_List_SelMesh->transform()->position(),
              screen->m_ListObject[5]->transform()->position());
    // 2 is already the furthest offset, so Next leaves the slider there. The three Prev presses
    // that follow go 2, 1, 0 and then stay at 0.
    screen->ButClick_ListNext();
    EXPECT_EQ(screen->m_ListSlider->value(), 2.0f);
    screen->ButClick_ListPrev();
    screen->ButClick_ListPrev();
    screen->ButClick_ListPrev();
    EXPECT_EQ(screen->m_ListSlider->value(), 0.0f);
    m_Harness->Step();
    EXPECT_FALSE(screen->m_List_SelMesh->activeSelf());  // entry 7 below the rows
    // One list click, one Next and three Prev make five. The presses that hit an end of the list
    // still click, while moving the slider directly makes no sound.
    EXPECT_EQ(m_Harness->PlayedClips(), std::vector<std::string>(5, kButtonClip));
}

TEST_F(OptionMainTest, ExitRestoreAndFileCheckCloseTheScreen) {
    // One row per closing button: the handler to call and the scene expected afterwards, with null
    // for the button that opens nothing.
    struct Case {
        void (OptionMain::*button)();
        const char* opens;
    };
    for (const Case& c : {Case{&OptionMain::ButClick_Exit, nullptr},
                          Case{&OptionMain::ButClick_Restore, PopRestore::kSceneName},
                          Case{&OptionMain::ButClick_FileCheck, PopFileCheck::kSceneName}}) {
        OptionMain* screen = OpenScreen();
        ASSERT_NE(screen, nullptr);
        (screen->*c.button)();
        // The scene, its root object and the open flag are checked after this frame, once the
        // requested unloading and loading have been carried out.
        m_Harness->Step();
        EXPECT_FALSE(SceneManager::IsLoaded(OptionMain::kSceneName));
        EXPECT_EQ(GameObject::Find(OptionMain::kSceneName), nullptr);
        EXPECT_FALSE(GolfDocment::gViewDlg.m_PopOpiton_Main);
        EXPECT_EQ(m_Harness->PlayedClips(), std::vector<std::string>{kButtonClip});
        if (c.opens != nullptr) {
            EXPECT_TRUE(SceneManager::IsLoaded(c.opens)) << c.opens;
            // The popup is removed so the next round opens the screen from the same starting
            // state.
            SceneManager::UnloadScene(c.opens);
            m_Harness->Step();
        }
        m_Harness->ClearSounds();
    }
}

TEST_F(OptionMainTest, FactoryDefaultResetsTheGolfOptionsAndSavesOnce) {
    auto& option = GolfDocment::gOption;
    // Every value set here except the last differs from its default, so a field the reset forgets
    // would show up in the checks below.
    option.m_DistUnit = 1;
    option.m_GreenSpeed = 7;
    option.m_ConcedeDist = 190;
    option.m_SpeedUnit_Ball = 0;
    option.m_SpeedUnit_Club = 1;
    option.m_SpeedUnit_Wind = 3;
    option.m_Sound_Back = 9;
    option.m_Sound_Voice = 1;
    option.m_Sound_Effect = 0;
    option.m_DistanceFactor_HitYes_Wood = 80;
    option.m_DistanceFactor_HitNo_Putter = 120;
    option.m_AngleCorrection_HitYes_Driver = 150;
    option.m_AngleCorrection_HitNo_Wedge = -100;
    option.m_ScreenRotion = true;  // not one of the defaults
    OptionMain* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    screen->ButClick_AllDefault();
    EXPECT_EQ(option.m_DistUnit, 0);
    EXPECT_EQ(option.m_GreenSpeed, 4);
    EXPECT_EQ(option.m_ConcedeDist, 150);
    EXPECT_EQ(option.m_SpeedUnit_Ball, 2);
    EXPECT_EQ(option.m_SpeedUnit_Club, 2);
    EXPECT_EQ(option.m_SpeedUnit_Wind, 2);
    EXPECT_EQ(option.m_Sound_Back, 5);
    EXPECT_EQ(option.m_Sound_Voice, 5);
    EXPECT_EQ(option.m_Sound_Effect, 5);
    EXPECT_EQ(option.m_DistanceFactor_HitYes_Wood, 100);
    EXPECT_EQ(option.m_DistanceFactor_HitNo_Putter, 100);
    EXPECT_EQ(option.m_AngleCorrection_HitYes_Driver, 0);
    EXPECT_EQ(option.m_AngleCorrection_HitNo_Wedge, 0);
    EXPECT_TRUE(option.m_ScreenRotion);
    ExpectOptionsSaved();
    // Resetting many values still gives a single click; the reset does not go through the
    // per-value buttons' sounds.
    EXPECT_EQ(m_Harness->PlayedClips(), std::vector<std::string>{kButtonClip});
    // The sound page never shown: its sliders read the new levels once it opens, and the
    // sources play at 0.5.
    auto* sound = ShowPage<OptionMain_Sound>(screen, OptionMain::kSoundPage);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->m_BackSlider->value(), 5.0f);
    EXPECT_EQ(sound->m_VoiceSlider->value(), 5.0f);
    EXPECT_EQ(sound->m_EffectSlider->value(), 5.0f);
    SoundManager* service = SoundManager::Instance();
    ASSERT_NE(service, nullptr);
    EXPECT_FLOAT_EQ(service->m_AudioSourceBack->volume(), 0.5f);
    EXPECT_FLOAT_EQ(service->m_AudioSourceVoice->volume(), 0.5f);
    EXPECT_FLOAT_EQ(service->m_AudioSourceEffect->volume(), 0.5f);
}

TEST_F(OptionMainTest, TheVersionPageTogglesTheRotationAndNamesTheLanguage) {
    GolfDocment::gPlay.m_LangMode = _LANG_MODE::TAIWAN;
    OptionMain* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    // Entry 0 is shown and started by OpenScreen, so its component can be used without ShowPage.
    auto* page = screen->m_TabView[0]->GetComponent<OptionMain_Version>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->m_TextInfo1[1]->text(), std::string(PlatformInfo::AppVersion()));
    EXPECT_EQ(page->m_TextInfo3[1]->text(), GolfDocment::gCourse.m_Version);
    EXPECT_EQ(page->m_TextInfo2[0]->text(), "Screen Rotation");
    EXPECT_EQ(page->m_TextInfo4[1]->text(), "Taiwanese");
    // Index 0 of a text pair holds the caption and index 1 the value. The arrow is the rotation
    // state: down while the option is off, up while it is on.
    EXPECT_EQ(page->m_TextInfo2[1]->text(), "▼");
    EXPECT_TRUE(page->m_Lang_ButObj[0]->activeSelf());
    // The handler flips the stored option, so two presses return to the start. A frame follows
    // each press before the arrow and the orientation are read.
    page->ButClick_ScreenRotion();
    m_Harness->Step();
    EXPECT_TRUE(GolfDocment::gOption.m_ScreenRotion);
    EXPECT_EQ(page->m_TextInfo2[1]->text(), "▲");
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeRight);
    ExpectOptionsSaved();
    page->ButClick_ScreenRotion();
    m_Harness->Step();
    EXPECT_EQ(page->m_TextInfo2[1]->text(), "▼");
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeLeft);
    ExpectOptionsSaved();
    EXPECT_TRUE(m_Harness->PlayedClips().empty());  // the rotation plays no click
}

TEST_F(OptionMainTest, ALanguageStepChangesTheLanguageAndTellsTheMenu) {
    OptionMain* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    auto* page = screen->m_TabView[0]->GetComponent<OptionMain_Version>();
    // No frame runs between this press and the checks, so the new language and the change flag
    // must be set inside the handler itself.
    page->ButClick_LangNum(1);
    EXPECT_EQ(GolfDocment::gPlay.m_LangMode, _LANG_MODE::KOREA);
    EXPECT_TRUE(GolfDocment::gPlay.m_LangChange);
    EXPECT_EQ(m_Harness->PlayedClips(), std::vector<std::string>{kButtonClip});
    EXPECT_EQ(screen->m_BaseText[0]->text(), "Setting");  // re-captioned on the next opening
}

TEST_F(OptionMainTest, SingleLanguageEditionsHideTheLanguageButtons) {
    // The edition has to be set before opening, because the page decides on the buttons'
    // visibility when it starts.
    GolfDocment::gCompile.m_Compile_Language = _COMPILE_LANGUAGE::ENGLISH;
    OptionMain* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    auto* page = screen->m_TabView[0]->GetComponent<OptionMain_Version>();
    EXPECT_FALSE(page->m_Lang_ButObj[0]->activeSelf());
    EXPECT_FALSE(page->m_Lang_ButObj[1]->activeSelf());
}

// Needs no fixture: LangMode_Move is a static function of its three arguments, so the table can
// cover it without a screen.
TEST(OptionMainVersion, LangModeMoveOverTheLanguageSets) {
    struct Case {
        _COMPILE_LANGUAGE set;
        int lang;
        int step;
        int expected;
    };
    using L = _COMPILE_LANGUAGE;
    // Only steps of 1 and -1 move; with ALL, language 2 and step 2 or 0 stay at 2. ALL cycles
    // through 0, 1, 2, 3, so 3 + 1 gives 0 and 0 - 1 gives 3. A single-language set returns its
    // own language whatever is passed in: JAPAN with 4 and step 5 gives 2. ENG_KOREA_CHINA skips
    // 2, going 0, 1, 3, 0. A current language outside the cycle falls back to 0, as 4 does in ALL,
    // and the cast value 7 keeps the language as it was.
    const std::vector<Case> cases{
        {L::ALL, 0, 1, 1},
        {L::ALL, 1, 1, 2},
        {L::ALL, 2, 1, 3},
        {L::ALL, 3, 1, 0},
        {L::ALL, 4, 1, 0},
        {L::ALL, 0, -1, 3},
        {L::ALL, 1, -1, 0},
        {L::ALL, 2, -1, 1},
        {L::ALL, 3, -1, 2},
        {L::ALL, 4, -1, 0},
        {L::ALL, 2, 2, 2},
        {L::ALL, 2, 0, 2},
        {L::ENGLISH, 3, 1, 0},
        {L::KOREA, 0, -1, 1},
        {L::JAPAN, 4, 5, 2},
        {L::CHINA, 0, 1, 3},
        {L::TAIWAN, 0, 1, 4},
        {L::ENG_KOREA, 0, 1, 1},
        {L::ENG_KOREA, 1, -1, 0},
        {L::ENG_KOREA, 3, 1, 0},
        {L::ENG_JAPAN, 0, -1, 2},
        {L::ENG_CHINA, 0, 1, 3},
        {L::ENG_TAIWAN, 0, 1, 4},
        {L::ENG_TAIWAN, 4, 1, 0},
        {L::ENG_KOREA_CHINA, 0, 1, 1},
        {L::ENG_KOREA_CHINA, 1, 1, 3},
        {L::ENG_KOREA_CHINA, 3, 1, 0},
        {L::ENG_KOREA_CHINA, 2, 1, 0},
        {L::ENG_KOREA_CHINA, 0, -1, 3},
        {L::ENG_KOREA_CHINA, 1, -1, 0},
        {L::ENG_KOREA_CHINA, 3, -1, 1},
        {L::ENG_KOREA_CHINA, 4, -1, 0},
        {L::ENG_KOREA_CHINA, 1, 2, 1},
        {static_cast<L>(7), 2, 1, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OptionMain_Version::LangMode_Move(c.set, c.lang, c.step), c.expected)
            << "set " << static_cast<int>(c.set) << " lang " << c.lang << " step " << c.step;
    }
}

// Each value page's rows: the start value, the button's step, the value after it and its text.
TEST_F(OptionMainTest, ValuePagesStepClampWrapShowAndSaveEachChange) {
    auto& o = GolfDocment::gOption;
    OptionMain* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    // Showing the pages one after another lets each start; every call hides the page before it,
    // which is why they are selected again below.
    auto* unit = ShowPage<OptionMain_Unit>(screen, 2);
    auto* sound = ShowPage<OptionMain_Sound>(screen, 3);
    auto* dist1 = ShowPage<OptionMain_Dist1>(screen, 4);
    auto* dist2 = ShowPage<OptionMain_Dist2>(screen, 5);
    auto* angle1 = ShowPage<OptionMain_Angle1>(screen, 6);
    ASSERT_TRUE(unit && sound && dist1 && dist2 && angle1);
    // All five shown at once, so that each refreshes its values every frame.
    for (int entry = 2; entry <= 6; ++entry) {
        screen->TabView_Select(entry);
    }
    // Angle2 is on no page: a page object of its own.
    OptionMain_Angle2* angle2 = LoosePage();
    m_Harness->Step();
    // Exactly one of the two pointers is set, and the loop picks the access by testing plain for
    // null. Both point into the global options, so a case works on the live value.
    struct Case {
        const char* what;
        int* plain;                // an int option, or
        std::atomic<int>* atomic;  // an atomic one
        int start;
        std::function<void(int)> press;
        int step;
        int expected;
        std::function<std::string()> shown;  // the row's value text, "" when not checked
        std::string text;
    };
    // Binds a page and a button handler into one callable taking the step. The handler may belong
    // to the base class OptionMain_ClubPage while the page is a derived one, so the four club
    // pages share the same five handlers.
    const auto pressed = [](auto* page, auto handler) {
        return [page, handler](int step) { (page->*handler)(step); };
    };
    // Copies the handle and reads the text when called, not when the table is built, so it returns
    // what the page shows after the press.
    const auto textOf = [](const Handle<Text>& t) { return [t] { return t->text(); }; };
    // Club factors move two per step and show half their distance from 100: 118 + 1 gives 120,
    // shown as 10. Hit corrections add the raw step and show whole multiples of 25, so 24 still
    // reads 0 with an arrow, 25 reads 1 and exactly 0 has no arrow. Their putter and the
    // empty-swing values show tenths of a degree: -37 reads -3.7. The concede distance shows
    // hundredths: 100 reads 1.0. Rows with a null function skip the text check.
    const std::vector<Case> cases{
        {"factor +1 to the top", nullptr, &o.m_DistanceFactor_HitYes_Driver, 118,
         pressed(dist1, &OptionMain_ClubPage::Driver_ButClick), 1, 120, textOf(dist1->m_Driver[1]),
         "10"},
        {"factor at the top stays", nullptr, &o.m_DistanceFactor_HitYes_Driver, 120,
         pressed(dist1, &OptionMain_ClubPage::Driver_ButClick), 1, 120, textOf(dist1->m_Driver[1]),
         "10"},
        {"factor 100 reads 0", nullptr, &o.m_DistanceFactor_HitNo_Iron, 102,
         pressed(dist2, &OptionMain_ClubPage::Iron_ButClick), -1, 100, textOf(dist2->m_Iron[1]),
         "0"},
        {"factor at the bottom", nullptr, &o.m_DistanceFactor_HitNo_Putter, 81,
         pressed(dist2, &OptionMain_ClubPage::Putter_ButClick), -1, 80, textOf(dist2->m_Putter[1]),
         "-10"},
        {"hit correction 24", nullptr, &o.m_AngleCorrection_HitYes_Wood, 49,
         pressed(angle1, &OptionMain_ClubPage::Wood_ButClick), -25, 24, textOf(angle1->m_Wood[1]),
         "↗  0"},
        {"hit correction 25", nullptr, &o.m_AngleCorrection_HitYes_Wood, 0,
         pressed(angle1, &OptionMain_ClubPage::Wood_ButClick), 25, 25, textOf(angle1->m_Wood[1]),
         "↗  1"},
        {"hit correction -150", nullptr, &o.m_AngleCorrection_HitYes_Iron, -140,
         pressed(angle1, &OptionMain_ClubPage::Iron_ButClick), -25, -150, textOf(angle1->m_Iron[1]),
         "↖ 6"},
        {"hit correction 0", nullptr, &o.m_AngleCorrection_HitYes_Wedge, 25,
         pressed(angle1, &OptionMain_ClubPage::Wedge_ButClick), -25, 0, textOf(angle1->m_Wedge[1]),
         "0"},
        {"hit putter clamps at 50", nullptr, &o.m_AngleCorrection_HitYes_Putter, 50,
         pressed(angle1, &OptionMain_ClubPage::Putter_ButClick), 1, 50, textOf(angle1->m_Putter[1]),
         "5.0 °"},
        {"empty swing -37", nullptr, &o.m_AngleCorrection_HitNo_Driver, -36,
         pressed(angle2, &OptionMain_ClubPage::Driver_ButClick), -1, -37,
         textOf(angle2->m_Driver[1]), "-3.7 °"},
        {"empty swing clamps at -100", nullptr, &o.m_AngleCorrection_HitNo_Wood, -100,
         pressed(angle2, &OptionMain_ClubPage::Wood_ButClick), -1, -100, textOf(angle2->m_Wood[1]),
         "-10.0 °"},
        {"empty swing putter at 50", nullptr, &o.m_AngleCorrection_HitNo_Putter, 50,
         pressed(angle2, &OptionMain_ClubPage::Putter_ButClick), 1, 50, textOf(angle2->m_Putter[1]),
         "5.0 °"},
        {"speed unit 3 + 1", &o.m_SpeedUnit_Ball, nullptr, 3,
         pressed(unit, &OptionMain_Unit::SpeedBall_ButClick), 1, 0, textOf(unit->m_SpeedBall[1]),
         "km/h"},
        {"speed unit 0 - 1", &o.m_SpeedUnit_Club, nullptr, 0,
         pressed(unit, &OptionMain_Unit::SpeedClub_ButClick), -1, 3, textOf(unit->m_SpeedClub[1]),
         "ft/s"},
        {"distance unit 1 + 1", &o.m_DistUnit, nullptr, 1,
         pressed(unit, &OptionMain_Unit::Distance_ButClick), 1, 0, textOf(unit->m_Distance[1]),
         "Meter"},
        {"stored feet + 1", &o.m_DistUnit, nullptr, 2,
         pressed(unit, &OptionMain_Unit::Distance_ButClick), 1, 0, nullptr, ""},
        {"distance unit 0 - 1", &o.m_DistUnit, nullptr, 0,
         pressed(unit, &OptionMain_Unit::Distance_ButClick), -1, 1, textOf(unit->m_Distance[1]),
         "Yard"},
        {"concede 150 - 60", &o.m_ConcedeDist, nullptr, 150,
         pressed(unit, &OptionMain_Unit::Concede_ButClick), -60, 100, textOf(unit->m_Concede[1]),
         "1.0"},
        {"concede at the top", &o.m_ConcedeDist, nullptr, 195,
         pressed(unit, &OptionMain_Unit::Concede_ButClick), 10, 200, textOf(unit->m_Concede[1]),
         "2.0"},
        {"volume 10 + 1", &o.m_Sound_Back, nullptr, 10,
         pressed(sound, &OptionMain_Sound::Back_ButClick), 1, 10, nullptr, ""},
        {"volume 0 - 1", &o.m_Sound_Effect, nullptr, 0,
         pressed(sound, &OptionMain_Sound::Effect_ButClick), -1, 0, nullptr, ""},
    };
    // The value is stored straight into the option, without a frame before the press, so the
    // handler must work from the option and not from what the page last displayed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.plain != nullptr) {
            *c.plain = c.start;
        } else {
            c.atomic->store(c.start);
        }
        // Removing the file means matching text can only come from this press. Cases already at a
        // limit therefore show that a press saves even when the value stays the same.
        std::filesystem::remove(m_Data / "Option.txt");
        m_Harness->ClearSounds();
        c.press(c.step);
        const int value = c.plain != nullptr ? *c.plain : c.atomic->load();
        // Ranges clamp and units wrap. Concede 150 - 60 would be 90 and stops at 100, 195 + 10
        // stops at 200, and correction -140 - 25 stops at -150. Speed units run 0 to 3, so 3 + 1
        // gives 0 and 0 - 1 gives 3. The distance unit alternates between 0 and 1, and a stored 2
        // also steps forward to 0.
        EXPECT_EQ(value, c.expected);
        ExpectOptionsSaved();
        EXPECT_EQ(m_Harness->PlayedClips(), std::vector<std::string>{kButtonClip});
        // Value, file and click are checked before this frame because the handler settles them at
        // once; the text is refreshed by the page during it.
        m_Harness->Step();
        if (c.shown) {
            EXPECT_EQ(c.shown(), c.text);
        }
    }
}

TEST_F(OptionMainTest, SoundButtonsMoveTheSliderAndASliderDragSavesItsLevel) {
    auto& o = GolfDocment::gOption;
    // Set before opening so the slider starts at the top level, where the next press has nowhere
    // to go.
    o.m_Sound_Voice = 10;
    OptionMain* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    auto* sound = ShowPage<OptionMain_Sound>(screen, 3);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->m_Caption[0]->text(), "Background Sound");
    EXPECT_EQ(sound->m_VoiceSlider->value(), 10.0f);
    sound->Voice_ButClick(1);
    EXPECT_EQ(o.m_Sound_Voice, 10);
    EXPECT_FLOAT_EQ(SoundManager::Instance()->m_AudioSourceVoice->volume(), 1.0f);
    // 10 - 3 gives level 7, and a source's volume is the level divided by 10, so 0.7. Option,
    // slider and source agree without a frame in between.
    sound->Voice_ButClick(-3);
    EXPECT_EQ(o.m_Sound_Voice, 7);
    EXPECT_EQ(sound->m_VoiceSlider->value(), 7.0f);
    EXPECT_FLOAT_EQ(SoundManager::Instance()->m_AudioSourceVoice->volume(), 0.7f);
    ExpectOptionsSaved();
    sound->m_EffectSlider->setValue(2.0f);  // as a drag does, level by level
    EXPECT_EQ(o.m_Sound_Effect, 2);
    // The effect level also drives the particle and musical sources: level 2 sets both to 0.2.
    EXPECT_FLOAT_EQ(SoundManager::Instance()->m_AudioSourceParticle->volume(), 0.2f);
    EXPECT_FLOAT_EQ(SoundManager::Instance()->m_AudioSourceMusical->volume(), 0.2f);
    ExpectOptionsSaved();
}

TEST_F(OptionMainTest, ClubPagesCaptionTheClubsAndTheEmptySwingTitle) {
    GolfDocment::gPlay.m_LangMode = _LANG_MODE::KOREA;
    // The loose page starts in the frame after this call and takes its captions then, while the
    // language is still Korean.
    OptionMain_Angle2* angle2 = LoosePage();
    m_Harness->Step();
    EXPECT_EQ(angle2->m_Title->text(), "빈스윙 모드");
    EXPECT_EQ(angle2->m_Wedge[0]->text(), GolfLangString::ClubWedge(1));
    // Switched only after the Korean captions were checked, and before the screen opens, so its
    // club page starts in English.
    GolfDocment::gPlay.m_LangMode = _LANG_MODE::ENGLISH;
    OptionMain* screen = OpenScreen();
    auto* dist1 = ShowPage<OptionMain_Dist1>(screen, 4);
    EXPECT_EQ(dist1->m_Driver[0]->text(), "DRIVER");
    EXPECT_EQ(dist1->m_Putter[0]->text(), "PUTTER");
}

}  // namespace
}  // namespace ui_test
