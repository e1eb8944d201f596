/*
 * The tests here drive SoundManager's public calls inside an engine Harness and judge them by the
 * audio events the harness logs and by the state of the sources, clips and objects left behind.
 * Operations() is a table that pairs each play call with its bank and its source, and FillBanks()
 * uses it to put a clip with a predictable name into each slot, so an expected event can be built
 * from the bank name and slot number. The clip library, the assets folder and the scene registry
 * are reached through static calls and outlive a single test, so tests clear them before the
 * service is created and again at the end.
 */
#include "services/SoundManager.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/os/AppPaths.h"
#include "support/Harness.h"

using _GolfLib::_LANG_MODE;
using _GolfLib::GolfOption;

namespace {

// Tests recognise a clip by its name alone, so each clip needs a name that is unique within its
// test. The length matters only where a test waits for playback to end.
std::shared_ptr<AudioClip> Clip(const std::string& name, float seconds = 0.5f) {
    return AudioClip::Create(name, seconds);
}

class SoundManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The library is emptied before the service exists, so clips registered by an earlier test
        // cannot be picked up while it is being created.
        AudioClipLibrary::Clear();
        service_ = SoundManager::CreateService();
        // A fatal failure in SetUp keeps the test body from running, which is why the tests
        // dereference service_ without checking it again.
        ASSERT_NE(service_, nullptr);
        // Anything logged during creation is dropped here, because some tests read the event log
        // directly instead of going through PlaysOf.
        h_.ClearSounds();
    }
    void TearDown() override {
        AudioClipLibrary::Clear();
        AppPaths::SetAssetsFolder("");
    }

    // Plays as the caller asked: the clip names, per source object name, of the Play requests
    // that call sent.
    std::vector<std::pair<std::string, std::string>> PlaysOf(const std::function<void()>& call) {
        // Clearing first limits the result to this one call. It also discards earlier events, so a
        // test that needs the whole log must not use PlaysOf in between.
        h_.ClearSounds();
        call();
        std::vector<std::pair<std::string, std::string>> plays;
        for (const AudioEvent& e : h_.Sounds()) {
            // Stop events are left out: starting a clip on a source that is still playing another
            // one logs a Stop first, and that would otherwise appear in each result of a loop over
            // slots.
            if (e.kind == AudioEventKind::Play || e.kind == AudioEventKind::OneShot) {
                plays.emplace_back(e.sourceName, e.clipName);
            }
        }
        return plays;
    }

    // As a member the harness is built before SetUp and destroyed after TearDown, so the engine is
    // there for the service's whole life. The service_ pointer owns nothing and the fixture never
    // deletes it.
    Harness h_;
    SoundManager* service_ = nullptr;
};

// One play operation with its bank and the source it plays on.
struct Operation {
    const char* name;
    // Valid slots run from 0 to slots - 1. Tests also use this number as the first slot that must
    // be refused.
    int slots;
    const char* source;
    std::function<void(SoundManager&, int)> play;
    // Returns a reference into the bank, so tests can put a clip in a slot or empty it without
    // going through the service's own calls.
    std::function<std::shared_ptr<AudioClip>&(SoundManager&, int)> slot;
};

// Turns a pointer to a bank member into an accessor of one common type, so banks of different
// sizes fit in the same table. The accessor does no range check of its own; callers must stay
// within the bank.
template <std::size_t N>
std::function<std::shared_ptr<AudioClip>&(SoundManager&, int)> SlotOf(
    SoundManager::Bank<N> SoundManager::*bank) {
    return [bank](SoundManager& s, int i) -> std::shared_ptr<AudioClip>& {
        return (s.*bank)[static_cast<std::size_t>(i)];
    };
}

// The two club voices share one call, so their rows fix the club number: 51 reaches the putter
// bank and 1 the swing bank. The other rows bind the member function directly.
std::vector<Operation> Operations() {
    using S = SoundManager;
    return {
        {"BackGround", 5, "AudioSourceBack", &S::BackGround, SlotOf(&S::m_BackGround)},
        {"BackGroundEx", 5, "AudioSourceBack", &S::BackGroundEx, SlotOf(&S::m_BackGroundEx)},
        {"Voice_Score", 10, "AudioSourceVoice", &S::Voice_Score, SlotOf(&S::m_Voice_Score)},
        {"Voice_Area", 10, "AudioSourceVoice", &S::Voice_Area, SlotOf(&S::m_Voice_Area)},
        {"Voice_Nice", 10, "AudioSourceVoice", &S::Voice_Nice, SlotOf(&S::m_Voice_Nice)},
        {"Voice_Putter", 4, "AudioSourceVoice",
         [](S& s, int slot) { s.Voice_PutterSwing(51, slot); }, SlotOf(&S::m_Voice_Putter)},
        {"Voice_Swing", 4, "AudioSourceVoice", [](S& s, int slot) { s.Voice_PutterSwing(1, slot); },
         SlotOf(&S::m_Voice_Swing)},
        {"Effect_Hit", 10, "AudioSourceEffect", &S::Effect_Hit, SlotOf(&S::m_Effect_Hit)},
        {"Effect_Bound", 10, "AudioSourceEffect", &S::Effect_Bound, SlotOf(&S::m_Effect_Bound)},
        {"Effect_Event", 10, "AudioSourceEffect", &S::Effect_Event, SlotOf(&S::m_Effect_Event)},
        {"Effect_Button", 10, "AudioSourceEffect", &S::Effect_Button, SlotOf(&S::m_Effect_Button)},
        {"Particle_Event", 10, "AudioSourceParticle", &S::Particle_Event,
         SlotOf(&S::m_Particle_Event)},
        {"Musical", 10, "AudioSourceMusical", &S::Musical, SlotOf(&S::m_Musical)},
    };
}

// Names are the row name plus the slot, so slot 3 of Effect_Hit holds "Effect_Hit3". A row name
// must therefore match what the tests expect to see in an event.
void FillBanks(SoundManager& s) {
    for (const Operation& op : Operations()) {
        for (int i = 0; i < op.slots; ++i) {
            op.slot(s, i) = Clip(std::string(op.name) + std::to_string(i));
        }
    }
    // Voice_Event and Voice_Ready have no row in Operations(), so they are filled separately.
    for (int i = 0; i < SoundManager::kBankSlots; ++i) {
        s.m_Voice_Event[i] = Clip("Voice_Event" + std::to_string(i));
    }
    s.m_Voice_Ready = Clip("Ready");
}

using Plays = std::vector<std::pair<std::string, std::string>>;

TEST_F(SoundManagerTest, EverySlotPlaysItsClipOnItsSourceAndBadSlotsPlayNothing) {
    FillBanks(*service_);
    for (const Operation& op : Operations()) {
        SoundManager& s = *service_;
        for (int i = 0; i < op.slots; ++i) {
            EXPECT_EQ(PlaysOf([&] { op.play(s, i); }),
                      (Plays{{op.source, std::string(op.name) + std::to_string(i)}}))
                << op.name << " " << i;
        }
        // Covers both ends of int and the slots next to the valid range. The fixed 10 checks that
        // a bank of 4 or 5 slots does not accept the limit of the larger banks; for a bank of 10
        // it equals op.slots and is skipped.
        for (const int bad : {INT_MIN, -1, op.slots, op.slots + 1, 10, INT_MAX}) {
            if (bad == 10 && op.slots == 10) {
                continue;
            }
            EXPECT_EQ(PlaysOf([&] { op.play(s, bad); }), Plays{}) << op.name << " " << bad;
        }
        // The last slot has just played its clip, so silence now can only come from the slot being
        // empty.
        op.slot(s, op.slots - 1) = nullptr;
        EXPECT_EQ(PlaysOf([&] { op.play(s, op.slots - 1); }), Plays{}) << op.name << " empty";
    }
    EXPECT_EQ(PlaysOf([&] { service_->Voice_Ready(); }), (Plays{{"AudioSourceVoice", "Ready"}}));
    service_->m_Voice_Ready = nullptr;
    EXPECT_EQ(PlaysOf([&] { service_->Voice_Ready(); }), Plays{});
}

TEST_F(SoundManagerTest, AMissingSourcePlaysNothing) {
    FillBanks(*service_);
    // The background source is unset; the voice source's object is destroyed.
    service_->m_AudioSourceBack.reset();
    // The two sources go missing in different ways, a cleared handle and a destroyed object, and
    // both must lead to silence. The step after it lets the destruction take effect before the
    // handle is checked.
    Object::Destroy(GameObject::Find("SoundManager/AudioSourceVoice"));
    h_.Step();
    ASSERT_FALSE(service_->m_AudioSourceVoice.exists());
    for (const Operation& op : Operations()) {
        const std::string source = op.source;
        // Sources that are still present must go on playing, so losing one source does not mute
        // the others.
        const Plays expected = source == "AudioSourceBack" || source == "AudioSourceVoice"
                                   ? Plays{}
                                   : Plays{{source, std::string(op.name) + "0"}};
        EXPECT_EQ(PlaysOf([&] { op.play(*service_, 0); }), expected) << op.name;
    }
    EXPECT_EQ(PlaysOf([&] { service_->Voice_Ready(); }), Plays{});
}

TEST_F(SoundManagerTest, ThePutterVoicesNeedThePutterAndOnlyTheFirstFourPlayersHaveOne) {
    FillBanks(*service_);
    struct Case {
        int club;
        int slot;
        const char* clip;  // empty: nothing plays
    };
    // Among these clubs only 51 selects the putter bank; its neighbour 52 and the others select
    // the swing bank. The slot limit of four holds for both, so slot 4 is silent with club 51 and
    // with club 1, although other voice banks take ten.
    for (const Case& c :
         {Case{51, 0, "Voice_Putter0"}, Case{51, 3, "Voice_Putter3"}, Case{1, 0, "Voice_Swing0"},
          Case{43, 3, "Voice_Swing3"}, Case{0, 2, "Voice_Swing2"}, Case{52, 1, "Voice_Swing1"},
          Case{51, 4, ""}, Case{1, 4, ""}, Case{51, -1, ""}, Case{1, 9, ""}}) {
        const Plays expected =
            std::string(c.clip).empty() ? Plays{} : Plays{{"AudioSourceVoice", c.clip}};
        EXPECT_EQ(PlaysOf([&] { service_->Voice_PutterSwing(c.club, c.slot); }), expected)
            << c.club << " " << c.slot;
    }
}

TEST_F(SoundManagerTest, ASecondSoundOnASourceInTheSameFrameReplacesTheFirst) {
    FillBanks(*service_);
    // No step runs between these four calls, so they all fall in the same frame.
    service_->Effect_Hit(3);
    service_->Effect_Bound(0);
    service_->Effect_Button(0);
    service_->Effect_Button(0);  // the same clip again starts it over
    h_.Step();
    AudioSource* effect = service_->m_AudioSourceEffect.get();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->clip()->name(), "Effect_Button0");
    EXPECT_TRUE(effect->isPlaying());
    std::vector<std::string> kinds;
    for (const AudioEvent& e : h_.Sounds()) {
        if (e.sourceName == "AudioSourceEffect") {
            kinds.push_back((e.kind == AudioEventKind::Play ? "Play " : "Stop ") + e.clipName);
        }
    }
    // A different clip stops the one before it, hence Play Hit3, Stop Hit3, Play Bound0. Starting
    // the same clip again logs a second Play with no Stop between them.
    EXPECT_EQ(kinds, (std::vector<std::string>{"Play Effect_Hit3", "Stop Effect_Hit3",
                                               "Play Effect_Bound0", "Stop Effect_Bound0",
                                               "Play Effect_Button0", "Play Effect_Button0"}));
}

TEST_F(SoundManagerTest, TheFirstServiceStaysTheOnlyOneThroughSceneChanges) {
    EXPECT_EQ(SoundManager::Instance(), service_);
    // A second creation returns the existing service and ignores the new name. The step that
    // follows gives any stray object time to show up before the lookup.
    EXPECT_EQ(SoundManager::CreateService("SecondSoundManager"), service_);
    h_.Step();
    EXPECT_EQ(GameObject::Find("SecondSoundManager"), nullptr);
    SceneManager::Register("SoundManagerTestScene", [] { GameObject::Create("SceneObject"); });
    // Loading another scene must leave both the service and its child source objects alive.
    ASSERT_TRUE(h_.LoadScene("SoundManagerTestScene"));
    h_.Step();
    EXPECT_EQ(SoundManager::Instance(), service_);
    EXPECT_NE(GameObject::Find("SoundManager/AudioSourceEffect"), nullptr);
    // The registry is static, so the scene is removed to keep it out of later tests.
    SceneManager::Unregister("SoundManagerTestScene");
}

// Uses no fixture, because SoundManagerTest creates the service in SetUp and the state before
// creation could not be seen. After the reset the old pointer must not be dereferenced; the new
// one is compared with Instance() and not with the old address, which could be reused.
TEST(SoundManagerInstance, NoneUntilCreatedAndNoneAfterAnEngineReset) {
    Harness h;
    EXPECT_EQ(SoundManager::Instance(), nullptr);
    SoundManager* first = SoundManager::CreateService();
    EXPECT_EQ(SoundManager::Instance(), first);
    Engine::Reset();
    EXPECT_EQ(SoundManager::Instance(), nullptr);
    SoundManager* next = SoundManager::CreateService();
    EXPECT_NE(next, nullptr);
    EXPECT_EQ(SoundManager::Instance(), next);
}

TEST_F(SoundManagerTest, VoiceBanksLoadFromTheLanguageFolderAndMissingClipsEmptyTheirSlots) {
    // Only the clips registered below exist: the committed voices stay out of reach.
    AppPaths::SetAssetsFolder((std::filesystem::temp_directory_path() /
                               ("tovarix_no_assets_" + std::to_string(::getpid())))
                                  .string());
    struct Case {
        _LANG_MODE lang;
        const char* folder;
    };
    // TAIWAN and the value cast from 7 both expect the English folder, which makes it the fallback
    // for languages without one of their own.
    for (const Case& c : {Case{_LANG_MODE::ENGLISH, "Sound/Language/English/"},
                          Case{_LANG_MODE::KOREA, "Sound/Language/Korea/"},
                          Case{_LANG_MODE::JAPAN, "Sound/Language/Japan/"},
                          Case{_LANG_MODE::CHINA, "Sound/Language/China/"},
                          Case{_LANG_MODE::TAIWAN, "Sound/Language/English/"},
                          Case{static_cast<_LANG_MODE>(7), "Sound/Language/English/"}}) {
        EXPECT_EQ(SoundManager::Voice_GetLangPath(c.lang), c.folder);
        AudioClipLibrary::Clear();
        const std::string f = c.folder;
        // File numbers start at 1 and slots at 0, so Score10 belongs in slot 9, Area07 in slot 6
        // and Swing04 in slot 3. Registering only some files shows loaded and missing clips side
        // by side.
        for (const char* name : {"Score01_HoleInOne", "Score10_DoublePar", "Area07_OB",
                                 "Nice01_Put", "Swing04", "Putter01"}) {
            AudioClipLibrary::Register(f + name, Clip(f + name));
        }
        // Old clips make three outcomes distinguishable: a new name means loaded, "-" means the
        // slot was emptied, and an old name means the load never touched it.
        FillBanks(*service_);  // every slot holds an old clip
        service_->Voice_SetLang(c.lang);
        const SoundManager& s = *service_;
        const auto name = [](const std::shared_ptr<AudioClip>& clip) {
            return clip != nullptr ? clip->name() : std::string("-");
        };
        std::vector<std::string> score, area, nice, swing, putter;
        for (const auto& clip : s.m_Voice_Score) {
            score.push_back(name(clip));
        }
        for (const auto& clip : s.m_Voice_Area) {
            area.push_back(name(clip));
        }
        for (const auto& clip : s.m_Voice_Nice) {
            nice.push_back(name(clip));
        }
        for (const auto& clip : s.m_Voice_Swing) {
            swing.push_back(name(clip));
        }
        for (const auto& clip : s.m_Voice_Putter) {
            putter.push_back(name(clip));
        }
        EXPECT_EQ(score, (std::vector<std::string>{f + "Score01_HoleInOne", "-", "-", "-", "-", "-",
                                                   "-", "-", "-", f + "Score10_DoublePar"}));
        // Only the first seven area slots belong to the language load. Slots 7 to 9 keep their old
        // clips instead of being emptied.
        EXPECT_EQ(area, (std::vector<std::string>{"-", "-", "-", "-", "-", "-", f + "Area07_OB",
                                                  "Voice_Area7", "Voice_Area8", "Voice_Area9"}));
        // For this bank the language load replaces slot 0 alone.
        EXPECT_EQ(nice,
                  (std::vector<std::string>{
                      f + "Nice01_Put", "Voice_Nice1", "Voice_Nice2", "Voice_Nice3", "Voice_Nice4",
                      "Voice_Nice5", "Voice_Nice6", "Voice_Nice7", "Voice_Nice8", "Voice_Nice9"}));
        EXPECT_EQ(swing, (std::vector<std::string>{"-", "-", "-", f + "Swing04"}));
        EXPECT_EQ(putter, (std::vector<std::string>{f + "Putter01", "-", "-", "-"}));
        // The scene-set banks are untouched.
        EXPECT_EQ(name(s.m_Voice_Event[0]), "Voice_Event0");
        EXPECT_EQ(name(s.m_Voice_Ready), "Ready");
    }
}

TEST_F(SoundManagerTest, SourceVolumesFollowTheOptionLevels) {
    struct Case {
        int back, voice, effect;
        float backVolume, voiceVolume, effectVolume;
    };
    // A level is divided by ten after being held within 0 to 10: 3 gives 0.3, -2 gives 0 and both
    // 15 and INT_MAX give 1. The effect level also sets the particle and musical sources.
    for (const Case& c : {Case{5, 5, 5, 0.5f, 0.5f, 0.5f}, Case{0, 10, 3, 0.0f, 1.0f, 0.3f},
                          Case{-2, 15, INT_MAX, 0.0f, 1.0f, 1.0f}}) {
        GolfOption option;
        option.m_Sound_Back = c.back;
        option.m_Sound_Voice = c.voice;
        option.m_Sound_Effect = c.effect;
        service_->Volume_SetOption(option);
        const SoundManager& s = *service_;
        EXPECT_FLOAT_EQ(s.m_AudioSourceBack->volume(), c.backVolume);
        EXPECT_FLOAT_EQ(s.m_AudioSourceVoice->volume(), c.voiceVolume);
        EXPECT_FLOAT_EQ(s.m_AudioSourceEffect->volume(), c.effectVolume);
        EXPECT_FLOAT_EQ(s.m_AudioSourceParticle->volume(), c.effectVolume);
        EXPECT_FLOAT_EQ(s.m_AudioSourceMusical->volume(), c.effectVolume);
    }
    service_->m_AudioSourceMusical.reset();
    service_->Volume_SetOption(GolfOption{});  // a missing source is skipped
    // The loop left this volume at 1.0, so reading 0.5 shows that the default options were
    // applied, with an effect level of 5, despite the missing source.
    EXPECT_FLOAT_EQ(service_->m_AudioSourceEffect->volume(), 0.5f);
}

TEST_F(SoundManagerTest, PlaySingleUsesTheEffectSourceOrATemporaryPositionalObject) {
    EXPECT_EQ(PlaysOf([&] { service_->PlaySingle(Clip("Single")); }),
              (Plays{{"AudioSourceEffect", "Single"}}));
    EXPECT_EQ(PlaysOf([&] { service_->PlaySingle(nullptr); }), Plays{});
    EXPECT_EQ(service_->PlaySingle(nullptr, Vector3{1.0f, 2.0f, 3.0f}, 1.0f), nullptr);

    GameObject* loud = service_->PlaySingle(Clip("Loud", 0.5f), Vector3{1.0f, 2.0f, 3.0f}, 3.0f);
    ASSERT_NE(loud, nullptr);
    const std::string name = loud->name();
    // The name is a 12-character prefix followed by 15 digits. The hour is read after the first
    // eight digits, at characters 20 and 21, and one in the afternoon reads as 01.
    ASSERT_EQ(name.size(), std::string("OneShotAudio").size() + 15);
    EXPECT_EQ(name.rfind("OneShotAudio", 0), 0u);
    EXPECT_EQ(name.find_first_not_of("0123456789", 12), std::string::npos);
    const int hour = std::stoi(name.substr(12 + 8, 2));
    EXPECT_TRUE(hour >= 1 && hour <= 12) << "the hour is on the 12-hour clock";
    AudioSource* source = loud->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(loud->transform()->position(), (Vector3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(source->spatialBlend(), 1.0f);
    // A volume above 1 is carried into the minimum distance, so 3.0 gives 3.0. The quieter clip
    // below, at 0.4, keeps a minimum distance of 1 and uses 0.4 as its volume.
    EXPECT_EQ(source->minDistance(), 3.0f);
    EXPECT_TRUE(source->isPlaying());
    // The object destroys itself, so its existence is checked through a handle; the raw pointers
    // loud and source are invalid once it has gone. The clip lasts 0.5 seconds: at 0.45 the object
    // is still there, at 0.55 it is not.
    const Handle<GameObject> handle(loud);
    h_.StepSeconds(0.45f);
    EXPECT_TRUE(handle.exists());
    h_.StepSeconds(0.1f);
    EXPECT_FALSE(handle.exists()) << "destroyed after the clip's length";

    GameObject* soft = service_->PlaySingle(Clip("Soft"), Vector3{}, 0.4f);
    EXPECT_EQ(soft->GetComponent<AudioSource>()->minDistance(), 1.0f);
    EXPECT_FLOAT_EQ(soft->GetComponent<AudioSource>()->volume(), 0.4f);
}

// The placeholder clips committed under content/assets for every slot a caller plays.
TEST(SoundManagerAssets, EverySceneSlotTheGamePlaysHasADecodableClip) {
    Harness h;
    // Must come before CreateService, so that the clips found below come from the assets and not
    // from registrations made by another test.
    AudioClipLibrary::Clear();
    AppPaths::SetAssetsFolder("");
    SoundManager* s = SoundManager::CreateService();
    ASSERT_NE(s, nullptr);
    struct Played {
        const char* bank;
        // Points at the first slot of a bank inside the service, so the service must outlive the
        // table. Voice_Ready is a single clip treated as an array of one, which makes 0 its only
        // valid index.
        const std::shared_ptr<AudioClip>* slots;
        std::vector<int> used;
    };
    for (const Played& p : {
             Played{"BackGroundEx", s->m_BackGroundEx.data(), {0, 1}},
             Played{"Effect_Hit", s->m_Effect_Hit.data(), {3, 4}},
             Played{"Effect_Bound", s->m_Effect_Bound.data(), {0, 1, 2, 4, 5, 6, 7, 8}},
             Played{"Effect_Event", s->m_Effect_Event.data(), {0, 1, 4, 5, 6, 7, 8, 9}},
             Played{"Effect_Button", s->m_Effect_Button.data(), {0, 2}},
             Played{"Particle_Event", s->m_Particle_Event.data(), {0}},
             Played{"Musical", s->m_Musical.data(), {5, 7, 8}},
             Played{"Voice_Ready", &s->m_Voice_Ready, {0}},
         }) {
        for (const int slot : p.used) {
            const auto& clip = p.slots[slot];
            // Has to be fatal, since the next checks dereference the clip. The bank and slot in
            // the message tell which asset is missing.
            ASSERT_NE(clip, nullptr) << p.bank << " " << slot;
            EXPECT_TRUE(clip->hasData()) << p.bank << " " << slot;
            EXPECT_GT(clip->length(), 0.0f) << p.bank << " " << slot;
        }
    }
    // Background music must repeat, while an effect has to end by itself after one pass.
    EXPECT_TRUE(s->m_AudioSourceBack->loop());
    EXPECT_FALSE(s->m_AudioSourceEffect->loop());
    AudioClipLibrary::Clear();
}

}  // namespace
