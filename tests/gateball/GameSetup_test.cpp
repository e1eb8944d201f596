/*
 * Drives the gateball setup screen through the harness: its three tabs, its buttons and the way
 * out to the menu or to play. A test loads the scene through the fixture, presses a widget or
 * calls a handler on a component, then compares what is shown with the shared records in
 * GolfDocment. Those records and the GateBallAI statics are global, so a test that depends on a
 * starting value writes it first, often before the scene opens, because opening applies stored
 * values to the slots and the widgets. The clock cycles are plain static functions and are tested
 * without a scene.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "gateball/GameSelect01.h"
#include "gateball/GameSetupDlg_GateBallUser1.h"
#include "gateball/GameSetup_GateBallCourt01.h"
#include "gateball/GameSetup_GateBallField01.h"
#include "gateball/GameSetup_GateBallOption01.h"
#include "gateball/GameSetup_GateBallPlayer01.h"
#include "gateball_ai/GateBallAI.h"
#include "model/GolfViewMode.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/KeyCode.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Text.h"

namespace {

using _GolfLib::_LANG_MODE;
using _GolfLib::_VIEW_MODE;
using _GolfLib::GateBallAI;
using _GolfLib::GolfDocment;
namespace fs = std::filesystem;

// Widget paths start at the frame's root object, so At("Tab0/Text") looks up
// "GameSetup_GateBallCourt01/BackImg/Tab0/Text". The tab helpers below add the Content level,
// which is hidden while another tab is selected.
constexpr const char* kBase = "GameSetup_GateBallCourt01/BackImg/";

std::string At(const std::string& path) {
    return kBase + path;
}
std::string Players(const std::string& path) {
    return At("Tabs/Players/Content/" + path);
}
std::string Option(const std::string& path) {
    return At("Tabs/Option/Content/" + path);
}

// Holds the four components of the open setup screen and reads its state as plain bool vectors, so
// a whole set of rows or slots is compared in one expectation.
class GameSetupTest : public MenuFixture {
  protected:
    // Loads the scene and looks its components up again, so a test may call it more than once to
    // see what reopening does. A failed ASSERT here leaves this helper but not the test that
    // called it.
    void Open() {
        ASSERT_TRUE(h_.LoadScene(GameSetup_GateBallCourt01::kSceneName));
        h_.Step();
        // Drops whatever sounded while loading, so that Clicks() counts just the presses a test
        // makes afterwards.
        h_.ClearSounds();
        frame_ = Find<GameSetup_GateBallCourt01>(GameSetup_GateBallCourt01::kSceneName);
        players_ = Find<GameSetup_GateBallPlayer01>("Tabs/Players");
        option_ = Find<GameSetup_GateBallOption01>("Tabs/Option");
        field_ = Find<GameSetup_GateBallField01>("Tabs/Court");
        ASSERT_NE(frame_, nullptr);
        ASSERT_NE(players_, nullptr);
        ASSERT_NE(option_, nullptr);
        ASSERT_NE(field_, nullptr);
    }
    // Visibility of the five player rows from top to bottom. Row r stands for slots 2r and 2r+1,
    // so row 1 covers slots 2 and 3.
    std::vector<bool> Rows() const {
        std::vector<bool> shown;
        for (int r = 0; r < 5; ++r) {
            shown.push_back(h_.IsShown(Players("Row" + std::to_string(r))));
        }
        return shown;
    }
    // Reads the play flags of the ten shared slots, not the screen, so it shows what a match would
    // start with.
    static std::vector<bool> Enabled() {
        std::vector<bool> on;
        for (int s = 0; s < 10; ++s) {
            on.push_back(GolfDocment::gUser.UserData_GetSlot(s)->Enable_GetPlay());
        }
        return on;
    }
    // The computer-played flag of the ten slots; even slots belong to the leading team and odd
    // ones to the following team.
    static std::vector<bool> Computer() {
        std::vector<bool> on;
        for (int s = 0; s < 10; ++s) {
            on.push_back(GolfDocment::gUser.UserData_GetSlot(s)->m_AI_State);
        }
        return on;
    }

    // Null until Open() has run and replaced by the next Open(), so use these members after a
    // reopen rather than a pointer copied earlier.
    GameSetup_GateBallCourt01* frame_ = nullptr;
    GameSetup_GateBallPlayer01* players_ = nullptr;
    GameSetup_GateBallOption01* option_ = nullptr;
    GameSetup_GateBallField01* field_ = nullptr;
};

// The players tab opens first: its caption black and selected, the others yellow and hidden;
// each tab button switches.
TEST_F(GameSetupTest, TabsSwitchCaptionColourHighlightAndContent) {
    Open();
    const char* tabs[] = {"Players", "Court", "Option"};
    const char* captions[] = {"Player", "Court", "Option"};
    // The order goes from the first tab to the last, back to the middle and home again, so each
    // tab is checked both selected and unselected.
    for (int selected : {0, 2, 1, 0}) {
        frame_->ButClick_TabModeChange(selected);
        h_.Step();
        EXPECT_EQ(frame_->m_TabMode_Num, selected);
        // Compared with the caption's own text rather than a literal, so the check does not depend
        // on the wording.
        EXPECT_EQ(h_.TextOf(At("SelCap")), frame_->m_TabBut_ImgCap[selected].get()->text());
        for (int i = 0; i < 3; ++i) {
            const std::string tab = "Tab" + std::to_string(i);
            const Color c = frame_->m_TabBut_ImgCap[i].get()->color();
            // The unselected yellow is 235/255 green and 4/255 blue written as floats.
            EXPECT_EQ(c, i == selected ? Color(0.0f, 0.0f, 0.0f, 1.0f)
                                       : Color(1.0f, 0.92156863f, 0.015686275f, 1.0f))
                << selected << " " << i;
            EXPECT_EQ(h_.IsShown(At(tab + "/Selected")), i == selected) << selected << " " << i;
            EXPECT_EQ(h_.IsShown(At(std::string("Tabs/") + tabs[i] + "/Content")), i == selected);
        }
    }
    EXPECT_EQ(h_.TextOf(At("Tab1/Text")), "Court");
    // A missing text becomes an empty string, in which "Player" is not found, so the check fails
    // instead of reading an empty optional.
    EXPECT_NE(h_.TextOf(At("Tab0/Text")).value_or("").find(captions[0]), std::string::npos);
}

// From 10 players down to 4 and back in steps of two, with the rows, the enabled slots and
// the two buttons following; a press beyond either end only clicks.
TEST_F(GameSetupTest, PlayerCountStepsBetweenFourAndTen) {
    // The slots are switched off first, so finding them enabled after Open() proves that opening
    // the screen turned them on.
    for (int s = 0; s < 10; ++s) {
        GolfDocment::gUser.UserData_GetSlot(s)->Enable_SetPlay(false);
    }
    Open();
    // One press: the button, the count it must lead to, and whether the remove and add buttons are
    // shown afterwards. At 4 the remove button goes, at 10 the add button.
    struct Step {
        const char* button;
        int count;
        bool delShown;
        bool addShown;
    };
    EXPECT_EQ(GolfDocment::gPlay.m_GateBall_PlayCount, 10);
    EXPECT_EQ(Rows(), std::vector<bool>(5, true));
    EXPECT_EQ(Enabled(), std::vector<bool>(10, true));
    EXPECT_TRUE(h_.IsShown(Players("PlayerDel")));
    EXPECT_FALSE(h_.IsShown(Players("PlayerAdd")));
    const Step steps[] = {
        {"PlayerDel", 8, true, true}, {"PlayerDel", 6, true, true}, {"PlayerDel", 4, false, true},
        {"PlayerAdd", 6, true, true}, {"PlayerAdd", 8, true, true}, {"PlayerAdd", 10, true, false},
    };
    for (const Step& step : steps) {
        // Cleared on each round so that the click count below belongs to this press alone.
        h_.ClearSounds();
        ASSERT_TRUE(h_.TapWidget(Players(step.button))) << step.count;
        EXPECT_EQ(GolfDocment::gPlay.m_GateBall_PlayCount, step.count);
        EXPECT_EQ(h_.IsShown(Players("PlayerDel")), step.delShown) << step.count;
        EXPECT_EQ(h_.IsShown(Players("PlayerAdd")), step.addShown) << step.count;
        std::vector<bool> rows;
        std::vector<bool> slots;
        for (int r = 0; r < 5; ++r) {
            // A row is shown when both of its slots play. With 6 players, 6 > 1, 6 > 3 and 6 > 5
            // show rows 0 to 2, while 6 > 7 fails and hides row 3.
            rows.push_back(step.count > 2 * r + 1);
        }
        for (int s = 0; s < 10; ++s) {
            slots.push_back(s < step.count);
        }
        EXPECT_EQ(Rows(), rows) << step.count;
        EXPECT_EQ(Enabled(), slots) << step.count;
        EXPECT_EQ(Clicks(), 1) << step.count;
    }
    // At either end the matching button is hidden and cannot be tapped, so the handlers are called
    // directly. The two clicks counted below are theirs; Player_SetEnable(10) between them adds
    // none.
    players_->Player_SetEnable(4);
    h_.ClearSounds();
    players_->ButClick_PlayerDel();
    EXPECT_EQ(GolfDocment::gPlay.m_GateBall_PlayCount, 4);
    players_->Player_SetEnable(10);
    players_->ButClick_PlayerAdd();
    EXPECT_EQ(GolfDocment::gPlay.m_GateBall_PlayCount, 10);
    EXPECT_EQ(Clicks(), 2);
    // No frame is stepped before the checks, so Player_SetEnable itself has to update the rows and
    // the slots.
    players_->Player_SetEnable(6);
    EXPECT_EQ(Rows(), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(Enabled(),
              (std::vector<bool>{true, true, true, true, true, true, false, false, false, false}));
}

// Checks both clocks as closed rings, in which 0 stands for no limit and sits between the largest
// and the smallest value. A value that is not on the ring goes to a fixed entry in either
// direction, so a strange stored number recovers with one press.
TEST_F(GameSetupTest, ClockCycles) {
    struct Case {
        int current;
        int next;
        int prev;
    };
    // The shot clock runs 0, 10, 12, 14, 16, 18, 20, 30 and back to 0, so 20 leads to 30 or 18.
    // The values 25, -5 and 11 are off the ring and land on 10 both ways.
    const Case shot[] = {{0, 10, 30},  {10, 12, 0},  {12, 14, 10}, {14, 16, 12},
                         {16, 18, 14}, {18, 20, 16}, {20, 30, 18}, {30, 0, 20},
                         {25, 10, 10}, {-5, 10, 10}, {11, 10, 10}};
    for (const Case& c : shot) {
        EXPECT_EQ(GameSetup_GateBallOption01::TimeUserStep(c.current, true), c.next) << c.current;
        EXPECT_EQ(GameSetup_GateBallOption01::TimeUserStep(c.current, false), c.prev) << c.current;
    }
    // The playing time runs from 0 to 60 in tens and wraps. Off the ring it lands on 30, not 10:
    // both 45 and 5 do so in either direction.
    const Case game[] = {{0, 10, 60},  {10, 20, 0}, {20, 30, 10}, {30, 40, 20}, {40, 50, 30},
                         {50, 60, 40}, {60, 0, 50}, {45, 30, 30}, {5, 30, 30}};
    for (const Case& c : game) {
        EXPECT_EQ(GameSetup_GateBallOption01::TimeGameStep(c.current, true), c.next) << c.current;
        EXPECT_EQ(GameSetup_GateBallOption01::TimeGameStep(c.current, false), c.prev) << c.current;
    }
}

// The step buttons: 1 is next, any other number previous. The clocks are never saved; the
// unit wraps and is saved once per step.
TEST_F(GameSetupTest, OptionStepsAndWhatTheySave) {
    GolfDocment::gOption.FileLoad();
    const std::string file = Data("Option.txt");
    Open();
    // Removed after the screen is open, so if the file exists later, one of the steps below wrote
    // it.
    fs::remove(file);
    // 25 is off the ring, so the first press lands on 10 whatever its direction. Next then gives
    // 12, and the argument 2 counts as previous and returns to 10.
    GolfDocment::gOption.m_GateBall_TimeUser = 25;
    option_->ButClick_TimeUser(0);
    EXPECT_EQ(GolfDocment::gOption.m_GateBall_TimeUser, 10);
    option_->ButClick_TimeUser(1);
    EXPECT_EQ(GolfDocment::gOption.m_GateBall_TimeUser, 12);
    option_->ButClick_TimeUser(2);
    EXPECT_EQ(GolfDocment::gOption.m_GateBall_TimeUser, 10);
    GolfDocment::gOption.m_GateBall_TimeGame = 45;
    option_->ButClick_TimeGame(1);
    EXPECT_EQ(GolfDocment::gOption.m_GateBall_TimeGame, 30);
    // Three shot clock presses and one playing time press.
    EXPECT_EQ(Clicks(), 4);
    EXPECT_FALSE(fs::exists(file)) << "the clocks saved the options";

    struct Case {
        int from;
        int step;
        int to;
    };
    // The unit stays within 0 to 2: one past 2 gives 0 and one below 0 gives 2. The wrap is not a
    // remainder, since a step of 5 from 0 gives 0, where 5 modulo 3 would give 2.
    const Case units[] = {{2, 1, 0}, {0, -1, 2}, {1, 1, 2}, {1, -1, 0}, {0, 5, 0}};
    for (const Case& c : units) {
        // Deleted before each step, so the file found afterwards was saved by this step and not by
        // an earlier one.
        fs::remove(file);
        GolfDocment::gOption.m_DistUnit = c.from;
        option_->ButClick_Uint(c.step);
        EXPECT_EQ(GolfDocment::gOption.m_DistUnit, c.to) << c.from << " " << c.step;
        ASSERT_TRUE(fs::exists(file)) << c.from << " " << c.step;
        // A separate object loads the file, so the unit compared below comes from the disk and not
        // from the live options.
        _GolfLib::GolfOption saved;
        saved.FileLoad();
        EXPECT_EQ(saved.m_DistUnit, c.to) << c.from << " " << c.step;
        EXPECT_EQ(saved.m_GateBall_TimeUser, 10) << "the shot clock is not stored";
    }
}

// The option texts: with a shot clock off the playing time reads "No time limit" and cannot be
// stepped, whatever is stored.
TEST_F(GameSetupTest, OptionTexts) {
    Open();
    // The option tab has to be selected, because its content is hidden otherwise and the step
    // buttons would read as not shown.
    frame_->ButClick_TabModeChange(2);
    struct Case {
        int unit;
        int shot;
        int game;
        const char* unitText;
        const char* shotText;
        const char* gameText;
        bool stepShown;
    };
    // The second and third cases both read "No time limit" for different reasons. In the second
    // the playing time itself is 0 and can still be stepped; in the third the shot clock is 0, so
    // the stored 30 is overridden and the step buttons go.
    const Case cases[] = {
        {1, 10, 30, "Yard", "10 Second", "30 Minutes", true},
        {2, 30, 0, "Feet", "30 Second", "No time limit", true},
        {0, 0, 30, "Meter", "No time limit", "No time limit", false},
    };
    for (const Case& c : cases) {
        GolfDocment::gOption.m_DistUnit = c.unit;
        GolfDocment::gOption.m_GateBall_TimeUser = c.shot;
        GolfDocment::gOption.m_GateBall_TimeGame = c.game;
        // The options are written directly, without a button, so a frame must pass for the screen
        // to pick them up.
        h_.Step();
        EXPECT_EQ(h_.TextOf(Option("Unit/Label")), "Distance Unit");
        EXPECT_NE(h_.TextOf(Option("Unit/Value")).value_or("").find(c.unitText), std::string::npos)
            << c.unit;
        EXPECT_EQ(h_.TextOf(Option("TimeUser/Label")), "Private time");
        EXPECT_EQ(h_.TextOf(Option("TimeUser/Value")), c.shotText);
        EXPECT_EQ(h_.TextOf(Option("TimeGame/Label")), "Game time");
        EXPECT_EQ(h_.TextOf(Option("TimeGame/Value")), c.gameText);
        EXPECT_EQ(h_.IsShown(Option("TimeGame/Up")), c.stepShown) << c.shot;
        EXPECT_EQ(h_.IsShown(Option("TimeGame/Down")), c.stepShown) << c.shot;
    }
    EXPECT_EQ(h_.TextOf(Option("Start/Text")), "START");
    EXPECT_EQ(h_.TextOf(Option("Prev/Text")), "PREV");
}

// Against the computer with its side kept from an earlier match (leading team): the even
// slots are the computer's and only the other team's name can be edited; the side button
// swaps all of it. The level steps round 1 to 5.
TEST_F(GameSetupTest, ComputerSideAndLevel) {
    // Set before Open(), since opening is what turns the stored side into the flags of the ten
    // slots.
    GateBallAI::m_Active = true;
    GateBallAI::m_Team = false;
    GateBallAI::m_Level = 4;
    Open();
    const std::vector<bool> even{true, false, true, false, true, false, true, false, true, false};
    std::vector<bool> odd;
    for (bool b : even) {
        odd.push_back(!b);
    }
    EXPECT_EQ(Computer(), even);
    EXPECT_TRUE(h_.IsShown(Players("AIIcon0")));
    EXPECT_FALSE(h_.IsShown(Players("AIIcon1")));
    EXPECT_TRUE(h_.IsShown(Players("TeamEdit0")));
    EXPECT_FALSE(h_.IsShown(Players("TeamEdit1")));
    EXPECT_EQ(h_.TextOf(Players("AITeam/Text")), "A.I TEAM SELECT");
    EXPECT_EQ(h_.TextOf(Players("AILevel/Text")), "A.I LEVEL [ 4 ]");

    ASSERT_TRUE(h_.TapWidget(Players("AITeam")));
    EXPECT_TRUE(GateBallAI::m_Team);
    EXPECT_EQ(Computer(), odd);
    EXPECT_FALSE(h_.IsShown(Players("AIIcon0")));
    EXPECT_TRUE(h_.IsShown(Players("AIIcon1")));
    EXPECT_TRUE(h_.IsShown(Players("TeamEdit0")));
    EXPECT_FALSE(h_.IsShown(Players("TeamEdit1")));
    ASSERT_TRUE(h_.TapWidget(Players("AITeam")));
    EXPECT_EQ(Computer(), even);
    EXPECT_FALSE(h_.IsShown(Players("TeamEdit0")));
    EXPECT_TRUE(h_.IsShown(Players("TeamEdit1")));

    // Seven presses from level 4 pass the wrap from 5 to 1 twice.
    for (int expected : {5, 1, 2, 3, 4, 5, 1}) {
        ASSERT_TRUE(h_.TapWidget(Players("AILevel")));
        EXPECT_EQ(GateBallAI::m_Level, expected);
        EXPECT_EQ(h_.TextOf(Players("AILevel/Text")),
                  "A.I LEVEL [ " + std::to_string(expected) + " ]");
    }
}

// Without the computer its buttons are hidden and no slot is computer-played.
TEST_F(GameSetupTest, NoComputerHidesItsButtonsAndClearsTheFlags) {
    GateBallAI::m_Active = false;
    // A flag left over on one slot; opening with the computer inactive has to clear it.
    GolfDocment::gUser.UserData_GetSlot(3)->m_AI_State = true;
    Open();
    EXPECT_EQ(Computer(), std::vector<bool>(10, false));
    for (const char* hidden : {"AITeam", "AIIcon0", "AIIcon1", "AILevel"}) {
        EXPECT_FALSE(h_.IsShown(Players(hidden))) << hidden;
    }
    EXPECT_TRUE(h_.IsShown(Players("TeamEdit0")));
    EXPECT_TRUE(h_.IsShown(Players("TeamEdit1")));
}

// A typed name goes to the caption and the shared record as it is typed, markup and all, at
// most 20 characters; reopening the setup restores the default names.
TEST_F(GameSetupTest, TeamNamesEditAndReopenRestoresTheDefaults) {
    Open();
    EXPECT_EQ(GolfDocment::gTeamName[0], "LEADING TEAM");
    EXPECT_EQ(GolfDocment::gTeamName[1], "FOLLOWING TEAM");
    EXPECT_EQ(players_->m_TeamName[0].get()->fontSize(), 16);
    ASSERT_TRUE(h_.TapWidget(Players("TeamEdit1")));
    EXPECT_EQ(players_->m_TeamEditSel, 1);
    h_.Step();
    // "FOLLOWING TEAM" has 14 characters, so the caret stands at the end and typing appends to the
    // name.
    EXPECT_EQ(players_->m_TeamEdit.get()->caretPosition(), 14);
    h_.Type(" <b>B</b> and more than twenty");
    h_.Step();
    // The 14 characters of the name leave room for six more: a space, then <b>B<. The rest of the
    // typed text is dropped, even in the middle of a tag.
    EXPECT_EQ(GolfDocment::gTeamName[1], "FOLLOWING TEAM <b>B<");
    EXPECT_EQ(h_.TextOf(Players("TeamName1")), "FOLLOWING TEAM <b>B<");
    // With rich text on, a typed <b> would be taken as markup and vanish from the caption.
    EXPECT_FALSE(players_->m_TeamName[1].get()->supportRichText());
    h_.PressKey(KeyCode::Return);
    EXPECT_EQ(players_->m_TeamEditSel, -1);
    EXPECT_FALSE(players_->m_TeamEdit.get()->isFocused());
    EXPECT_EQ(GolfDocment::gTeamName[0], "LEADING TEAM");

    // Set before reopening, because Open() writes the default names in the current language and so
    // replaces the name typed above.
    GolfDocment::gPlay.m_LangMode = _LANG_MODE::KOREA;
    Open();
    EXPECT_EQ(GolfDocment::gTeamName[0], "선공팀");
    EXPECT_EQ(GolfDocment::gTeamName[1], "후공팀");
    EXPECT_EQ(h_.TextOf(Players("TeamName1")), "후공팀");
    EXPECT_EQ(players_->m_TeamName[1].get()->fontSize(), 24);
    EXPECT_EQ(h_.TextOf(Players("PlayerDel/Text")), "플레이어 삭제 [-2]");
}

// Switching the computer's side ends an edit without taking the field's text again.
TEST_F(GameSetupTest, SideChangeEndsANameEdit) {
    GateBallAI::m_Active = true;
    GateBallAI::m_Team = true;
    Open();
    players_->ButClick_TeamNameSelect(0);
    h_.Step();
    // Puts text in the field without raising its change event, so the record could take "changed"
    // only if ending the edit read the field again.
    players_->m_TeamEdit.get()->SetTextWithoutNotify("changed");
    players_->ButClick_AIChangeTeam();
    EXPECT_EQ(players_->m_TeamEditSel, -1);
    EXPECT_FALSE(players_->m_TeamEdit.get()->isFocused());
    EXPECT_EQ(GolfDocment::gTeamName[0], "LEADING TEAM");
    h_.ClearSounds();
    // There are just the teams 0 and 1, so index 2 clicks but starts no edit.
    players_->ButClick_TeamNameSelect(2);
    EXPECT_EQ(players_->m_TeamEditSel, -1);
    EXPECT_EQ(Clicks(), 1);
}

// The batter buttons toggle their slot and the row shows the side; a row slot without a
// record does nothing but click.
TEST_F(GameSetupTest, BatterSides) {
    Open();
    // Batter1 of row 1 is slot 2 * 1 + 1 = 3; slot 2, the other half of the row, must keep its
    // side.
    ASSERT_TRUE(h_.TapWidget(Players("Row1/Batter1")));
    h_.Step();
    EXPECT_FALSE(GolfDocment::gUser.UserData_GetSlot(3)->m_Batter_Right);
    EXPECT_TRUE(GolfDocment::gUser.UserData_GetSlot(2)->m_Batter_Right);
    EXPECT_EQ(h_.TextOf(Players("Row1/Batter1/Text")), "LEFT");
    EXPECT_EQ(h_.TextOf(Players("Row1/Batter0/Text")), "RIGHT");
    EXPECT_FALSE(h_.IsShown(Players("Row1/Batter1/RightImg")));
    EXPECT_TRUE(h_.IsShown(Players("Row1/Batter1/LeftImg")));
    EXPECT_TRUE(h_.IsShown(Players("Row1/Batter0/RightImg")));
    auto* row = Find<GameSetupDlg_GateBallUser1>("Row1");
    ASSERT_NE(row, nullptr);
    // Slot -1 has no record, so the handler has nothing to toggle, and slot 2 must stay
    // right-handed.
    row->m_PrevSlot = -1;
    h_.ClearSounds();
    row->ButClick_PrevBatter();
    EXPECT_EQ(Clicks(), 1);
    EXPECT_TRUE(GolfDocment::gUser.UserData_GetSlot(2)->m_Batter_Right);
}

// The court buttons choose hole, court type, marker and size caption.
TEST_F(GameSetupTest, CourtButtons) {
    Open();
    frame_->ButClick_TabModeChange(1);
    const std::string court = At("Tabs/Court/Content/");
    // Court1 comes first, so the later tap on Court0 has to change hole, type, caption and marker
    // back.
    ASSERT_TRUE(h_.TapWidget(court + "Court1"));
    EXPECT_EQ(GolfDocment::gCourse.Hole_GetSelect(), 1);
    EXPECT_EQ(GolfDocment::gPlay.m_GateBall_CourtType, 1);
    EXPECT_EQ(h_.TextOf(court + "FieldInfo"), "25 X 20");
    // The marker is checked by position: its centre must coincide with that of the tapped button.
    EXPECT_EQ(h_.WidgetCentre(court + "ListSel"), h_.WidgetCentre(court + "Court1"));
    ASSERT_TRUE(h_.TapWidget(court + "Court0"));
    EXPECT_EQ(GolfDocment::gCourse.Hole_GetSelect(), 0);
    EXPECT_EQ(GolfDocment::gPlay.m_GateBall_CourtType, 0);
    EXPECT_EQ(h_.TextOf(court + "FieldInfo"), "20 X 15 [ Standard ]");
    EXPECT_EQ(h_.WidgetCentre(court + "ListSel"), h_.WidgetCentre(court + "Court0"));
    EXPECT_EQ(h_.TextOf(court + "ListCap"), "LIST");
    // The Japanese wording is checked through the static function, without reopening the screen in
    // that language.
    EXPECT_EQ(GameSetup_GateBallField01::FieldInfoText(0, 2), "20 X 15 [ 標準 ]");
}

// Start needs the selected course; exit goes back to the menu in the select view.
TEST_F(GameSetupTest, StartAndExit) {
    GolfDocment::gPlay.m_ViewMode = _VIEW_MODE::SETUP;
    // Selects a number with no course behind it. Start must then leave both the view mode and the
    // scene as they were and give just its click.
    GolfDocment::gCourse.Course_SetSelect(9999);
    Open();
    frame_->ButClick_Start();
    h_.Step();
    EXPECT_EQ(GolfDocment::gPlay.m_ViewMode.load(), _VIEW_MODE::SETUP);
    EXPECT_TRUE(SceneManager::IsLoaded(GameSetup_GateBallCourt01::kSceneName));
    EXPECT_EQ(Clicks(), 1);

    Open();
    ASSERT_TRUE(h_.TapWidget(At("Exit")));
    EXPECT_EQ(GolfDocment::gPlay.m_ViewMode.load(), _VIEW_MODE::SELECT);
    EXPECT_TRUE(SceneManager::IsLoaded(GameSelect01::kSceneName));

    // Selects an existing course, so the same Start now goes through: the view mode becomes PLAY
    // and the loading scene takes over.
    GolfDocment::gCourse.Course_SetSelect(5100);
    Open();
    // The start button lies in the option tab and can be tapped only while that tab is shown.
    frame_->ButClick_TabModeChange(2);
    h_.Step();
    ASSERT_TRUE(h_.TapWidget(Option("Start")));
    EXPECT_EQ(GolfDocment::gPlay.m_ViewMode.load(), _VIEW_MODE::PLAY);
    EXPECT_TRUE(SceneManager::IsLoaded("PopLoading"));
}

}  // namespace
