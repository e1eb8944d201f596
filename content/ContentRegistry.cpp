#include "ContentRegistry.h"

#include "courts/CourtScenes.h"
#include "fixtures/FrontendFixture.h"
#include "gateball/GateBallInputScenes.h"
#include "gateball/GateBallMenuScenes.h"
#include "platform/engine/SceneManager.h"
#include "play/PlayScenes.h"
#include "sensor/SensorScenes.h"
#include "shell/ShellScenes.h"

void RegisterAllContent() {
    RegisterCourtScenes();
    RegisterShellScenes();
    RegisterSensorScenes();
    RegisterPlayScenes();
    RegisterGateBallInputScenes();
    FrontendFixture::Register();
    RegisterGateBallMenuScenes();
}
