/*
 * Shows whether the long-drive spin type is on, and a tap switches it between 0 and 1.
 */
#include "hud/GameModeDlg_ClubSpin.h"

#include "model/GolfDocment.h"
#include "services/SoundManager.h"

using _GolfLib::GolfDocment;

void GameModeDlg_ClubSpin::Button_Update() {
    const bool off = GolfDocment::gOption.m_LongDriver_SpinType.load() == 0;
    SetActive(m_Image[0], !off);
    SetActive(m_Image[1], off);
}

void GameModeDlg_ClubSpin::ButClick_SpinChange(int /*value*/) {
    SoundManager::PlayButton(0);
    auto& spin = GolfDocment::gOption.m_LongDriver_SpinType;
    // Any value but 0 goes back to 0, so a type of 2 would become 0, then 1.
    spin = spin.load() == 0 ? 1 : 0;
}
