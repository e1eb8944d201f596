/*
 * Keeps one process-wide master volume and passes each accepted value to the current backend; NaN
 * is dropped before it can be stored.
 */
#include "platform/audio/AudioListener.h"

#include <cmath>

#include "platform/audio/AudioBackend.h"
#include "platform/core/Mathf.h"

namespace {

float& master() {
    static float v = 1.0f;
    return v;
}

}  // namespace

float AudioListener::volume() {
    return master();
}

void AudioListener::setVolume(float volume) {
    if (std::isnan(volume)) {
        return;
    }
    master() = Mathf::Clamp01(volume);
    AudioEvent e;
    e.kind = AudioEventKind::ListenerVolume;
    // The clamped value is sent: setting 1.5 sends 1.
    e.volume = master();
    AudioBackend::Current().Send(e);
}

void AudioListener::ResetVolume() {
    master() = 1.0f;
}
