#pragma once

#include <memory>

#include "platform/audio/AudioEvent.h"

class RecordingAudioBackend;

// Where audio sources send their requests. Exactly one backend is current: headless, a
// RecordingAudioBackend (the default, which tests read); with sound, one that plays through
// the machine's audio device. Engine::Reset() puts a fresh recording backend back.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;

    // Called on the main thread, in the order the sources ask.
    virtual void Send(const AudioEvent& event) = 0;

    static AudioBackend& Current();
    // Makes `backend` current; null puts a fresh recording backend in.
    static void Set(std::unique_ptr<AudioBackend> backend);
    // The current backend when it is a recording one, else null.
    static RecordingAudioBackend* Recording();
};
