#pragma once

#include <array>

#include "model/GolfLangMode.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class Text;

// The settings' information page: the app version, the interface language to commit when the
// screen closes, and the help-hint switch. Each pair is a caption and a value.
class OptionMain2_View0 : public Component {
  public:
    std::array<Handle<Text>, 2> m_VersionCap;
    _GolfLib::_LANG_MODE m_LanguageSel = _GolfLib::_LANG_MODE::ENGLISH;  // chosen on this page
    std::array<Handle<Text>, 2> m_LanguageCap;
    std::array<Handle<Text>, 2> m_HelpTextCap;

    void Start() override;
    void Update() override;

    void Version_Init();
    void Language_Init();
    void HelpText_Init();
    void Language_Update();
    void HelpText_Update();

    // Steps over the five languages, wrapping; a value outside them becomes English. Only
    // +1 and -1 move it.
    void ButClick_Language(int step);
    void ButClick_HelpText();

    // False until the page has started and taken the interface language.
    bool Started() const { return m_Started; }

  private:
    bool m_Started = false;
};
