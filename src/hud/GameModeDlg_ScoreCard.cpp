/*
 * Plays the button sound, then opens the scene named by kPopup.
 */
#include "hud/GameModeDlg_ScoreCard.h"

#include "hud/GameModeDlg_Panel.h"
#include "services/SoundManager.h"

void GameModeDlg_ScoreCard::ButtonClick() {
    SoundManager::PlayButton(0);
    GameModeDlg_Panel::OpenScene(kPopup);
}
