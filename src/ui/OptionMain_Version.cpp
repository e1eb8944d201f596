/*
 * Shows version data and lets the user change screen rotation and language. Start writes the
 * captions and version values once, in the language of that moment. Update rewrites the rotation
 * arrow and the language name from the shared GolfDocment state, so the click handlers only change
 * that state and touch no text. LangMode_Move holds the stepping rules and depends on its
 * arguments alone.
 */
#include "ui/OptionMain_Version.h"

#include <string>

#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/os/PlatformInfo.h"
#include "platform/os/Screen.h"
#include "platform/widgets/Text.h"
#include "services/SoundManager.h"
#include "ui/UiPopup.h"

using _GolfLib::_COMPILE_LANGUAGE;
using _GolfLib::GolfDocment;

namespace {

constexpr UiPopup::LangTable kSoftware{"Software", "소프트웨어", "ソフトウェアVer.", "软件",
                                       "軟件"};
constexpr UiPopup::LangTable kRotation{"Screen Rotation", "화면 회전", "画面回転 ", "旋转网",
                                       "Screen Rotation"};
constexpr UiPopup::LangTable kCourse{"Course", "코스", "ゴルフコース", "球场", "Course"};
constexpr UiPopup::LangTable kLanguage{"Language", "언어", "言語", "语言", "Language"};
// Indexed by the language number, so the order must match what LangMode_Move returns: 0 English, 1
// Korea, 2 Japanese, 3 Chinese, 4 Taiwanese.
constexpr UiPopup::LangTable kLangNames{"English", "Korea", "Japanese", "Chinese", "Taiwanese"};

// Editions with one interface language have nothing to step through.
bool OffersChoice(_COMPILE_LANGUAGE set) {
    // Relies on the enum's numbering: values 1 to 5 count as single-language editions, so 3 gives
    // false while 0 or 6 gives true.
    const int n = static_cast<int>(set);
    return n < 1 || n > 5;
}

// The two-language sets: English and one other.
int PairMove(int other, int lang) {
    // The step plays no part, as both directions lead to the same language: with other = 3, 0
    // gives 3 and 3 gives 0. A language outside the pair also falls back to 0.
    return lang == 0 ? other : 0;
}

}  // namespace

void OptionMain_Version::Start() {
    const int lang = GolfDocment::gPlay.GetLangMode();
    Text::SetText(m_TextInfo1[0], UiPopup::LangText(lang, kSoftware));
    Text::SetText(m_TextInfo1[1], std::string(PlatformInfo::AppVersion()));
    Text::SetText(m_TextInfo2[0], UiPopup::LangText(lang, kRotation));
    Text::SetText(m_TextInfo3[0], UiPopup::LangText(lang, kCourse));
    Text::SetText(m_TextInfo3[1], GolfDocment::gCourse.m_Version);
    Text::SetText(m_TextInfo4[0], UiPopup::LangText(lang, kLanguage));
    const bool choice = OffersChoice(GolfDocment::gCompile.m_Compile_Language);
    for (const Handle<GameObject>& button : m_Lang_ButObj) {
        if (GameObject* b = button.get()) {
            b->SetActive(choice);
        }
    }
}

void OptionMain_Version::Update() {
    Text::SetText(m_TextInfo2[1], GolfDocment::gOption.m_ScreenRotion ? "▲" : "▼");
    Text::SetText(m_TextInfo4[1], UiPopup::LangText(GolfDocment::gPlay.GetLangMode(), kLangNames));
}

void OptionMain_Version::ButClick_LangNum(int step) {
    SoundManager::PlayButton(0);
    auto& play = GolfDocment::gPlay;
    // The language is set before m_LangChange is raised, so code that acts on the flag finds the
    // new one.
    play.SetLangMode(
        LangMode_Move(GolfDocment::gCompile.m_Compile_Language, play.GetLangMode(), step));
    play.m_LangChange = true;
}

void OptionMain_Version::ButClick_ScreenRotion() {
    auto& option = GolfDocment::gOption;
    option.m_ScreenRotion = !option.m_ScreenRotion;
    option.FileSave();
    Screen::SetOrientation(option.m_ScreenRotion ? ScreenOrientation::LandscapeRight
                                                 : ScreenOrientation::LandscapeLeft);
}

int OptionMain_Version::LangMode_Move(_COMPILE_LANGUAGE set, int lang, int step) {
    switch (set) {
        case _COMPILE_LANGUAGE::ALL:
            if (step == 1) {
                // Ring over 0 to 3: 2 gives 3, 3 gives 0, and a value outside the ring gives 0.
                return lang >= 0 && lang < 3 ? lang + 1 : 0;
            }
            if (step == -1) {
                return lang >= 1 && lang <= 3 ? lang - 1 : (lang == 0 ? 3 : 0);
            }
            return lang;
        case _COMPILE_LANGUAGE::ENGLISH:
            // Single-language sets ignore step and current language, so a call also brings a stray
            // language back to the edition's own.
            return 0;
        case _COMPILE_LANGUAGE::KOREA:
            return 1;
        case _COMPILE_LANGUAGE::JAPAN:
            return 2;
        case _COMPILE_LANGUAGE::CHINA:
            return 3;
        case _COMPILE_LANGUAGE::TAIWAN:
            return 4;
        case _COMPILE_LANGUAGE::ENG_KOREA:
            return PairMove(1, lang);
        case _COMPILE_LANGUAGE::ENG_JAPAN:
            return PairMove(2, lang);
        case _COMPILE_LANGUAGE::ENG_CHINA:
            return PairMove(3, lang);
        case _COMPILE_LANGUAGE::ENG_TAIWAN:
            return PairMove(4, lang);
        case _COMPILE_LANGUAGE::ENG_KOREA_CHINA:
            if (step == 1) {
                // Ring 0, 1, 3, skipping 2: forward 1 gives 3 and 3 gives 0; the backward branch
                // below gives 3 for 0 and 1 for 3.
                return lang == 0 ? 1 : (lang == 1 ? 3 : 0);
            }
            if (step == -1) {
                return lang == 0 ? 3 : (lang == 3 ? 1 : 0);
            }
            return lang;
    }
    // Reached only for a set value without a case above; the language then stays.
    return lang;
}
