/*
 * Blanks the score text at start and switches the panel body off every frame.
 */
#include "hud/GameModeDlg_MiniTargetScore.h"

#include "hud/GameModeDlg_Button.h"
#include "platform/widgets/Text.h"

void GameModeDlg_MiniTargetScore::Start() {
    Text::SetText(m_ScoreNum, "");
}

void GameModeDlg_MiniTargetScore::Update() {
    GameModeDlg_Button::SetActive(m_Mesh, false);
}
