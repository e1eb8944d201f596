/*
 * Drives audio sources through engine steps and checks both their own state and the events they
 * send to the audio backend. Engine::Reset puts a recording backend with an empty log in place,
 * sources are built on fresh game objects, and Steps moves time on in fixed frames. Expected end
 * times are therefore exact frame counts. The last test swaps in a counting backend to show that
 * events go to whichever backend is set, until the next reset.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace {

// Thirty of these frames make the half second that several clips below last.
constexpr float kFrame = 1.0f / 60.0f;

class AudioSourceTest : public ::testing::Test {
  protected:
    // The backend, its log and the master volume outlive a test, so each test starts by resetting
    // them.
    void SetUp() override { Engine::Reset(); }

    // Valid only while the recording backend is in place: Recording() returns null once another
    // backend is set, and this dereferences it unchecked.
    static RecordingAudioBackend& Log() { return *AudioBackend::Recording(); }

    // The clip may be null; the source then has nothing to play. The returned pointer is borrowed,
    // and the tests never delete it.
    static AudioSource* MakeSource(const char* name, std::shared_ptr<AudioClip> clip) {
        auto* s = GameObject::Create(name)->AddComponent<AudioSource>();
        s->setClip(std::move(clip));
        return s;
    }
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            Engine::Step(kFrame);
        }
    }
};

TEST_F(AudioSourceTest, MissingClipPlaysNothing) {
    EXPECT_EQ(AudioClip::Load("Sound/NoSuchClip"), nullptr);
    AudioSource* s = MakeSource("Voice", AudioClip::Load("Sound/NoSuchClip"));
    s->Play();
    s->PlayOneShot(nullptr);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(Log().events().empty());
}

TEST_F(AudioSourceTest, VolumeIsClampedAndSentWithPlay) {
    // Pairs of the volume that is set and the volume expected: -0.5 is raised to 0 and 1.5 is
    // lowered to 1.
    const float cases[][2] = {
        {-0.5f, 0.0f}, {0.0f, 0.0f}, {0.25f, 0.25f}, {1.0f, 1.0f}, {1.5f, 1.0f}};
    AudioSource* s = MakeSource("Effect", AudioClip::Create("Hit01", 0.4f));
    for (const auto& c : cases) {
        s->setVolume(c[0]);
        EXPECT_FLOAT_EQ(s->volume(), c[1]) << c[0];
        // From the second case on the source is already playing, so setVolume has sent a Change of
        // its own; Play has to be the last event for back() to find it.
        s->Play();
        ASSERT_FALSE(Log().events().empty());
        const AudioEvent& e = Log().events().back();
        EXPECT_EQ(e.kind, AudioEventKind::Play);
        EXPECT_FLOAT_EQ(e.volume, c[1]);
        EXPECT_EQ(e.sourceName, "Effect");
        EXPECT_EQ(e.clipName, "Hit01");
        EXPECT_EQ(e.sourceId, s->instanceId());
    }
    // Changes while playing reach the backend; a stopped source changes quietly.
    Log().Clear();
    s->setVolume(0.5f);
    s->Stop();
    s->setVolume(0.75f);
    const auto& ev = Log().events();
    // The Change to 0.5 and the Stop are the two events; the 0.75 set after Stop adds none.
    ASSERT_EQ(ev.size(), 2u);
    EXPECT_EQ(ev[0].kind, AudioEventKind::Change);
    EXPECT_FLOAT_EQ(ev[0].volume, 0.5f);
    EXPECT_EQ(ev[1].kind, AudioEventKind::Stop);
}

TEST_F(AudioSourceTest, SourcesThatAreNotActiveAndEnabledDoNotPlay) {
    const auto clip = AudioClip::Create("Button01", 0.2f);
    AudioSource* inactive = MakeSource("Inactive", clip);
    // Three ways of being unable to play are covered: an inactive object, a disabled component,
    // and an active child below an inactive parent.
    inactive->gameObject()->SetActive(false);
    AudioSource* disabled = MakeSource("Disabled", clip);
    disabled->setEnabled(false);
    GameObject* parent = GameObject::Create("Parent");
    auto* child = GameObject::Create("Child", parent->transform())->AddComponent<AudioSource>();
    child->setClip(clip);
    parent->SetActive(false);
    for (AudioSource* s : {inactive, disabled, child}) {
        s->Play();
        s->PlayOneShot(clip);
        EXPECT_FALSE(s->isPlaying()) << s->gameObject()->name();
    }
    EXPECT_TRUE(Log().events().empty());
}

TEST_F(AudioSourceTest, NonLoopingClipEndsAfterItsLength) {
    AudioSource* s = MakeSource("Voice", AudioClip::Create("Score05_Par", 0.5f));
    Time::setTimeScale(0.0f);  // sound runs on real time
    s->Play();
    // 29 frames are 0.483 s, just short of the clip's 0.5 s; the thirtieth frame reaches the end
    // and sets the position back to 0.
    Steps(29);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 29.0f / 60.0f, 1e-5f);
    Steps(1);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
    ASSERT_EQ(Log().events().size(), 1u);  // the backend ends the clip by itself
    EXPECT_EQ(Log().events()[0].kind, AudioEventKind::Play);
}

TEST_F(AudioSourceTest, DoublePitchEndsInHalfTheTime) {
    AudioSource* s = MakeSource("Voice", AudioClip::Create("Swing01", 0.5f));
    s->setPitch(2.0f);
    s->Play();
    // At double pitch each frame moves the clip by 2/60 s: 14 frames reach 0.467 s and the
    // fifteenth reaches 0.5 s.
    Steps(14);
    EXPECT_TRUE(s->isPlaying());
    Steps(1);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, LoopingClipPlaysOnAndWraps) {
    AudioSource* s = MakeSource("Back", AudioClip::Create("BackGround01", 0.5f));
    s->setLoop(true);
    s->Play();
    Steps(100);  // 1.666 s: three full turns and 0.1666 s
    EXPECT_TRUE(s->isPlaying());
    // 100/60 s less three turns of 0.5 s leaves 10/60 s.
    EXPECT_NEAR(s->time(), 10.0f / 60.0f, 1e-4f);
    EXPECT_TRUE(Log().events().back().loop);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndDeactivationStops) {
    AudioSource* s = MakeSource("Effect", AudioClip::Create("Bound02", 1.0f));
    s->Play();
    Steps(10);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    // These frames pass while the source is paused and must not count: after UnPause the position
    // is still that of frame 10.
    Steps(100);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 10.0f / 60.0f, 1e-5f);
    // Deactivating stops the source instead of pausing it, which is why the last recorded kind is
    // Stop and activating again does not resume the sound.
    s->gameObject()->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    std::vector<AudioEventKind> kinds;
    for (const auto& e : Log().events()) {
        kinds.push_back(e.kind);
    }
    EXPECT_EQ(kinds, (std::vector<AudioEventKind>{AudioEventKind::Play, AudioEventKind::Pause,
                                                  AudioEventKind::Resume, AudioEventKind::Stop}));
    s->gameObject()->SetActive(true);
    EXPECT_FALSE(s->isPlaying());  // playOnAwake is off
}

TEST_F(AudioSourceTest, PlayReplacesAndPlayOnAwakeStartsWhenEnabled) {
    AudioSource* s = MakeSource("Effect", AudioClip::Create("Event06", 1.0f));
    s->Play();
    s->setClip(AudioClip::Create("Event05", 1.0f));  // a new clip stops the old one
    s->Play();
    const auto plays = Log().EventsOf(AudioEventKind::Play);
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[1].clipName, "Event05");
    // The one Stop comes from setClip. The Play after it found the source already stopped and had
    // nothing to end.
    EXPECT_EQ(Log().EventsOf(AudioEventKind::Stop).size(), 1u);

    GameObject* go = GameObject::Create("Ready");
    // The object is inactive while the component is added, so the clip and playOnAwake are both
    // set before the source is first enabled; SetActive(true) then starts it.
    go->SetActive(false);
    auto* ready = go->AddComponent<AudioSource>();
    ready->setClip(AudioClip::Create("Ready", 0.3f));
    ready->setPlayOnAwake(true);
    go->SetActive(true);
    EXPECT_TRUE(ready->isPlaying());
    EXPECT_EQ(Log().EventsOf(AudioEventKind::Play, "Ready").size(), 1u);
}

TEST_F(AudioSourceTest, OneShotIsRecordedWithItsScaledVolume) {
    AudioSource* s = MakeSource("Particle", AudioClip::Create("Loop", 2.0f));
    s->setVolume(0.8f);
    const auto pop = AudioClip::Create("Pop", 0.1f);
    // Pairs of the one-shot scale and the volume expected with the source at 0.8: 0.8 * 0.5 = 0.4,
    // 0.8 * 2 = 1.6 is cut to 1, and a negative scale gives 0.
    const float scales[][2] = {{0.5f, 0.4f}, {2.0f, 1.0f}, {-1.0f, 0.0f}};
    for (const auto& c : scales) {
        s->PlayOneShot(pop, c[0]);
        const AudioEvent& e = Log().events().back();
        EXPECT_EQ(e.kind, AudioEventKind::OneShot);
        EXPECT_EQ(e.clipName, "Pop");
        EXPECT_EQ(e.sourceName, "Particle");
        EXPECT_FALSE(e.loop);
        EXPECT_FLOAT_EQ(e.volume, c[1]) << c[0];
    }
    // A one-shot sounds beside the source's own clip: it neither makes the source count as playing
    // nor replaces the clip.
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->clip()->name(), "Loop");
}

TEST_F(AudioSourceTest, MasterVolumeIsClampedAndResetWithTheEngine) {
    AudioListener::setVolume(1.7f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    AudioListener::setVolume(0.3f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.3f);
    // Both calls so far were sent on, the clamped one included.
    ASSERT_EQ(Log().EventsOf(AudioEventKind::ListenerVolume).size(), 2u);
    EXPECT_FLOAT_EQ(Log().events().back().volume, 0.3f);
    AudioListener::setVolume(-1.0f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);
    // The reset brings the master volume back to 1 without leaving an event for it in the log.
    Engine::Reset();
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_TRUE(Log().events().empty());
}

// Counts the events it is sent. The count lives with the caller, because AudioBackend::Set takes
// over the backend itself; it must outlive the backend.
class CountingBackend : public AudioBackend {
  public:
    explicit CountingBackend(int* count) : count_(count) {}
    void Send(const AudioEvent&) override { ++*count_; }

  private:
    int* count_;
};

TEST_F(AudioSourceTest, AnotherBackendReceivesTheEventsUntilTheEngineResets) {
    int sent = 0;
    AudioBackend::Set(std::make_unique<CountingBackend>(&sent));
    // Null tells that the backend in place is not a recording one, so Log() must not be used from
    // here until the reset.
    EXPECT_EQ(AudioBackend::Recording(), nullptr);
    AudioSource* s = MakeSource("Effect", AudioClip::Create("Hit03", 0.3f));
    s->Play();
    s->Stop();
    EXPECT_EQ(sent, 2);
    // Resetting here also takes the counting backend out of use while the local count it points to
    // still exists.
    Engine::Reset();
    ASSERT_NE(AudioBackend::Recording(), nullptr);
    EXPECT_TRUE(AudioBackend::Recording()->events().empty());
}

}  // namespace
