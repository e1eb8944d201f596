#pragma once

#include <array>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class Button;
class GameObject;
class InputField;
class Text;

// The players tab of the gateball setup: the player count (4 to 10 in steps of two, starting
// at 10), the two team names with their editor, and, against the computer, its side and level.
// Opening the tab sets the count, the default team names and the slots' computer flags afresh.
class GameSetup_GateBallPlayer01 : public Component {
  public:
    static constexpr int kRows = 5;
    static constexpr int kMaxPlayers = 10;

    std::array<Handle<GameObject>, kRows> m_PlayerLine;  // row r: slots 2r and 2r + 1
    std::array<Handle<Text>, 2> m_TeamName;              // leading, following
    std::array<Handle<Button>, 2> m_TeamButton;          // their edit buttons
    int m_TeamEditSel = -1;                              // team being edited, -1 none
    Handle<InputField> m_TeamEdit;
    Handle<GameObject> m_ButtonDelMesh;
    Handle<Text> m_ButtonDelText;
    Handle<GameObject> m_ButtonAddMesh;
    Handle<Text> m_ButtonAddText;
    Handle<Text> m_ButtonNaxtText;
    Handle<GameObject> m_AI_TeamMesh;
    Handle<Text> m_AI_TeamCap;
    // Computer icon beside the leading team (0) and beside the following team (1).
    std::array<Handle<GameObject>, 2> m_AI_IconMesh;
    Handle<GameObject> m_AI_LevelMesh;
    Handle<Text> m_AI_LevelCap;

    void Awake() override;
    void Update() override;

    void ButClick_PlayerDel();
    void ButClick_PlayerAdd();
    void ButClick_TeamNameSelect(int team);
    void ButClick_AIChangeTeam();
    void ButClick_AIChangeLevel();
    void TeamNameEdit_OnValueChange(const std::string& text);
    void TeamNameEdit_EndEdit(const std::string& text);

    // The player count: rows shown while count > 2r + 1, slots below count enabled.
    void Player_SetEnable(int count);
    void TeamName_Init();
    void AI_Init();
    // Every slot's computer flag from the computer's side.
    void AI_SetTeamYes();
    void AI_SetTeamNo();
    void Player_Init() { Player_SetEnable(kMaxPlayers); }
    void TeamName_Update() {}
    void Player_Update() {}

  private:
    void SetTeamName(int team, const std::string& name);
    void ShowEditButton(int team, bool shown);
};
