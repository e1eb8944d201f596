/*
 * Turns calls on a source into events for the current backend while keeping a play state and
 * position of its own. Nothing is read back from the backend: Update advances the position by
 * frame time and decides when a clip has ended. State and settings are changed before an event is
 * sent, so the event carries the new values.
 */
#include "platform/audio/AudioSource.h"

#include <cmath>

#include "platform/audio/AudioBackend.h"
#include "platform/core/Mathf.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace {

// Frame times are floats; a clip counts as done once this close to its end.
constexpr double kEndSlack = 1e-6;

}  // namespace

AudioEvent AudioSource::MakeEvent(AudioEventKind kind,
                                  const std::shared_ptr<AudioClip>& clip) const {
    AudioEvent e;
    e.kind = kind;
    e.sourceId = instanceId();
    e.sourceName = gameObject() != nullptr ? gameObject()->name() : std::string();
    e.clip = clip;
    e.clipName = clip != nullptr ? clip->name() : std::string();
    e.volume = volume_;
    e.mute = mute_;
    e.loop = loop_;
    e.pitch = pitch_;
    e.time = static_cast<float>(time_);
    return e;
}

void AudioSource::Send(AudioEventKind kind) const {
    AudioBackend::Current().Send(MakeEvent(kind, clip_));
}

// A stopped source sends nothing here; its settings reach the backend with the next Play event.
void AudioSource::Changed() const {
    if (state_ != State::Stopped) {
        Send(AudioEventKind::Change);
    }
}

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) {
        return;
    }
    // Stopping before the swap lets the Stop event still name the old clip.
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    if (!std::isnan(volume)) {
        volume_ = Mathf::Clamp01(volume);
        Changed();
    }
}

void AudioSource::setPitch(float pitch) {
    if (!std::isnan(pitch)) {
        pitch_ = Mathf::Clamp(pitch, -3.0f, 3.0f);
        Changed();
    }
}

void AudioSource::setLoop(bool on) {
    loop_ = on;
    Changed();
}

void AudioSource::setMute(bool on) {
    mute_ = on;
    Changed();
}

void AudioSource::setSpatialBlend(float blend) {
    if (!std::isnan(blend)) {
        spatialBlend_ = Mathf::Clamp01(blend);
    }
}

void AudioSource::setTime(float seconds) {
    if (clip_ == nullptr || std::isnan(seconds)) {
        return;
    }
    time_ = Mathf::Clamp(seconds, 0.0f, clip_->length());
    Changed();
}

void AudioSource::Play() {
    if (clip_ == nullptr || !isActiveAndEnabled()) {
        return;
    }
    // Also restarts a source that is playing or paused, without a Stop event in between.
    state_ = State::Playing;
    time_ = 0.0;
    Send(AudioEventKind::Play);
}

void AudioSource::Stop() {
    // A repeated Stop sends nothing, so OnDisable can call this in whatever state the source is.
    if (state_ == State::Stopped) {
        return;
    }
    state_ = State::Stopped;
    time_ = 0.0;
    Send(AudioEventKind::Stop);
}

void AudioSource::Pause() {
    if (state_ == State::Playing) {
        state_ = State::Paused;
        Send(AudioEventKind::Pause);
    }
}

void AudioSource::UnPause() {
    if (state_ == State::Paused && isActiveAndEnabled()) {
        state_ = State::Playing;
        Send(AudioEventKind::Resume);
    }
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (clip == nullptr || !isActiveAndEnabled() || std::isnan(volumeScale)) {
        return;
    }
    AudioEvent e = MakeEvent(AudioEventKind::OneShot, clip);
    // At volume 0.5 a scale of 3 gives 1.5, clamped to 1.
    e.volume = Mathf::Clamp01(volume_ * volumeScale);
    // MakeEvent filled in the source's own loop flag and position, which belong to its main clip.
    e.loop = false;
    e.time = 0.0f;
    AudioBackend::Current().Send(e);
}

void AudioSource::OnEnable() {
    if (playOnAwake_) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Update() {
    if (state_ != State::Playing || clip_ == nullptr) {
        return;
    }
    const double length = clip_->length();
    time_ +=
        static_cast<double>(Time::unscaledDeltaTime()) * static_cast<double>(std::fabs(pitch_));
    // In a 1 s clip, position 0.9999995 already counts as the end.
    if (time_ + kEndSlack < length) {
        return;
    }
    // Keeps the overshoot: 2.1 s into a 2 s clip becomes 0.1 s. A length of 0 is left out because
    // fmod by 0 gives NaN.
    if (loop_ && length > 0.0) {
        time_ = std::fmod(time_, length);
        return;
    }
    // The backend plays a clip to its end by itself; only the state changes here.
    state_ = State::Stopped;
    time_ = 0.0;
}
