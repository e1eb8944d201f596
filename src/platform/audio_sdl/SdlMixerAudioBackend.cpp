/*
 * Plays audio events through SDL_mixer. Send looks up the mixer channel held by the event's
 * source; for a Play or a one-shot it gets the clip from ChunkFor, converted to the device's
 * format, and starts it on a channel. channels_ and sourceChannels_ record which source holds
 * which channel and have to change together; a sourceId of 0 in channels_ marks a free channel or
 * a one-shot. chunks_ owns the converted bytes, which the mixer reads in place, so an entry has to
 * outlast its playback.
 */
#include "platform/audio_sdl/SdlMixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/audio/AudioListener.h"

namespace {

constexpr int kRequestFrequency = 44100;
constexpr int kRequestChannels = 2;
constexpr int kBufferFrames = 1024;  // about 23 ms of latency at 44.1 kHz
constexpr int kFirstChannels = 16;
constexpr int kMaxChannels = 256;

// Set while a backend is open; Open refuses a second one because the mixer's channels and master
// volume are global to the process.
bool g_DeviceHeld = false;

int ToMix(float volume01) {
    // MIX_MAX_VOLUME is 128, so 0.5 gives 64.
    return static_cast<int>(std::lround(std::clamp(volume01, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::Open() {
    if (g_DeviceHeld) {
        return nullptr;
    }
    // Remembered so that the audio subsystem is shut down here or in the destructor only if this
    // backend started it.
    bool ownsSubsystem = false;
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            return nullptr;
        }
        ownsSubsystem = true;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_OpenAudio(kRequestFrequency, AUDIO_S16SYS, kRequestChannels, kBufferFrames) != 0) {
        if (ownsSubsystem) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        return nullptr;
    }
    // The opened device can differ from the request, so clips are converted to the format reported
    // here.
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0) {
        Mix_CloseAudio();
        if (ownsSubsystem) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        return nullptr;
    }
    g_DeviceHeld = true;
    return std::unique_ptr<SdlMixerAudioBackend>(
        new SdlMixerAudioBackend(frequency, format, channels, ownsSubsystem));
}

SdlMixerAudioBackend::SdlMixerAudioBackend(int frequency, std::uint16_t format, int channels,
                                           bool ownsSubsystem)
    : frequency_(frequency),
      format_(format),
      deviceChannels_(channels),
      ownsSubsystem_(ownsSubsystem),
      channels_(static_cast<std::size_t>(kFirstChannels)) {
    Mix_AllocateChannels(kFirstChannels);
    // Picks up a master volume set earlier, since the backend is otherwise told only when it is
    // set.
    Mix_MasterVolume(ToMix(AudioListener::volume()));
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    // Playback has to end before the chunks go, or the mixer could still be reading their bytes.
    Mix_HaltChannel(-1);
    for (auto& [clip, entry] : chunks_) {
        Mix_FreeChunk(entry.chunk);  // a quick-loaded chunk leaves its bytes to us
    }
    chunks_.clear();
    Mix_MasterVolume(MIX_MAX_VOLUME);
    Mix_AllocateChannels(0);
    Mix_CloseAudio();
    if (ownsSubsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    g_DeviceHeld = false;
}

int SdlMixerAudioBackend::MixVolume(const AudioEvent& event) {
    return event.mute ? 0 : ToMix(event.volume);
}

// Frees the converted audio of clips that no longer exist. The backend holds clips only weakly, so
// one can die while it sounds; its chunk then stays until no channel plays it.
void SdlMixerAudioBackend::DropDeadChunks() {
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        Mix_Chunk* chunk = it->second.chunk;
        const bool inUse = std::any_of(channels_.begin(), channels_.end(), [&](const Channel& c) {
            return c.chunk == chunk && Mix_Playing(static_cast<int>(&c - channels_.data())) != 0;
        });
        if (it->second.clip.expired() && !inUse) {
            // Idle channels may still name this chunk. Clearing them keeps a later chunk at the
            // same address from being mistaken for it.
            for (Channel& c : channels_) {
                if (c.chunk == chunk) {
                    c.chunk = nullptr;
                }
            }
            Mix_FreeChunk(chunk);
            it = chunks_.erase(it);
        } else {
            ++it;
        }
    }
}

// Converts a clip on first use and reuses the result afterwards. Null for a missing clip, a length
// of 0 or a failed conversion, and the caller then starts nothing.
Mix_Chunk* SdlMixerAudioBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    if (clip == nullptr || clip->length() <= 0.0f) {
        return nullptr;
    }
    DropDeadChunks();
    // The key is a raw address, which a new clip can take over once an old one is destroyed;
    // comparing the weak pointer tells the two apart.
    if (const auto it = chunks_.find(clip.get());
        it != chunks_.end() && it->second.clip.lock() == clip) {
        return it->second.chunk;
    }
    // A clip without samples sounds as silence of its length: zeros, converted like samples.
    std::vector<float> silence;
    const std::vector<float>* samples = &clip->data();
    int channels = clip->channels();
    int frequency = clip->frequency();
    if (!clip->hasData()) {
        // Half a second on a 44100 Hz device makes 22050 zeros; one channel is enough, as
        // conversion spreads it over the device's channels.
        silence.assign(static_cast<std::size_t>(std::lround(clip->length() * frequency_)), 0.0f);
        samples = &silence;
        channels = 1;
        frequency = frequency_;
    }
    SDL_AudioCVT cvt;
    if (samples->empty() ||
        SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, static_cast<Uint8>(channels), frequency, format_,
                          static_cast<Uint8>(deviceChannels_), frequency_) < 0) {
        return nullptr;
    }
    const std::size_t sourceBytes = samples->size() * sizeof(float);
    // SDL_ConvertAudio works in place and may grow the data on the way, so the buffer is len_mult
    // times the source size although only its start is filled.
    std::vector<std::uint8_t> bytes(sourceBytes * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(bytes.data(), samples->data(), sourceBytes);
    cvt.buf = bytes.data();
    cvt.len = static_cast<int>(sourceBytes);
    if (cvt.needed != 0 && SDL_ConvertAudio(&cvt) != 0) {
        return nullptr;
    }
    // A conversion leaves its result size in len_cvt; without one the source size stands.
    bytes.resize(static_cast<std::size_t>(cvt.needed != 0 ? cvt.len_cvt : cvt.len));
    if (bytes.empty()) {
        return nullptr;
    }
    // A clip that died at this address before keeps its old entry only while it plays.
    if (const auto old = chunks_.find(clip.get()); old != chunks_.end()) {
        // Channels still playing the old entry are halted first, because erasing it releases the
        // bytes they read.
        for (std::size_t i = 0; i < channels_.size(); ++i) {
            if (channels_[i].chunk == old->second.chunk) {
                Mix_HaltChannel(static_cast<int>(i));
                channels_[i].chunk = nullptr;
            }
        }
        Mix_FreeChunk(old->second.chunk);
        chunks_.erase(old);
    }
    Chunk& entry = chunks_[clip.get()];
    entry.clip = clip;
    // The bytes reach their final owner before the chunk is made, because Mix_QuickLoad_RAW keeps
    // the pointer it is given and does not copy.
    entry.bytes = std::move(bytes);
    entry.chunk = Mix_QuickLoad_RAW(entry.bytes.data(), static_cast<Uint32>(entry.bytes.size()));
    if (entry.chunk == nullptr) {
        chunks_.erase(clip.get());
        return nullptr;
    }
    return entry.chunk;
}

// Finds an idle channel or doubles the pool, from 16 up to 256; -1 when all 256 are busy.
// Mix_Playing also counts paused channels, so a paused source keeps its place.
int SdlMixerAudioBackend::FreeChannel() {
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        if (Mix_Playing(static_cast<int>(i)) != 0) {
            continue;
        }
        Channel& c = channels_[i];
        if (c.sourceId != 0) {
            // That source's sound has ended; it gets a channel again when it next plays.
            sourceChannels_.erase(c.sourceId);
        }
        // Wiping the record sets sourceId to 0, which a one-shot placed here relies on.
        c = Channel{};
        return static_cast<int>(i);
    }
    const std::size_t count = channels_.size();
    if (count >= static_cast<std::size_t>(kMaxChannels)) {
        return -1;
    }
    const std::size_t grown = std::min(count * 2, static_cast<std::size_t>(kMaxChannels));
    Mix_AllocateChannels(static_cast<int>(grown));
    channels_.resize(grown);
    // The old count is the index of the first new channel: growing from 16 to 32 returns 16.
    return static_cast<int>(count);
}

void SdlMixerAudioBackend::Start(int channel, const AudioEvent& event, Mix_Chunk* chunk,
                                 bool loop) {
    // Set before playback starts, so the sound does not begin at the level left by the channel's
    // previous user.
    Mix_Volume(channel, MixVolume(event));
    // The last argument counts repeats: -1 goes on without end, 0 plays once.
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) == channel) {
        channels_[static_cast<std::size_t>(channel)].chunk = chunk;
    }
}

void SdlMixerAudioBackend::Send(const AudioEvent& event) {
    const auto own = sourceChannels_.find(event.sourceId);
    const int channel = own != sourceChannels_.end() ? own->second : -1;
    switch (event.kind) {
        case AudioEventKind::Play: {
            if (channel >= 0) {
                // Halting comes before ChunkFor, so a Play whose clip cannot be used still
                // silences the previous sound.
                Mix_HaltChannel(channel);
            }
            Mix_Chunk* chunk = ChunkFor(event.clip);
            if (chunk == nullptr) {
                return;
            }
            // Reusing the held channel keeps a source to one channel; a new one is sought only
            // when it has none.
            const int target = channel >= 0 ? channel : FreeChannel();
            if (target < 0) {
                return;
            }
            channels_[static_cast<std::size_t>(target)].sourceId = event.sourceId;
            sourceChannels_[event.sourceId] = target;
            Start(target, event, chunk, event.loop);
            return;
        }
        case AudioEventKind::OneShot: {
            Mix_Chunk* chunk = ChunkFor(event.clip);
            const int target = chunk != nullptr ? FreeChannel() : -1;
            if (target >= 0) {
                // The channel's sourceId stays 0, so later Stop, Pause or Change events from the
                // source do not touch the one-shot.
                Start(target, event, chunk, false);
            }
            return;
        }
        case AudioEventKind::Stop:
            if (channel >= 0) {
                Mix_HaltChannel(channel);
                channels_[static_cast<std::size_t>(channel)] = Channel{};
                // `own` points at an entry here, since `channel` is 0 or more only when the lookup
                // succeeded.
                sourceChannels_.erase(own);
            }
            return;
        case AudioEventKind::Pause:
            if (channel >= 0) {
                Mix_Pause(channel);
            }
            return;
        case AudioEventKind::Resume:
            if (channel >= 0) {
                Mix_Resume(channel);
            }
            return;
        case AudioEventKind::Change:
            if (channel >= 0) {
                Mix_Volume(channel, MixVolume(event));
            }
            return;
        case AudioEventKind::ListenerVolume:
            Mix_MasterVolume(ToMix(event.volume));
            return;
    }
}

int SdlMixerAudioBackend::ChannelOf(std::int64_t sourceId) const {
    const auto it = sourceChannels_.find(sourceId);
    return it != sourceChannels_.end() ? it->second : -1;
}

// A source can keep its channel after its sound has ended, so the mixer is asked as well. A paused
// sound still counts as playing.
bool SdlMixerAudioBackend::IsPlaying(std::int64_t sourceId) const {
    const int channel = ChannelOf(sourceId);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

bool SdlMixerAudioBackend::IsPaused(std::int64_t sourceId) const {
    const int channel = ChannelOf(sourceId);
    return channel >= 0 && Mix_Paused(channel) != 0;
}

int SdlMixerAudioBackend::VolumeOf(std::int64_t sourceId) const {
    const int channel = ChannelOf(sourceId);
    // Passing -1 to Mix_Volume reads the level without changing it; a result of -1 means the
    // source holds no channel.
    return channel >= 0 ? Mix_Volume(channel, -1) : -1;
}

int SdlMixerAudioBackend::MasterVolume() const {
    return Mix_MasterVolume(-1);
}

int SdlMixerAudioBackend::ChannelCount() const {
    return static_cast<int>(channels_.size());
}

int SdlMixerAudioBackend::OneShotsPlaying() const {
    int count = 0;
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        if (channels_[i].sourceId == 0 && Mix_Playing(static_cast<int>(i)) != 0) {
            ++count;
        }
    }
    return count;
}

// Null when a backend is already open or the audio device cannot be opened.
std::unique_ptr<AudioBackend> CreateSdlMixerAudioBackend() {
    return SdlMixerAudioBackend::Open();
}
