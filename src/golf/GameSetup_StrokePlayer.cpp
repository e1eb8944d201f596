/*
 * Fills the players tab through the shared `PlayerTab_Init`, with the tee column hidden by mode.
 */
#include "golf/GameSetup_StrokePlayer.h"

#include "golf/GolfSetupRules.h"

void GameSetup_StrokePlayer::Awake() {
    GolfSetupRules::PlayerTab_Init(m_Column_Cap, m_Button_Next, /*hideLevel=*/false,
                                   /*hideTee=*/GolfSetupRules::NoTeeMode());
}
