/*
 * Runs the shared player-tab setup with the level and tee columns hidden.
 */
#include "golf/GameSetup_MiniPlayer01.h"

#include "golf/GolfSetupRules.h"

void GameSetup_MiniPlayer01::Awake() {
    GolfSetupRules::PlayerTab_Init(m_Column_Cap, m_Button_Next, /*hideLevel=*/true,
                                   /*hideTee=*/true);
}
