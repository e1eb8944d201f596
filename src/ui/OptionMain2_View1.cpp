/*
 * Polls two volume sliders on each Update and carries a changed level into the shared options, the
 * options file and the audio sources. Start places both sliders from the stored levels, so Update
 * acts once a slider's whole level departs from its option. The background level drives one
 * source, while the effect level drives three.
 */
#include "ui/OptionMain2_View1.h"

#include "model/GolfDocment.h"
#include "platform/audio/AudioSource.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "services/SoundManager.h"
#include "ui/UiPopup.h"

using _GolfLib::GolfDocment;

namespace {

constexpr UiPopup::LangTable kBackCap{"Background Sound", "배경음", "環境効果音BGM", "背景音",
                                      "背景音"};
constexpr UiPopup::LangTable kEffectCap{"Effect", "효과음", "効果音", "音效", "音效"};

void SetVolume(const Handle<AudioSource>& source, int level) {
    if (AudioSource* s = source.get()) {
        s->setVolume(static_cast<float>(level) * 0.1f);
    }
}

// The slider's whole level when it differs from `option`; stored and saved then.
bool TakeLevel(const Handle<Slider>& slider, int& option) {
    const Slider* s = slider.get();
    if (s == nullptr) {
        return false;
    }
    // The cast drops the fraction, so a slider at 6.8 counts as level 6. With 6 already stored,
    // moving it between 6.0 and 6.9 neither saves nor touches the sources.
    const int level = static_cast<int>(s->value());
    if (level == option) {
        return false;
    }
    option = level;
    GolfDocment::gOption.FileSave();
    return true;
}

}  // namespace

void OptionMain2_View1::Start() {
    const int lang = GolfDocment::gPlay.GetLangMode();
    Text::SetText(m_BackCap, UiPopup::LangText(lang, kBackCap));
    Text::SetText(m_EffectCap, UiPopup::LangText(lang, kEffectCap));
    if (Slider* back = m_BackSlider.get()) {
        back->SetValueWithoutNotify(static_cast<float>(GolfDocment::gOption.m_Sound_Back));
    }
    if (Slider* effect = m_EffectSlider.get()) {
        effect->SetValueWithoutNotify(static_cast<float>(GolfDocment::gOption.m_Sound_Effect));
    }
}

void OptionMain2_View1::Update() {
    auto& option = GolfDocment::gOption;
    SoundManager* sound = SoundManager::Instance();
    // TakeLevel stands first in the condition, so the level is stored and saved even when there is
    // no sound service; only the volume change is skipped then.
    if (TakeLevel(m_BackSlider, option.m_Sound_Back) && sound != nullptr) {
        SetVolume(sound->m_AudioSourceBack, option.m_Sound_Back);
    }
    if (TakeLevel(m_EffectSlider, option.m_Sound_Effect) && sound != nullptr) {
        SetVolume(sound->m_AudioSourceEffect, option.m_Sound_Effect);
        SetVolume(sound->m_AudioSourceParticle, option.m_Sound_Effect);
        SetVolume(sound->m_AudioSourceMusical, option.m_Sound_Effect);
    }
}
