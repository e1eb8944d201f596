#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioEvent.h"
#include "platform/engine/Component.h"

// Plays clips on its object. Every start, stop and change is sent to the current
// AudioBackend; the source itself keeps the play position, advanced each frame by the
// engine's unscaled frame time times |pitch| (sound runs on while the game's time scale is 0),
// and turns isPlaying off once a non-looping clip has run its length. A looping clip plays on
// until stopped.
//
// A source plays only while enabled on an active object: Play, UnPause and PlayOneShot are
// refused otherwise, and disabling the source or deactivating its object stops it. A null
// clip plays nothing. playOnAwake is off by default (the game starts its sounds itself); when
// on, the source plays its clip each time it becomes enabled.
class AudioSource : public Component {
  public:
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A different clip stops the source first.
    void setClip(std::shared_ptr<AudioClip> clip);

    // 0..1, clamped (NaN ignored).
    float volume() const { return volume_; }
    void setVolume(float volume);
    // Playback speed, clamped to -3..3 (NaN ignored).
    float pitch() const { return pitch_; }
    void setPitch(float pitch);
    bool loop() const { return loop_; }
    void setLoop(bool on);
    // A muted source plays on silently.
    bool mute() const { return mute_; }
    void setMute(bool on);
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool on) { playOnAwake_ = on; }
    // 0 flat (2D) to 1 fully positional (3D); clamped.
    float spatialBlend() const { return spatialBlend_; }
    void setSpatialBlend(float blend);
    // Positional fall-off range, metres.
    float minDistance() const { return minDistance_; }
    void setMinDistance(float metres) { minDistance_ = metres > 0.0f ? metres : 0.0f; }

    // True from Play until Stop, the end of a non-looping clip, or a Pause.
    bool isPlaying() const { return state_ == State::Playing; }
    // Play position in the clip, s; set values are clamped to the clip's length (ignored
    // without a clip).
    float time() const { return static_cast<float>(time_); }
    void setTime(float seconds);

    // Plays the clip from the start, replacing what the source was playing.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Plays `clip` once over whatever the source plays, at volume x volumeScale (clamped to
    // 0..1); leaves the source's own clip, position and isPlaying alone.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    enum class State { Stopped, Playing, Paused };

    AudioEvent MakeEvent(AudioEventKind kind, const std::shared_ptr<AudioClip>& clip) const;
    void Send(AudioEventKind kind) const;
    // Tells the backend about a change while the clip plays or is paused.
    void Changed() const;

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = false;
    float spatialBlend_ = 0.0f;
    float minDistance_ = 1.0f;
    State state_ = State::Stopped;
    double time_ = 0.0;  // s into the clip
};
