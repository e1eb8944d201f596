/*
 * Sets up who plays: the number of players, the team names and, against the computer, its side and
 * level. Player_SetEnable, SetTeamName and the two AI_SetTeam methods each write the shared game
 * data that the match reads, and the first two also keep the widgets in step with it. Team names
 * come from one input field shared by both teams, and m_TeamEditSel decides which team its text
 * goes to. While that is -1 the field's events change nothing.
 */
#include "gateball/GameSetup_GateBallPlayer01.h"

#include "gateball/GateBallSetupText.h"
#include "gateball_ai/GateBallAI.h"
#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Text.h"
#include "services/SoundManager.h"

using _GolfLib::GateBallAI;
using _GolfLib::GolfDocment;
using _GolfLib::GolfUser;

namespace {

void SetShown(const Handle<GameObject>& object, bool shown) {
    if (GameObject* go = object.get()) {
        go->SetActive(shown);
    }
}

void SetText(const Handle<Text>& text, std::string value) {
    if (Text* t = text.get()) {
        t->setText(std::move(value));
    }
}

// Read from the play data at each use, so the tab holds no second count that could differ.
int PlayCount() {
    return GolfDocment::gPlay.m_GateBall_PlayCount;
}

// Moves the caret to the end of the field's text one frame after the field took the keyboard,
// when the field has placed its own caret.
Routine CaretToEnd(Handle<InputField> field) {
    // The field is held as a handle and looked up only after the wait, since it may be gone by the
    // next frame.
    co_await NextFrame{};
    if (InputField* f = field.get()) {
        f->MoveTextEnd();
    }
}

}  // namespace

void GameSetup_GateBallPlayer01::Awake() {
    Player_SetEnable(kMaxPlayers);
    TeamName_Init();
    const int lang = GolfDocment::gPlay.GetLangMode();
    SetText(m_ButtonDelText, GateBallSetupText::PlayerDel(lang));
    SetText(m_ButtonAddText, GateBallSetupText::PlayerAdd(lang));
    SetText(m_ButtonNaxtText, GateBallSetupText::Next(lang));
    AI_Init();
}

void GameSetup_GateBallPlayer01::Update() {
    // The level caption is refreshed each frame, which is how a click on the level button reaches
    // the screen.
    if (GateBallAI::m_Active) {
        SetText(m_AI_LevelCap, GateBallSetupText::AILevel(GolfDocment::gPlay.GetLangMode()) +
                                   std::to_string(GateBallAI::m_Level) + " ]");
    }
}

// The one place where the count is stored, so rows, slots and buttons always change together. With
// a count of 6, rows 0 to 2 are shown (6 > 1, 3 and 5, but not 7) and slots 0 to 5 are enabled.
void GameSetup_GateBallPlayer01::Player_SetEnable(int count) {
    GolfDocment::gPlay.m_GateBall_PlayCount = count;
    for (int r = 0; r < kRows; ++r) {
        SetShown(m_PlayerLine[r], count > 2 * r + 1);
    }
    for (int s = 0; s < kMaxPlayers; ++s) {
        if (GolfUser* user = GolfDocment::gUser.UserData_GetSlot(s)) {
            user->Enable_SetPlay(s < count);
        }
    }
    // At 10 there is nobody left to add, so only the remove button shows. At 4 the test count > 5
    // fails and only the add button shows; 6 and 8 show both.
    if (count == kMaxPlayers) {
        SetShown(m_ButtonDelMesh, true);
        SetShown(m_ButtonAddMesh, false);
    } else {
        SetShown(m_ButtonDelMesh, count > 5);
        SetShown(m_ButtonAddMesh, true);
    }
}

// Writes the caption and the shared name together. The team must be 0 or 1, as it indexes both
// arrays unchecked; the callers here see to that.
void GameSetup_GateBallPlayer01::SetTeamName(int team, const std::string& name) {
    SetText(m_TeamName[team], name);
    GolfDocment::gTeamName[team] = name;
}

void GameSetup_GateBallPlayer01::ShowEditButton(int team, bool shown) {
    if (Button* button = m_TeamButton[team].get()) {
        button->gameObject()->SetActive(shown);
    }
}

void GameSetup_GateBallPlayer01::TeamName_Init() {
    const int lang = GolfDocment::gPlay.GetLangMode();
    SetTeamName(0, GateBallSetupText::LeadingTeam(lang));
    SetTeamName(1, GateBallSetupText::FollowingTeam(lang));
    for (const Handle<Text>& name : m_TeamName) {
        if (Text* t = name.get()) {
            t->setFontSize(GateBallSetupText::TeamNameFontSize(lang));
        }
    }
    ShowEditButton(0, true);
    ShowEditButton(1, !GateBallAI::m_Active);
}

void GameSetup_GateBallPlayer01::AI_Init() {
    if (!GateBallAI::m_Active) {
        // With no computer opponent its widgets are hidden and the slot flags cleared too. A flag
        // left from an earlier match would make the ball code treat that player's turn as the
        // computer's and drop the player's shots.
        SetShown(m_AI_TeamMesh, false);
        SetShown(m_AI_IconMesh[0], false);
        SetShown(m_AI_IconMesh[1], false);
        SetShown(m_AI_LevelMesh, false);
        AI_SetTeamNo();
        return;
    }
    SetShown(m_AI_TeamMesh, true);
    // m_Team is false when the computer leads and true when it follows, so one of the two icons
    // shows at a time.
    SetShown(m_AI_IconMesh[0], !GateBallAI::m_Team);
    SetShown(m_AI_IconMesh[1], GateBallAI::m_Team);
    SetShown(m_AI_LevelMesh, true);
    SetText(m_AI_TeamCap, GateBallSetupText::AITeam(GolfDocment::gPlay.GetLangMode()));
    AI_SetTeamYes();
}

// Covers all ten slots, disabled ones too: adding players later only enables slots and does not
// set this flag again.
void GameSetup_GateBallPlayer01::AI_SetTeamYes() {
    for (int s = 0; s < kMaxPlayers; ++s) {
        if (GolfUser* user = GolfDocment::gUser.UserData_GetSlot(s)) {
            user->m_AI_State = GateBallAI::GetTeamPlay(s);
        }
    }
}

void GameSetup_GateBallPlayer01::AI_SetTeamNo() {
    for (int s = 0; s < kMaxPlayers; ++s) {
        if (GolfUser* user = GolfDocment::gUser.UserData_GetSlot(s)) {
            user->m_AI_State = false;
        }
    }
}

void GameSetup_GateBallPlayer01::ButClick_PlayerDel() {
    SoundManager::PlayButton(0);
    // The test keeps the count at 4 or more: 6 becomes 4, and at 4 the click only sounds.
    if (PlayCount() >= 6) {
        Player_SetEnable(PlayCount() - 2);
    }
}

void GameSetup_GateBallPlayer01::ButClick_PlayerAdd() {
    SoundManager::PlayButton(0);
    // Stops at 10: 8 becomes 10, and at 10 nothing is added.
    if (PlayCount() <= 8) {
        Player_SetEnable(PlayCount() + 2);
    }
}

void GameSetup_GateBallPlayer01::ButClick_TeamNameSelect(int team) {
    SoundManager::PlayButton(0);
    // Checked before the number is used as an array index below.
    if (team != 0 && team != 1) {
        return;
    }
    // Chosen before the field's text is replaced, so a change event from here on is stored under
    // the new team and not under the one edited before.
    m_TeamEditSel = team;
    InputField* field = m_TeamEdit.get();
    if (field == nullptr) {
        return;
    }
    const Text* caption = m_TeamName[team].get();
    field->setText(caption != nullptr ? caption->text() : GolfDocment::gTeamName[team]);
    field->Select();
    field->ActivateInputField();
    StartCoroutine(CaretToEnd(m_TeamEdit));
}

// The side is flipped first, because the icons, the slot flags and the edit buttons are all worked
// out from it. Only the human team's name stays editable: with m_Team true the computer follows
// and button 0 is shown.
void GameSetup_GateBallPlayer01::ButClick_AIChangeTeam() {
    SoundManager::PlayButton(0);
    GateBallAI::m_Team = !GateBallAI::m_Team;
    SetShown(m_AI_IconMesh[0], !GateBallAI::m_Team);
    SetShown(m_AI_IconMesh[1], GateBallAI::m_Team);
    AI_SetTeamYes();
    ShowEditButton(0, GateBallAI::m_Team);
    ShowEditButton(1, !GateBallAI::m_Team);
    // The edit in progress ends without taking the field's text once more.
    m_TeamEditSel = -1;
    if (InputField* field = m_TeamEdit.get()) {
        field->DeactivateInputField();
    }
}

void GameSetup_GateBallPlayer01::ButClick_AIChangeLevel() {
    SoundManager::PlayButton(0);
    GateBallAI::m_Level += 1;
    // The level runs from 1 to 5 and then starts over: 5 + 1 = 6 becomes 1.
    if (GateBallAI::m_Level > 5) {
        GateBallAI::m_Level = 1;
    }
}

void GameSetup_GateBallPlayer01::TeamNameEdit_OnValueChange(const std::string& text) {
    // With no team being edited (-1) the text is ignored, so late events from the field cannot
    // rename a team.
    if (m_TeamEditSel == 0 || m_TeamEditSel == 1) {
        SetTeamName(m_TeamEditSel, text);
    }
}

void GameSetup_GateBallPlayer01::TeamNameEdit_EndEdit(const std::string& text) {
    // The final text is stored while the team is still selected. The selection is cleared before
    // the field is deactivated, so an event caused by that finds no team and writes nothing.
    TeamNameEdit_OnValueChange(text);
    m_TeamEditSel = -1;
    if (InputField* field = m_TeamEdit.get()) {
        field->DeactivateInputField();
    }
}
