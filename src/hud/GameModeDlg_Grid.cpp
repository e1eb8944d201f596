/*
 * Plays the click and raises the grid event flag in gPlay.
 */
#include "hud/GameModeDlg_Grid.h"

#include "model/GolfDocment.h"
#include "services/SoundManager.h"

void GameModeDlg_Grid::ButtonClick() {
    SoundManager::PlayButton(0);
    _GolfLib::GolfDocment::gPlay.m_Grid_Event = true;
}
