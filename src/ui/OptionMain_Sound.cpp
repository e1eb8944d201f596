/*
 * Keeps three volume levels in step between the sliders, the shared options, the options file and
 * the sound service. A button goes through Step, which also moves the slider; a slider callback
 * goes through Take, which leaves the slider where the player put it. Both clamp to 0..10, save,
 * and then apply all volumes together. Start only places the sliders and does not apply anything
 * to the sources.
 */
#include "ui/OptionMain_Sound.h"

#include <algorithm>

#include "model/GolfDocment.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "services/SoundManager.h"
#include "ui/UiPopup.h"

using _GolfLib::GolfDocment;

namespace {

// The order must match m_Caption, because Start pairs the two by index.
constexpr std::array<UiPopup::LangTable, 3> kCaptions{{
    {"Background Sound", "배경음", "環境効果音BGM", "背景音", "背景音"},
    {"Voice", "음성", "音声", "语音", "語音"},
    {"Effect", "효과음", "効果音", "音效", "音效"},
}};

void Place(const Handle<Slider>& slider, int level) {
    if (Slider* s = slider.get()) {
        // Set without notification, so placing a slider from code does not come back through the
        // slider callbacks and save a second time.
        s->SetValueWithoutNotify(static_cast<float>(level));
    }
}

// The option levels go to the sources through the sound service's one rule.
void ApplyVolumes() {
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->Volume_SetOption(GolfDocment::gOption);
    }
}

void Step(int& option, const Handle<Slider>& slider, int step) {
    SoundManager::PlayButton(0);
    // At level 10 a step of +1 stays at 10, yet the click sound, the save and the volume update
    // still run.
    option = std::clamp(option + step, 0, 10);
    Place(slider, option);
    GolfDocment::gOption.FileSave();
    ApplyVolumes();
}

void Take(int& option, float value) {
    // The fraction is dropped, so 7.9 stores level 7.
    option = std::clamp(static_cast<int>(value), 0, 10);
    GolfDocment::gOption.FileSave();
    ApplyVolumes();
}

}  // namespace

void OptionMain_Sound::Start() {
    const int lang = GolfDocment::gPlay.GetLangMode();
    for (std::size_t i = 0; i < kCaptions.size(); ++i) {
        Text::SetText(m_Caption[i], UiPopup::LangText(lang, kCaptions[i]));
    }
    const auto& option = GolfDocment::gOption;
    Place(m_BackSlider, option.m_Sound_Back);
    Place(m_VoiceSlider, option.m_Sound_Voice);
    Place(m_EffectSlider, option.m_Sound_Effect);
}

void OptionMain_Sound::Back_ButClick(int step) {
    Step(GolfDocment::gOption.m_Sound_Back, m_BackSlider, step);
}

void OptionMain_Sound::Voice_ButClick(int step) {
    Step(GolfDocment::gOption.m_Sound_Voice, m_VoiceSlider, step);
}

void OptionMain_Sound::Effect_ButClick(int step) {
    Step(GolfDocment::gOption.m_Sound_Effect, m_EffectSlider, step);
}

void OptionMain_Sound::Back_Slider(float value) {
    Take(GolfDocment::gOption.m_Sound_Back, value);
}

void OptionMain_Sound::Voice_Slider(float value) {
    Take(GolfDocment::gOption.m_Sound_Voice, value);
}

void OptionMain_Sound::Effect_Slider(float value) {
    Take(GolfDocment::gOption.m_Sound_Effect, value);
}

// Reads the options as they stand: it neither changes nor saves them. A caller that restores
// default levels must write them to the options before calling this.
void OptionMain_Sound::Event_Default() {
    const auto& option = GolfDocment::gOption;
    Place(m_BackSlider, option.m_Sound_Back);
    Place(m_VoiceSlider, option.m_Sound_Voice);
    Place(m_EffectSlider, option.m_Sound_Effect);
    ApplyVolumes();
}
