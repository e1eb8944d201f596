#pragma once

#include <array>

#include "platform/engine/Handle.h"
#include "ui/UiPopup.h"

class Text;

// The in-play angle-correction popup (scene "PopAngleCorrection1"): the hit-shot direction
// corrections of the four full-swing club groups, changed and saved as on the settings page.
class PopAngleCorrection1 : public UiPopup {
  public:
    static constexpr const char* kSceneName = "PopAngleCorrection1";
    using Pair = std::array<Handle<Text>, 2>;

    Handle<Text> m_Title;
    Pair m_Driver;
    Pair m_Wood;
    Pair m_Iron;
    Pair m_Wedge;

    PopAngleCorrection1();

    void Start() override;
    void Update() override;

    void ButClick_Driver(int step);
    void ButClick_Wood(int step);
    void ButClick_Iron(int step);
    void ButClick_Wedge(int step);
    void ButClick_Putter(int step);
    void ButClick_Exit();
};
