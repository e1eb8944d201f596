/*
 * Plays the click and opens the kPopup scene through GameModeDlg_Panel.
 */
#include "hud/GameModeDlg_Mulligan.h"

#include "hud/GameModeDlg_Panel.h"
#include "services/SoundManager.h"

void GameModeDlg_Mulligan::ButClick() {
    SoundManager::PlayButton(0);
    GameModeDlg_Panel::OpenScene(kPopup);
}
