#include "ContentRegistry.h"

#include "courts/CourtScenes.h"
#include "fixtures/FrontendFixture.h"
#include "fixtures/GreenFixture.h"
#include "fixtures/ScreenTour.h"
#include "gateball/GateBallInputScenes.h"
#include "gateball/GateBallMenuScenes.h"
#include "hud/HudPanels.h"
#include "platform/engine/SceneManager.h"
#include "play/PlayScenes.h"
#include "sensor/SensorScenes.h"
#include "shell/ShellScenes.h"
#include "ui/GuideScenes.h"
#include "ui/SettingsScenes.h"
#include "ui/UiScenes.h"
#include "ui/VideoScenes.h"

void RegisterAllContent() {
    RegisterCourtScenes();
    RegisterShellScenes();
    RegisterSensorScenes();
    RegisterPlayScenes();
    RegisterUiScenes();
    RegisterGuideScenes();
    RegisterGateBallInputScenes();
    FrontendFixture::Register();
    GreenFixture::Register();
    ScreenTour::Register();
    RegisterVideoScenes();
    RegisterGateBallMenuScenes();
    RegisterSettingsScenes();
    RegisterHudContent();
}
