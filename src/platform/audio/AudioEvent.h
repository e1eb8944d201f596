#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

enum class AudioEventKind {
    Play,            // start `clip` on the source from the beginning, replacing what it played
    Stop,            // stop the source
    Pause,           // hold the source where it is
    Resume,          // carry on after a Pause
    OneShot,         // play `clip` once over whatever the source plays, at `volume`
    Change,          // the playing source's volume, mute, pitch, loop or time changed
    ListenerVolume,  // the master volume (AudioListener::volume) changed to `volume`
};

// One request to the audio backend. Sources are told apart by `sourceId`; the names are there
// for logs and tests.
struct AudioEvent {
    AudioEventKind kind = AudioEventKind::Play;
    std::int64_t sourceId = 0;  // instance id of the AudioSource; 0 for ListenerVolume
    std::string sourceName;     // name of the source's object
    std::shared_ptr<const AudioClip> clip;
    std::string clipName;
    // The source's own volume 0..1 (times the volume scale for a one-shot). The backend
    // multiplies by AudioListener::volume() and plays a muted source silently.
    float volume = 1.0f;
    bool mute = false;
    bool loop = false;
    float pitch = 1.0f;
    float time = 0.0f;  // s into the clip where the source is (0 for Play)
};
