/*
 * Plays clips through SDL's mixer on the dummy audio driver and checks channels, volumes and the
 * cache of converted clips. Most tests send hand-made events straight to the backend and ask it
 * about a source by its id; the last one goes the whole way from an AudioSource through
 * AudioBackend. Only one backend can hold the device at a time, so each test closes its own before
 * the next opens one. Volumes from 0 to 1 appear on the mixer's scale of 0 to 128.
 */
#include "platform/audio_sdl/SdlMixerAudioBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "support/Harness.h"

namespace {

// SDL's dummy driver mixes like a real device without one, so these run headless. Clips are
// long enough (and most loop) that nothing ends while a test looks.
class SdlMixerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // SDL reads the driver name when audio is opened, so the variable has to be set before
        // Open.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        backend_ = SdlMixerAudioBackend::Open();
        ASSERT_NE(backend_, nullptr);
    }
    void TearDown() override {
        // The device is closed here and not left to the destructor, so it is free before the
        // variable is taken away.
        backend_.reset();
        unsetenv("SDL_AUDIODRIVER");
    }

    // The defaults suit most tests: full volume and looping, so a sound does not end by itself.
    // Requests such as Pause and Stop need only the kind and the source.
    static AudioEvent Event(AudioEventKind kind, std::int64_t source,
                            std::shared_ptr<const AudioClip> clip = nullptr, float volume = 1.0f,
                            bool loop = true) {
        AudioEvent e;
        e.kind = kind;
        e.sourceId = source;
        e.clip = std::move(clip);
        e.volume = volume;
        e.loop = loop;
        return e;
    }

    std::unique_ptr<SdlMixerAudioBackend> backend_;
    std::shared_ptr<AudioClip> tone_ = AudioClip::Tone("tone", 440.0f, 5.0f);
    // This clip has a length, two channels and its own rate but is given no samples; it still
    // occupies a channel like a sounding clip.
    std::shared_ptr<AudioClip> quiet_ = AudioClip::Create("quiet", 5.0f, 2, 22050);
};

TEST(SdlMixerOpen, NoDeviceGivesNoBackend) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_EQ(CreateSdlMixerAudioBackend(), nullptr);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto first = CreateSdlMixerAudioBackend();
    EXPECT_NE(first, nullptr);
    // The failed attempt must leave the first backend's device alone; that one is released only by
    // the reset below.
    EXPECT_EQ(CreateSdlMixerAudioBackend(), nullptr) << "one backend holds the device";
    first.reset();
    EXPECT_NE(CreateSdlMixerAudioBackend(), nullptr) << "free again once closed";
    unsetenv("SDL_AUDIODRIVER");
}

TEST_F(SdlMixerTest, ASourcePlaysPausesResumesChangesAndStopsOnItsOwnChannel) {
    auto& b = *backend_;
    b.Send(Event(AudioEventKind::Play, 7, tone_, 0.5f));
    const int channel = b.ChannelOf(7);
    ASSERT_GE(channel, 0);
    EXPECT_TRUE(b.IsPlaying(7));
    // 0.5 of the mixer's full volume of 128.
    EXPECT_EQ(b.VolumeOf(7), 64);

    AudioEvent louder = Event(AudioEventKind::Change, 7, tone_, 1.0f);
    b.Send(louder);
    EXPECT_EQ(b.VolumeOf(7), 128);
    // The volume in the event stays at 1, so the 0 below comes from the mute flag alone.
    louder.mute = true;
    b.Send(louder);
    EXPECT_EQ(b.VolumeOf(7), 0) << "a muted source plays silently";
    EXPECT_TRUE(b.IsPlaying(7));

    b.Send(Event(AudioEventKind::Pause, 7));
    EXPECT_TRUE(b.IsPaused(7));
    b.Send(Event(AudioEventKind::Resume, 7));
    EXPECT_FALSE(b.IsPaused(7));

    // Play again replaces the sound on the same channel.
    b.Send(Event(AudioEventKind::Play, 7, quiet_, 0.25f));
    EXPECT_EQ(b.ChannelOf(7), channel);
    EXPECT_EQ(b.VolumeOf(7), 32);

    b.Send(Event(AudioEventKind::Stop, 7));
    EXPECT_FALSE(b.IsPlaying(7));
    // -1 stands for a source without a channel; the channel is given up as soon as the source
    // stops.
    EXPECT_EQ(b.ChannelOf(7), -1);
    // Requests for a source without a channel do nothing.
    for (const AudioEventKind kind : {AudioEventKind::Stop, AudioEventKind::Pause,
                                      AudioEventKind::Resume, AudioEventKind::Change}) {
        b.Send(Event(kind, 7, tone_));
        EXPECT_EQ(b.ChannelOf(7), -1);
    }
}

TEST_F(SdlMixerTest, NothingToPlayStopsTheSourcesOldSound) {
    auto& b = *backend_;
    b.Send(Event(AudioEventKind::Play, 3, tone_));
    ASSERT_TRUE(b.IsPlaying(3));
    // A clip of zero length gives nothing to play, yet the request still ends the looping tone
    // that this source had.
    b.Send(Event(AudioEventKind::Play, 3, AudioClip::Create("empty", 0.0f)));
    EXPECT_FALSE(b.IsPlaying(3));
    b.Send(Event(AudioEventKind::Play, 4, nullptr));
    EXPECT_FALSE(b.IsPlaying(4));
    b.Send(Event(AudioEventKind::OneShot, 0, nullptr));
    EXPECT_EQ(b.OneShotsPlaying(), 0);
}

TEST_F(SdlMixerTest, SourcesAndOneShotsEachGetAChannelAndTheMixerGrows) {
    auto& b = *backend_;
    const int first = b.ChannelCount();
    for (int i = 1; i <= 5; ++i) {
        b.Send(Event(AudioEventKind::Play, i, tone_));
    }
    for (int i = 0; i < 40; ++i) {
        // Sent with the id of source 1, which is playing: the one-shots must take channels of
        // their own and leave that source's channel alone. They do not loop, but last 5 s and so
        // are still sounding when counted.
        b.Send(Event(AudioEventKind::OneShot, 1, quiet_, 1.0f, false));
    }
    // Five sources and forty one-shots need 45 channels at once.
    EXPECT_GT(b.ChannelCount(), first);
    EXPECT_EQ(b.OneShotsPlaying(), 40);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_TRUE(b.IsPlaying(i)) << i;
        // Compares each source with those before it, so no two of the five may share a channel.
        for (int j = 1; j < i; ++j) {
            EXPECT_NE(b.ChannelOf(i), b.ChannelOf(j));
        }
    }
    EXPECT_EQ(b.CachedClipCount(), 2) << "a clip is converted once";
}

TEST_F(SdlMixerTest, TheListenerVolumeIsTheMasterVolume) {
    auto& b = *backend_;
    AudioEvent e = Event(AudioEventKind::ListenerVolume, 0);
    for (const auto& [volume, mix] : {std::pair{0.25f, 32}, {0.0f, 0}, {1.0f, 128}}) {
        e.volume = volume;
        b.Send(e);
        EXPECT_EQ(b.MasterVolume(), mix) << volume;
    }
}

TEST_F(SdlMixerTest, AConvertedClipIsDroppedOnceTheClipIsGoneAndSilent) {
    auto& b = *backend_;
    auto passing = AudioClip::Tone("passing", 880.0f, 5.0f);
    b.Send(Event(AudioEventKind::Play, 1, passing));
    // With this pointer gone, only the backend's own handling of the playing channel can keep the
    // converted sound alive.
    passing.reset();  // the event that held it is gone too
    b.Send(Event(AudioEventKind::Play, 2, tone_));
    EXPECT_EQ(b.CachedClipCount(), 2) << "kept while its channel plays";
    b.Send(Event(AudioEventKind::Stop, 1));
    // Source 1 is silent and its clip is gone, so that entry is dropped while quiet is added: two
    // entries, where keeping it would make three. The tone stays because the fixture still holds
    // it.
    b.Send(Event(AudioEventKind::Play, 2, quiet_));
    EXPECT_EQ(b.CachedClipCount(), 2) << "tone and quiet";
}

TEST(SdlMixerSources, AudioSourcesPlayThroughTheBackend) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Harness h;
    auto opened = SdlMixerAudioBackend::Open();
    ASSERT_NE(opened, nullptr);
    // Taken before the move below gives the backend away; the pointer may be used only until
    // another backend is set.
    SdlMixerAudioBackend* backend = opened.get();
    AudioBackend::Set(std::move(opened));
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->setClip(AudioClip::Tone("tone", 440.0f, 5.0f));
    source->setVolume(0.5f);
    source->setLoop(true);
    source->Play();
    // A source is known to the backend by its instance id.
    EXPECT_TRUE(backend->IsPlaying(source->instanceId()));
    EXPECT_EQ(backend->VolumeOf(source->instanceId()), 64);
    AudioListener::setVolume(0.5f);
    EXPECT_EQ(backend->MasterVolume(), 64);
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(backend->IsPlaying(source->instanceId()));
    // Takes the mixer backend out of use before the driver variable is removed; the raw pointer
    // must not be touched after this.
    AudioBackend::Set(nullptr);
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
