#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class Slider;
class Text;

// The settings' sound page: background, voice and effect volumes, each a slider over 0..10
// with two step buttons. A change is stored, saved and applied (level x 0.1) to its sources.
class OptionMain_Sound : public Component {
  public:
    std::array<Handle<Text>, 3> m_Caption;  // background, voice, effect
    Handle<Slider> m_BackSlider;
    Handle<Slider> m_VoiceSlider;
    Handle<Slider> m_EffectSlider;

    void Start() override;

    void Back_ButClick(int step);
    void Voice_ButClick(int step);
    void Effect_ButClick(int step);
    void Back_Slider(float value);
    void Voice_Slider(float value);
    void Effect_Slider(float value);
    // The three sliders and the sources from the stored options.
    void Event_Default();
};
