#pragma once

#include <array>
#include <memory>
#include <string>

#include "model/GolfLangMode.h"
#include "model/GolfOption.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

// The app's one sound service: five audio sources and fixed-size clip banks, played by bank
// and slot. It lives on an object that survives every scene change; the first service created
// becomes Instance() and any later one destroys its own object.
//
// Every play operation puts the slot's clip on its source and plays it from the start,
// replacing what that source played. A slot outside the bank, a missing source or an empty
// slot plays nothing. Main thread only.
class SoundManager : public Component {
  public:
    static constexpr int kBackGroundSlots = 5;
    static constexpr int kBankSlots = 10;
    static constexpr int kVoiceSwingSlots = 4;
    static constexpr int kClubPutter = 51;  // club code that selects the putter voices

    template <std::size_t N>
    using Bank = std::array<std::shared_ptr<AudioClip>, N>;

    // The live service, or null when there is none.
    static SoundManager* Instance();

    // Creates a persistent service object `name` with its five sources on child objects
    // ("AudioSourceBack", "AudioSourceVoice", "AudioSourceEffect", "AudioSourceParticle",
    // "AudioSourceMusical"; flat 2D sound, the background looping) and the scene banks loaded
    // with Bank_LoadScene. Returns the live service: an earlier one when it exists (the new
    // object then destroys itself at the end of the frame).
    static SoundManager* CreateService(const std::string& name = "SoundManager");

    Handle<AudioSource> m_AudioSourceBack;
    Handle<AudioSource> m_AudioSourceVoice;
    Handle<AudioSource> m_AudioSourceEffect;
    Handle<AudioSource> m_AudioSourceParticle;
    Handle<AudioSource> m_AudioSourceMusical;
    Bank<kBackGroundSlots> m_BackGround;
    Bank<kBackGroundSlots> m_BackGroundEx;
    Bank<kBankSlots> m_Voice_Score;            // per language
    Bank<kBankSlots> m_Voice_Area;             // per language, slots 0 to 6
    Bank<kBankSlots> m_Voice_Nice;             // per language, slot 0
    Bank<kBankSlots> m_Voice_Event;            // nothing plays it
    std::shared_ptr<AudioClip> m_Voice_Ready;  // scene set-up, then per language where found
    Bank<kVoiceSwingSlots> m_Voice_Putter;     // per language
    Bank<kVoiceSwingSlots> m_Voice_Swing;      // per language
    Bank<kBankSlots> m_Effect_Hit;
    Bank<kBankSlots> m_Effect_Bound;
    Bank<kBankSlots> m_Effect_Event;
    Bank<kBankSlots> m_Effect_Button;
    Bank<kBankSlots> m_Particle_Event;
    Bank<kBankSlots> m_Musical;

    void Awake() override;

    void BackGround(int slot);
    void BackGroundEx(int slot);
    void Voice_Score(int slot);
    void Voice_Area(int slot);
    void Voice_Nice(int slot);
    // The putter voices for club code 51, the swing voices for any other club.
    void Voice_PutterSwing(int club, int slot);
    void Voice_Ready();
    void Effect_Hit(int slot);
    void Effect_Bound(int slot);
    void Effect_Event(int slot);
    void Effect_Button(int slot);
    // Button sound `slot` through the live service; nothing when no service is alive.
    static void PlayButton(int slot);
    void Particle_Event(int slot);
    void Musical(int slot);

    // Loads the voice banks from the language's folder: the ten score clips, the seven lie
    // clips, "Nice01_Put", "Swing01" to "Swing04" and "Putter01" to "Putter04". A clip that is
    // not found empties its slot; slots not named keep their clips. The folder's "Ready01"
    // becomes the ready voice; without one the ready voice stays as it was.
    void Voice_SetLang(_GolfLib::_LANG_MODE lang);
    // "Sound/Language/Korea/", ".../Japan/", ".../China/", and ".../English/" for any other
    // language (Chinese traditional included).
    static std::string Voice_GetLangPath(_GolfLib::_LANG_MODE lang);

    // Fills the scene-set banks from their resource paths, slot n from the name numbered n + 1:
    // "Sound/BackGround/BackGround01" .. "05", "Sound/BackGround/BackGroundEx01" .. "05",
    // "Sound/Voice/Event01" .. "10", "Sound/Voice/Ready01", "Sound/Effect/Hit01" .. "10",
    // "Sound/Effect/Bound..", "Sound/Effect/Event..", "Sound/Effect/Button..",
    // "Sound/Particle/Event01" .. "10", "Sound/Musical/Musical01" .. "10". A missing clip
    // leaves its slot empty, so a clip added under one of these paths is played without code.
    void Bank_LoadScene();
    // The resource path Bank_LoadScene uses for a bank's slot, e.g. ("Sound/Effect/Hit", 3)
    // gives "Sound/Effect/Hit04".
    static std::string Bank_ScenePath(const std::string& prefix, int slot);

    // Source volumes from the option levels (level x 0.1, levels clamped to 0..10): the
    // background source from m_Sound_Back, the voice source from m_Sound_Voice, the effect,
    // particle and musical sources from m_Sound_Effect. Missing sources are skipped.
    void Volume_SetOption(const _GolfLib::GolfOption& option);

    // Puts `clip` on the effect source and plays it; nothing without the source or a clip.
    void PlaySingle(std::shared_ptr<AudioClip> clip);
    // Plays `clip` once at `position` on a temporary object "OneShotAudio" + local time
    // "yyyyMMddhhmmssf" with its own fully positional source at `volume` (a volume above 1 is
    // also its minimum distance); the object is destroyed after the clip's length. Null when
    // there is no clip.
    GameObject* PlaySingle(std::shared_ptr<AudioClip> clip, Vector3 position, float volume);

  private:
    template <std::size_t N>
    static void PlayBank(const Handle<AudioSource>& source, const Bank<N>& bank, int slot);
    static void PlayClip(const Handle<AudioSource>& source, const std::shared_ptr<AudioClip>& clip);

    static inline Handle<SoundManager> s_Instance;
};
