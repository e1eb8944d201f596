/*
 * Hooks the audio layer into the engine; function-local statics make repeated calls register one
 * object once and keep its address valid.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioListener.h"

void AudioSystem::EnsureRegistered() {
    static AudioSystem system;
    static const bool registered = [] {
        Engine::AddSystem(&system);
        return true;
    }();
    (void)registered;
}

void AudioSystem::OnEngineReset() {
    AudioBackend::Set(nullptr);
    AudioListener::ResetVolume();
}
