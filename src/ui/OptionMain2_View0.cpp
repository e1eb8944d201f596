/*
 * Fills the information page and lets the user step through the languages and switch the help
 * text. The two settings behave differently: the language is only a pending choice in
 * m_LanguageSel, which OptionMain2 commits on closing, while the help switch changes the shared
 * option and is saved at once. Click handlers only change values, and the next update writes them
 * to the screen.
 */
#include "ui/OptionMain2_View0.h"

#include <string>

#include "model/GolfDocment.h"
#include "platform/os/PlatformInfo.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"
#include "services/SoundManager.h"
#include "ui/UiPopup.h"

using _GolfLib::_LANG_MODE;
using _GolfLib::GolfDocment;

namespace {

constexpr UiPopup::LangTable kVersionCap{"Version", "버전", "バージョン", "版", "版"};
constexpr UiPopup::LangTable kLanguageCap{"Language", "언어", "言語", "语言", "語言"};
constexpr UiPopup::LangTable kHelpCap{"Help Text", "도움말", "ヘルプ", "帮助", "幫助"};
// Each language named in its own script, indexed by the language itself.
constexpr UiPopup::LangTable kLanguageName{"English", "한글", "日本語", "中文 [ 简体 ]",
                                           "中文 [ 簡體 ]"};

}  // namespace

void OptionMain2_View0::Start() {
    Version_Init();
    Language_Init();
    HelpText_Init();
    // Set last, because OptionMain2 takes it as the sign that m_LanguageSel holds a real
    // selection.
    m_Started = true;
}

void OptionMain2_View0::Update() {
    HelpText_Update();
    Language_Update();
}

void OptionMain2_View0::Version_Init() {
    Text::SetText(m_VersionCap[0],
                  UiPopup::LangText(GolfDocment::gPlay.GetLangMode(), kVersionCap));
    Text::SetText(m_VersionCap[1], std::string(PlatformInfo::AppVersion()));
}

void OptionMain2_View0::Language_Init() {
    // Starts from the language in use, so closing the screen without a click finds no difference
    // and saves nothing.
    m_LanguageSel = GolfDocment::gPlay.m_LangMode;
    Text::SetText(m_LanguageCap[0],
                  UiPopup::LangText(GolfDocment::gPlay.GetLangMode(), kLanguageCap));
}

void OptionMain2_View0::HelpText_Init() {
    const int lang = GolfDocment::gPlay.GetLangMode();
    Text::SetText(m_HelpTextCap[0], UiPopup::LangText(lang, kHelpCap));
    HelpText_Update();
}

void OptionMain2_View0::Language_Update() {
    // Indexed by the pending choice, not the interface language, so the name changes with each
    // click while the captions keep the current language.
    Text::SetText(m_LanguageCap[1],
                  UiPopup::LangText(static_cast<int>(m_LanguageSel), kLanguageName));
}

void OptionMain2_View0::HelpText_Update() {
    Text::SetText(m_HelpTextCap[1],
                  _GolfLib::GolfLangString::But_OnOff(GolfDocment::gPlay.GetLangMode(),
                                                      GolfDocment::gOption.m_HelpText1));
}

void OptionMain2_View0::ButClick_Language(int step) {
    SoundManager::PlayButton(0);
    if (step != 1 && step != -1) {
        return;
    }
    constexpr int kLast = static_cast<int>(_LANG_MODE::TAIWAN);
    const int lang = static_cast<int>(m_LanguageSel);
    // A value outside the known languages is reset to English, and the step itself is not applied.
    if (lang < 0 || lang > kLast) {
        m_LanguageSel = _LANG_MODE::ENGLISH;
    } else if (step == 1) {
        // Wraps at both ends: forward from the last language leads to 0, and the branch below goes
        // back from 0 to the last.
        m_LanguageSel = static_cast<_LANG_MODE>(lang == kLast ? 0 : lang + 1);
    } else {
        m_LanguageSel = static_cast<_LANG_MODE>(lang == 0 ? kLast : lang - 1);
    }
}

void OptionMain2_View0::ButClick_HelpText() {
    SoundManager::PlayButton(0);
    GolfDocment::gOption.m_HelpText1 = !GolfDocment::gOption.m_HelpText1;
    GolfDocment::gOption.FileSave();
}
