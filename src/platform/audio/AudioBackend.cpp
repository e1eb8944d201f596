/*
 * Keeps the one current backend in a function-local static, built as a recording backend on first
 * use, so callers always get an object.
 */
#include "platform/audio/AudioBackend.h"

#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"

namespace {

std::unique_ptr<AudioBackend>& current() {
    static std::unique_ptr<AudioBackend> backend = std::make_unique<RecordingAudioBackend>();
    return backend;
}

}  // namespace

AudioBackend& AudioBackend::Current() {
    AudioSystem::EnsureRegistered();
    return *current();
}

void AudioBackend::Set(std::unique_ptr<AudioBackend> backend) {
    AudioSystem::EnsureRegistered();
    // The replaced backend is destroyed here, which ends references obtained earlier from
    // Current().
    current() = backend != nullptr ? std::move(backend) : std::make_unique<RecordingAudioBackend>();
}

RecordingAudioBackend* AudioBackend::Recording() {
    return dynamic_cast<RecordingAudioBackend*>(&Current());
}
