#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;

// Plays the audio sources' requests through SDL2_mixer on the machine's audio device.
//
// Each source gets a mixer channel of its own while it plays (one-shots take a free channel
// each); the channel count grows when every channel is busy. Clips are converted once to the
// device's format and kept while the clip lives; a clip without samples plays as silence of
// its length. Volume and mute apply at once, the master volume is the listener volume.
// SDL2_mixer cannot change speed or loop mode of a playing sound or jump inside it, so pitch
// is not applied, a loop change takes effect at the next Play, and a time change is ignored.
//
// Only one backend holds the device at a time. Main thread only, like every backend.
class SdlMixerAudioBackend : public AudioBackend {
  public:
    // Opens the default audio device (SDL's audio subsystem is started when needed); null when
    // no device opens or another SdlMixerAudioBackend holds it.
    static std::unique_ptr<SdlMixerAudioBackend> Open();
    ~SdlMixerAudioBackend() override;
    SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
    SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

    void Send(const AudioEvent& event) override;

    // What the mixer does for a source: its channel, or -1 when it has none.
    int ChannelOf(std::int64_t sourceId) const;
    bool IsPlaying(std::int64_t sourceId) const;  // sounding or paused
    bool IsPaused(std::int64_t sourceId) const;
    int VolumeOf(std::int64_t sourceId) const;  // 0..128 (MIX_MAX_VOLUME), -1 without channel
    int MasterVolume() const;                   // 0..128
    int ChannelCount() const;
    // Channels busy with one-shots.
    int OneShotsPlaying() const;
    // Converted clips held.
    int CachedClipCount() const { return static_cast<int>(chunks_.size()); }

  private:
    struct Chunk {
        std::weak_ptr<const AudioClip> clip;
        std::vector<std::uint8_t> bytes;  // device format
        Mix_Chunk* chunk = nullptr;       // points into bytes
    };
    struct Channel {
        std::int64_t sourceId = 0;  // 0: free or a one-shot
        Mix_Chunk* chunk = nullptr;
    };

    SdlMixerAudioBackend(int frequency, std::uint16_t format, int channels, bool ownsSubsystem);

    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    // Drops converted clips whose clip is gone and that no channel plays.
    void DropDeadChunks();
    // A channel that plays nothing and belongs to no source (a source whose sound ended gives
    // its channel up); -1 when the mixer cannot grow.
    int FreeChannel();
    void Start(int channel, const AudioEvent& event, Mix_Chunk* chunk, bool loop);
    static int MixVolume(const AudioEvent& event);

    int frequency_ = 0;
    std::uint16_t format_ = 0;
    int deviceChannels_ = 0;
    bool ownsSubsystem_ = false;
    std::unordered_map<const AudioClip*, Chunk> chunks_;
    std::unordered_map<std::int64_t, int> sourceChannels_;
    std::vector<Channel> channels_;
};

// The backend for a machine with sound, or null when no audio device opens.
std::unique_ptr<AudioBackend> CreateSdlMixerAudioBackend();
