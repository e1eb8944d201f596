#include "ContentRegistry.h"

#include "courts/CourtScenes.h"
#include "fixtures/FrontendFixture.h"
#include "platform/engine/SceneManager.h"

void RegisterAllContent() {
    RegisterCourtScenes();
    // The start-up scene is an empty placeholder until its controller exists.
    if (!SceneManager::IsRegistered(kFirstSceneName)) {
        SceneManager::Register(kFirstSceneName, [] {});
    }
    FrontendFixture::Register();
}
