/*
 * Checks the voice clips of four language folders from several sides: which clip SoundManager
 * plays for each bank and slot, which files lie on disk, whether each WAV is mono, loud and long
 * enough, and whether the SDL mixer starts it. VoiceSlots() is the one table behind all the tests,
 * so a clip added there is at once expected in each folder. The first test runs the play callbacks
 * and reads the sounds the harness recorded; the others use the clip names alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/WavDecoder.h"
#include "platform/audio_sdl/SdlMixerAudioBackend.h"
#include "platform/os/AppPaths.h"
#include "platform/os/FileSystem.h"
#include "services/SoundManager.h"
#include "support/Harness.h"

using _GolfLib::_LANG_MODE;

namespace {

// Every voice the game plays by bank and slot, with the clip each one should find.
struct VoiceSlot {
    std::string clip;
    std::function<void(SoundManager&)> play;
};

// Gives 27 slots: 10 scores, 7 areas, 1 nice, 4 swings, 4 putters and 1 ready. Clip names count
// from 1 but slots from 0, so index 2 pairs Score03_Eagle with Voice_Score(2).
std::vector<VoiceSlot> VoiceSlots() {
    std::vector<VoiceSlot> slots;
    const char* scores[] = {"Score01_HoleInOne", "Score02_Albatross", "Score03_Eagle",
                            "Score04_Birdie",    "Score05_Par",       "Score06_Bogey1",
                            "Score07_Bogey2",    "Score08_Bogey3",    "Score09_Bogey4",
                            "Score10_DoublePar"};
    for (int i = 0; i < 10; ++i) {
        // The index is captured by value because the callback runs long after this loop has ended.
        slots.push_back({scores[i], [i](SoundManager& s) { s.Voice_Score(i); }});
    }
    const char* areas[] = {"Area01_Green",  "Area02_Apron",  "Area03_Fairway", "Area04_Rough",
                           "Area05_Bunker", "Area06_Hazard", "Area07_OB"};
    for (int i = 0; i < 7; ++i) {
        slots.push_back({areas[i], [i](SoundManager& s) { s.Voice_Area(i); }});
    }
    slots.push_back({"Nice01_Put", [](SoundManager& s) { s.Voice_Nice(0); }});
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        // The first argument picks the bank: 1 has to find the Swing clips and 51 the Putter
        // clips, with i choosing one of four in either.
        slots.push_back({"Swing0" + n, [i](SoundManager& s) { s.Voice_PutterSwing(1, i); }});
        slots.push_back({"Putter0" + n, [i](SoundManager& s) { s.Voice_PutterSwing(51, i); }});
    }
    slots.push_back({"Ready01", [](SoundManager& s) { s.Voice_Ready(); }});
    return slots;
}

const std::vector<std::string> kFolders = {"China", "English", "Japan", "Korea"};

std::string LanguageRoot() {
    return AppPaths::AssetsFolder() + "/Sound/Language";
}

class VoiceClipsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Emptied before and after each test, so clips loaded by one test are not reused by the
        // next.
        AudioClipLibrary::Clear();
        AppPaths::SetAssetsFolder("");
    }
    void TearDown() override { AudioClipLibrary::Clear(); }

    Harness h_;
};

TEST_F(VoiceClipsTest, EveryVoiceSlotPlaysItsLanguagesClipOnTheVoiceSource) {
    SoundManager* s = SoundManager::CreateService();
    ASSERT_NE(s, nullptr);
    struct Case {
        _LANG_MODE lang;
        std::string folder;
    };
    // Chinese traditional last, so it has to replace the simplified Chinese voices.
    for (const Case& c : {Case{_LANG_MODE::ENGLISH, "English"}, Case{_LANG_MODE::KOREA, "Korea"},
                          Case{_LANG_MODE::JAPAN, "Japan"}, Case{_LANG_MODE::CHINA, "China"},
                          Case{_LANG_MODE::TAIWAN, "English"}}) {
        s->Voice_SetLang(c.lang);
        for (const VoiceSlot& slot : VoiceSlots()) {
            // Cleared before each slot, so the list below holds only what this one call caused.
            h_.ClearSounds();
            slot.play(*s);
            std::vector<std::string> played;
            for (const AudioEvent& e : h_.Sounds()) {
                if (e.kind == AudioEventKind::Play || e.kind == AudioEventKind::OneShot) {
                    // A missing or empty clip becomes the text "no samples", so it shows up as a
                    // mismatch below instead of a null pointer being followed.
                    const bool sound = e.clip != nullptr && e.clip->hasData();
                    played.push_back(e.sourceName + " " +
                                     (sound ? e.clip->resourcePath() : "no samples"));
                }
            }
            // Comparing the whole list also fails a slot that plays twice, plays nothing or uses
            // another source. Score slot 0 in Korean must give just "AudioSourceVoice
            // Sound/Language/Korea/Score01_HoleInOne".
            EXPECT_EQ(played, (std::vector<std::string>{"AudioSourceVoice Sound/Language/" +
                                                        c.folder + "/" + slot.clip}))
                << static_cast<int>(c.lang) << " " << slot.clip;
        }
    }
}

TEST_F(VoiceClipsTest, EachLanguageFolderHoldsExactlyTheVoiceClips) {
    // Sets, because a directory iterator returns entries in no fixed order. Equality works both
    // ways: a missing clip fails, and so does a stray file.
    std::set<std::string> expected;
    for (const VoiceSlot& slot : VoiceSlots()) {
        expected.insert(slot.clip + ".wav");
    }
    std::set<std::string> folders;
    for (const auto& entry : std::filesystem::directory_iterator(LanguageRoot())) {
        folders.insert(entry.path().filename().string());
    }
    EXPECT_EQ(folders, (std::set<std::string>(kFolders.begin(), kFolders.end())));
    for (const std::string& folder : kFolders) {
        std::set<std::string> files;
        for (const auto& entry :
             std::filesystem::directory_iterator(LanguageRoot() + "/" + folder)) {
            files.insert(entry.path().filename().string());
        }
        EXPECT_EQ(files, expected) << folder;
    }
}

TEST_F(VoiceClipsTest, TheClipsAreSpokenMonoWavsAndNoneIsACopyOfAnother) {
    std::map<std::string, std::string> seen;  // file bytes -> the clip that had them first
    for (const std::string& folder : kFolders) {
        for (const VoiceSlot& slot : VoiceSlots()) {
            const std::string name = folder + "/" + slot.clip;
            const auto bytes = FileSystem::ReadAllText(LanguageRoot() + "/" + name + ".wav");
            ASSERT_TRUE(bytes) << name;
            const auto sound = WavDecoder::Decode(*bytes);
            ASSERT_TRUE(sound) << name << " is not a 16-bit PCM WAV";
            EXPECT_EQ(sound->channels, 1) << name;
            // An ASSERT, since the next line divides by the frequency.
            ASSERT_GT(sound->frequency, 0) << name;
            // Samples divided by frequency is the length only for one channel; a stereo clip would
            // come out twice as long.
            const double seconds = static_cast<double>(sound->samples.size()) / sound->frequency;
            EXPECT_GE(seconds, 0.3) << name;
            EXPECT_LE(seconds, 3.0) << name << " is too long for a call";
            double peak = 0.0;
            double energy = 0.0;
            for (const float v : sound->samples) {
                const double d = v;
                peak = std::max(peak, std::abs(d));
                energy += d * d;
            }
            // The root mean square catches what the peak misses: one click of 0.5 in 16000
            // otherwise silent samples passes the peak check but has an rms of about 0.004, far
            // below 0.03.
            const double rms =
                sound->samples.empty() ? 0.0 : std::sqrt(energy / sound->samples.size());
            EXPECT_GE(peak, 0.5) << name << " is too quiet";
            EXPECT_GE(rms, 0.03) << name << " is mostly silence";
            // The map outlives both loops, so copies are found across languages too. When the
            // bytes are already there, emplace leaves the old entry and returns it, which lets the
            // message name both clips.
            const auto [first, inserted] = seen.emplace(*bytes, name);
            EXPECT_TRUE(inserted) << name << " has the same bytes as " << first->second;
        }
    }
}

TEST_F(VoiceClipsTest, TheMixerPlaysEveryClipAsTheLibraryLoadsIt) {
    // Must be set before the backend opens, because SDL picks its driver then; the dummy driver
    // needs no sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto backend = SdlMixerAudioBackend::Open();
    ASSERT_NE(backend, nullptr);
    std::int64_t source = 0;
    for (const std::string& folder : kFolders) {
        for (const VoiceSlot& slot : VoiceSlots()) {
            const std::string path = "Sound/Language/" + folder + "/" + slot.clip;
            const std::shared_ptr<AudioClip> clip = AudioClipLibrary::Load(path);
            ASSERT_NE(clip, nullptr) << path;
            // Looping, so the sound cannot end before it is looked at.
            AudioEvent play;
            play.kind = AudioEventKind::Play;
            // A new id for each clip, so IsPlaying cannot answer for an earlier one.
            play.sourceId = ++source;
            play.clip = clip;
            play.loop = true;
            backend->Send(play);
            EXPECT_TRUE(backend->IsPlaying(source)) << path;
            AudioEvent stop;
            stop.kind = AudioEventKind::Stop;
            stop.sourceId = source;
            // Looping sounds do not end by themselves, so each is stopped before the next starts.
            backend->Send(stop);
        }
    }
    backend.reset();
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
