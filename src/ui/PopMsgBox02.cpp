/*
 * Shows a two-line blinking notice with an OK button. Start raises the popup's flag and writes the
 * texts in the current language, Update advances the blink, and the button closes the popup.
 */
#include "ui/PopMsgBox02.h"

#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"
#include "ui/PopBlink.h"

using _GolfLib::GolfDocment;

namespace {

// Chinese reads English.
constexpr UiPopup::LangTable kFirstLine{
    "Not supported in cellular phone mode.\n", "핸드폰 모드에서는 지원을 하지 않습니다.\n",
    "QUENZEL本体でのみ使用可能な機能です。\n", "Not supported in cellular phone mode.\n",
    "Not supported in cellular phone mode.\n"};
// Joined straight after the first line, whose entries end in the line break that separates the
// two.
constexpr UiPopup::LangTable kSecondLine{
    "Supported by board products.", "보드 제품에서 지원합니다.", "別売の本体で楽しんで下さい。",
    "Supported by board products.", "Supported by board products."};

}  // namespace

PopMsgBox02::PopMsgBox02() : UiPopup(kSceneName, &_GolfLib::GolfViewDlg::m_Pop_MsgBox02) {}

void PopMsgBox02::Start() {
    RaiseFlag();
    MsgText_Init();
    Text::SetText(m_Button_Cap,
                  _GolfLib::GolfLangString::But_OkCancel(GolfDocment::gPlay.GetLangMode(), true));
}

void PopMsgBox02::Update() {
    MsgText_Update();
}

void PopMsgBox02::MsgText_Init() {
    const int lang = GolfDocment::gPlay.GetLangMode();
    Text::SetText(m_MsgText_Cap, LangText(lang, kFirstLine));
    // The second line is appended to what the widget already holds, so SetText above must come
    // first: it replaces the old text and keeps a repeated call from piling up lines.
    if (Text* cap = m_MsgText_Cap.get()) {
        cap->setText(cap->text() + LangText(lang, kSecondLine));
    }
}

void PopMsgBox02::MsgText_Update() {
    // The phase is kept in a member because it has to carry over from one frame to the next. The
    // step runs before the handle is checked, so the phase does not depend on the text being
    // there.
    const bool show = PopBlink::Step(m_MsgText_Times, Time::deltaTime());
    if (Text* cap = m_MsgText_Cap.get()) {
        cap->gameObject()->SetActive(show);
    }
}

void PopMsgBox02::ButClick_Exit() {
    ClosePopup();
}
