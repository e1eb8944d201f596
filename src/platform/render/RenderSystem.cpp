/*
 * Ties the render settings to engine resets through one static system object.
 */
#include "platform/render/RenderSystem.h"

#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/ScreenCapture.h"

void RenderSystem::EnsureRegistered() {
    static RenderSystem system;
    // A static initializer runs only once, so repeated calls add the system a single time.
    static const bool registered = [] {
        Engine::AddSystem(&system);
        return true;
    }();
    (void)registered;
}

void RenderSystem::OnEngineReset() {
    RenderSettings::Reset();
    QualitySettings::Reset();
    ScreenCapture::Reset();
}
