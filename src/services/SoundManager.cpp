/*
 * Loads clips into banks and plays them through five shared audio sources. CreateService builds
 * the object, its sources and the scene banks, while Awake decides which service is the live one.
 * The spoken banks stay empty until Voice_SetLang fills them, which belongs after Bank_LoadScene
 * because both write the ready voice. The play methods go through PlayBank for the slot check and
 * PlayClip for the null checks, so methods that share a source cut each other off. The positional
 * PlaySingle is the exception, with a temporary object and source of its own.
 */
#include "services/SoundManager.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string_view>

#include "platform/audio/AudioClipLibrary.h"
#include "platform/engine/GameObject.h"

using _GolfLib::_LANG_MODE;

namespace {

// The position in each of these arrays is the slot number callers pass, so reordering names
// changes which clip a slot plays: slot 4 here is the par clip.
constexpr std::array<std::string_view, SoundManager::kBankSlots> kScoreClips = {
    "Score01_HoleInOne", "Score02_Albatross", "Score03_Eagle",  "Score04_Birdie",
    "Score05_Par",       "Score06_Bogey1",    "Score07_Bogey2", "Score08_Bogey3",
    "Score09_Bogey4",    "Score10_DoublePar"};
constexpr std::array<std::string_view, 7> kAreaClips = {
    "Area01_Green",  "Area02_Apron",  "Area03_Fairway", "Area04_Rough",
    "Area05_Bunker", "Area06_Hazard", "Area07_OB"};
constexpr std::array<std::string_view, SoundManager::kVoiceSwingSlots> kSwingClips = {
    "Swing01", "Swing02", "Swing03", "Swing04"};
constexpr std::array<std::string_view, SoundManager::kVoiceSwingSlots> kPutterClips = {
    "Putter01", "Putter02", "Putter03", "Putter04"};

// Slot i takes names[i], and slots from M upward are not touched. With the seven area names and a
// bank of ten, slots 7 to 9 keep what they had. The assertion stops a list longer than its bank at
// compile time.
template <std::size_t N, std::size_t M>
void LoadVoices(const std::string& folder, const std::array<std::string_view, M>& names,
                SoundManager::Bank<N>& bank) {
    static_assert(M <= N);
    for (std::size_t i = 0; i < M; ++i) {
        bank[i] = AudioClip::Load(folder + std::string(names[i]));
    }
}

// Unlike LoadVoices this writes each slot of the bank, so calling it again replaces the whole
// bank.
template <std::size_t N>
void LoadScene(const std::string& prefix, SoundManager::Bank<N>& bank) {
    for (std::size_t i = 0; i < N; ++i) {
        bank[i] = AudioClip::Load(SoundManager::Bank_ScenePath(prefix, static_cast<int>(i)));
    }
}

// The source sits on a child of the given parent, so the sources made for the service belong to
// its persistent root.
AudioSource* AddSource(GameObject* parent, const char* name, bool loop) {
    GameObject* child = GameObject::Create(name, parent->transform());
    auto* source = child->AddComponent<AudioSource>();
    source->setSpatialBlend(0.0f);
    source->setLoop(loop);
    return source;
}

// Local time as "yyyyMMddhhmmssf": the hour on the 12-hour clock (01 to 12) and tenths of a
// second, as the one-shot objects have always been named.
std::string OneShotStamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // Keeps the milliseconds within the current second and cuts them to one digit: 567 ms gives 5.
    const auto tenths =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000 / 100;
    std::tm local{};
    localtime_r(&seconds, &local);
    // Hours 0 and 12 both become 12, and 13 becomes 1, so morning and evening stamps can be equal.
    const int hour12 = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
    char text[96];
    std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d%d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, hour12, local.tm_min, local.tm_sec,
                  static_cast<int>(tenths));
    return text;
}

}  // namespace

SoundManager* SoundManager::Instance() {
    return s_Instance.get();
}

SoundManager* SoundManager::CreateService(const std::string& name) {
    GameObject* root = GameObject::Create(name);
    Object::DontDestroyOnLoad(root);
    // The sources and banks are assigned only after the component has been added, so Awake must
    // not depend on them.
    auto* service = root->AddComponent<SoundManager>();
    service->m_AudioSourceBack = AddSource(root, "AudioSourceBack", true);
    service->m_AudioSourceVoice = AddSource(root, "AudioSourceVoice", false);
    service->m_AudioSourceEffect = AddSource(root, "AudioSourceEffect", false);
    service->m_AudioSourceParticle = AddSource(root, "AudioSourceParticle", false);
    service->m_AudioSourceMusical = AddSource(root, "AudioSourceMusical", false);
    service->Bank_LoadScene();
    // Returns Instance() and not the new component, since Awake may have kept an earlier service
    // and marked this one for destruction.
    return Instance();
}

// The first service to get here claims s_Instance. A later one destroys its whole game object, not
// just the component, which takes its child sources with it. When the stored handle no longer
// refers to an existing service, the next one takes its place.
void SoundManager::Awake() {
    if (s_Instance.exists() && s_Instance.get() != this) {
        Object::Destroy(gameObject());
    } else {
        s_Instance = Handle<SoundManager>(this);
    }
    Object::DontDestroyOnLoad(gameObject());
}

// The clip must be set before Play, which starts whatever the source holds at that moment. With a
// missing clip the source is left alone, so a sound already playing on it continues.
void SoundManager::PlayClip(const Handle<AudioSource>& source,
                            const std::shared_ptr<AudioClip>& clip) {
    AudioSource* s = source.get();
    if (s == nullptr || clip == nullptr) {
        return;
    }
    s->setClip(clip);
    s->Play();
}

// The bank's size N is the only limit on the slot, so the same call works for banks of 4, 5 and
// 10. An empty slot passes this check and is stopped by the null test in PlayClip.
template <std::size_t N>
void SoundManager::PlayBank(const Handle<AudioSource>& source, const Bank<N>& bank, int slot) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= N) {
        return;
    }
    PlayClip(source, bank[static_cast<std::size_t>(slot)]);
}

void SoundManager::BackGround(int slot) {
    PlayBank(m_AudioSourceBack, m_BackGround, slot);
}

// Uses the same looping source as BackGround, so starting a track from either bank replaces the
// other's.
void SoundManager::BackGroundEx(int slot) {
    PlayBank(m_AudioSourceBack, m_BackGroundEx, slot);
}

void SoundManager::Voice_Score(int slot) {
    PlayBank(m_AudioSourceVoice, m_Voice_Score, slot);
}

void SoundManager::Voice_Area(int slot) {
    PlayBank(m_AudioSourceVoice, m_Voice_Area, slot);
}

// Voice_SetLang fills only slot 0 of this bank.
void SoundManager::Voice_Nice(int slot) {
    PlayBank(m_AudioSourceVoice, m_Voice_Nice, slot);
}

// Both banks have four slots, so a slot above 3 is silent for either kind of club.
void SoundManager::Voice_PutterSwing(int club, int slot) {
    if (club == kClubPutter) {
        PlayBank(m_AudioSourceVoice, m_Voice_Putter, slot);
    } else {
        PlayBank(m_AudioSourceVoice, m_Voice_Swing, slot);
    }
}

void SoundManager::Voice_Ready() {
    PlayClip(m_AudioSourceVoice, m_Voice_Ready);
}

// Hit, bound, event and button sounds share the effect source, so a button press cuts off a hit
// that is still sounding.
void SoundManager::Effect_Hit(int slot) {
    PlayBank(m_AudioSourceEffect, m_Effect_Hit, slot);
}

void SoundManager::Effect_Bound(int slot) {
    PlayBank(m_AudioSourceEffect, m_Effect_Bound, slot);
}

void SoundManager::Effect_Event(int slot) {
    PlayBank(m_AudioSourceEffect, m_Effect_Event, slot);
}

void SoundManager::Effect_Button(int slot) {
    PlayBank(m_AudioSourceEffect, m_Effect_Button, slot);
}

// Has its own source, so particle sounds can overlap those on the effect source.
void SoundManager::Particle_Event(int slot) {
    PlayBank(m_AudioSourceParticle, m_Particle_Event, slot);
}

void SoundManager::Musical(int slot) {
    PlayBank(m_AudioSourceMusical, m_Musical, slot);
}

// The trailing slash is part of the result because callers append the clip name directly.
std::string SoundManager::Voice_GetLangPath(_LANG_MODE lang) {
    switch (lang) {
        case _LANG_MODE::KOREA:
            return "Sound/Language/Korea/";
        case _LANG_MODE::JAPAN:
            return "Sound/Language/Japan/";
        case _LANG_MODE::CHINA:
            return "Sound/Language/China/";
        default:
            return "Sound/Language/English/";
    }
}

void SoundManager::Voice_SetLang(_LANG_MODE lang) {
    const std::string folder = Voice_GetLangPath(lang);
    LoadVoices(folder, kScoreClips, m_Voice_Score);
    LoadVoices(folder, kAreaClips, m_Voice_Area);
    LoadVoices(folder, std::array<std::string_view, 1>{"Nice01_Put"}, m_Voice_Nice);
    LoadVoices(folder, kSwingClips, m_Voice_Swing);
    LoadVoices(folder, kPutterClips, m_Voice_Putter);
    // The address-pose call speaks the interface language too, but a folder of recordings
    // without one keeps the scene's ready sound rather than going silent.
    if (auto ready = AudioClip::Load(folder + "Ready01")) {
        m_Voice_Ready = std::move(ready);
    }
}

// Slots count from 0 but resource names from 1, with at least two digits: slot 0 gives "01" and
// slot 9 gives "10".
std::string SoundManager::Bank_ScenePath(const std::string& prefix, int slot) {
    char number[16];
    std::snprintf(number, sizeof number, "%02d", slot + 1);
    return prefix + number;
}

void SoundManager::Bank_LoadScene() {
    LoadScene("Sound/BackGround/BackGround", m_BackGround);
    LoadScene("Sound/BackGround/BackGroundEx", m_BackGroundEx);
    LoadScene("Sound/Voice/Event", m_Voice_Event);
    // Overwrites any language-specific ready voice, so calling this after Voice_SetLang brings the
    // scene's sound back.
    m_Voice_Ready = AudioClip::Load("Sound/Voice/Ready01");
    LoadScene("Sound/Effect/Hit", m_Effect_Hit);
    LoadScene("Sound/Effect/Bound", m_Effect_Bound);
    LoadScene("Sound/Effect/Event", m_Effect_Event);
    LoadScene("Sound/Effect/Button", m_Effect_Button);
    LoadScene("Sound/Particle/Event", m_Particle_Event);
    LoadScene("Sound/Musical/Musical", m_Musical);
}

void SoundManager::Volume_SetOption(const _GolfLib::GolfOption& option) {
    const float effect = option.Sound_GetVolumeEffect();
    // Pairs each source handle with its level so that one loop can do the null check; effect,
    // particle and musical share one level.
    const std::array<std::pair<const Handle<AudioSource>*, float>, 5> volumes = {{
        {&m_AudioSourceBack, option.Sound_GetVolumeBack()},
        {&m_AudioSourceVoice, option.Sound_GetVolumeVoice()},
        {&m_AudioSourceEffect, effect},
        {&m_AudioSourceParticle, effect},
        {&m_AudioSourceMusical, effect},
    }};
    for (const auto& [source, volume] : volumes) {
        if (AudioSource* s = source->get()) {
            s->setVolume(volume);
        }
    }
}

// Shares the effect source, so it interrupts an effect in progress and can itself be interrupted.
void SoundManager::PlaySingle(std::shared_ptr<AudioClip> clip) {
    PlayClip(m_AudioSourceEffect, clip);
}

GameObject* SoundManager::PlaySingle(std::shared_ptr<AudioClip> clip, Vector3 position,
                                     float volume) {
    if (clip == nullptr) {
        return nullptr;
    }
    GameObject* object = GameObject::Create("OneShotAudio" + OneShotStamp());
    object->transform()->setPosition(position);
    auto* source = object->AddComponent<AudioSource>();
    source->setClip(clip);
    source->setSpatialBlend(1.0f);
    source->setVolume(volume);
    // A volume of 3 also sets a minimum distance of 3, so a louder sound starts to fade further
    // out.
    if (volume > 1.0f) {
        source->setMinDistance(volume);
    }
    source->Play();
    // The clip's length is the delay before destruction, so the returned pointer must not be kept
    // beyond that time.
    Object::Destroy(object, clip->length());
    return object;
}

void SoundManager::PlayButton(int slot) {
    if (SoundManager* sound = Instance()) {
        sound->Effect_Button(slot);
    }
}
