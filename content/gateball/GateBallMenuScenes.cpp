/*
 * Ties the names of the four gateball screens to their builder functions; the names are constants
 * of the screen classes, so a change there carries over, and the builders are passed here, not
 * called.
 */
#include "gateball/GateBallMenuScenes.h"

#include "gateball/GamePlay_GateBallCourt1.h"
#include "gateball/GamePlay_GateBallPractice1.h"
#include "gateball/GameSelect01.h"
#include "gateball/GameSetup_GateBallCourt01.h"
#include "platform/engine/SceneManager.h"

void RegisterGateBallMenuScenes() {
    SceneManager::Register(GameSelect01::kSceneName, BuildGameSelect01);
    SceneManager::Register(GameSetup_GateBallCourt01::kSceneName, BuildGameSetupGateBallCourt01);
    SceneManager::Register(GamePlay_GateBallCourt1::kSceneName, BuildGamePlayGateBallCourt1);
    SceneManager::Register(GamePlay_GateBallPractice1::kSceneName, BuildGamePlayGateBallPractice1);
}
