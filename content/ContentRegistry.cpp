/*
 * Calls the registration functions of the content areas one after another, so that scenes can then
 * be loaded by name. The court one, for example, hands SceneManager builder functions, and a court
 * is built when its scene loads. New areas need a call here.
 */
#include "ContentRegistry.h"

#include "courts/CourtScenes.h"
#include "gateball/GateBallInputScenes.h"
#include "gateball/GateBallMenuScenes.h"
#include "golf/GolfScenes.h"
#include "holes/GolfHoleScenes.h"
#include "hud/HudPanels.h"
#include "platform/engine/SceneManager.h"
#include "play/PlayScenes.h"
#include "sensor/SensorScenes.h"
#include "shell/ShellScenes.h"
#include "ui/GolfUiScenes.h"
#include "ui/GuideScenes.h"
#include "ui/SettingsScenes.h"
#include "ui/UiScenes.h"
#include "ui/VideoScenes.h"

void RegisterAllContent() {
    RegisterCourtScenes();
    RegisterGolfHoleScenes();
    RegisterShellScenes();
    RegisterSensorScenes();
    RegisterPlayScenes();
    RegisterUiScenes();
    RegisterGuideScenes();
    RegisterGateBallInputScenes();
    RegisterVideoScenes();
    RegisterGateBallMenuScenes();
    RegisterGolfScenes();
    RegisterSettingsScenes();
    RegisterGolfUiScenes();
    RegisterHudContent();
}
