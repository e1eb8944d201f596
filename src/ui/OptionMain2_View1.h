#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class Slider;
class Text;

// The settings' sound page: a background and an effect volume slider. A slider's whole level
// that differs from its option is stored, saved and applied (level x 0.1) to its sources.
class OptionMain2_View1 : public Component {
  public:
    Handle<Text> m_BackCap;
    Handle<Slider> m_BackSlider;
    Handle<Text> m_EffectCap;
    Handle<Slider> m_EffectSlider;

    void Start() override;
    void Update() override;
};
