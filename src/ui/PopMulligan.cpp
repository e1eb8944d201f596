/*
 * Asks whether to take the shot again and passes the answer on through a flag in the shared play
 * state. Start fills the question and both buttons in the current language and then raises the
 * popup's flag. There is no Update here: everything after Start happens in the two click handlers.
 */
#include "ui/PopMulligan.h"

#include "model/GolfDocment.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"
#include "services/SoundManager.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfLangString;

namespace {

constexpr UiPopup::LangTable kQuestion{
    "Do you want to use a Mulligan?", "멀리건을 사용 하시겠습니까?", "無打罰の打ち直しをしますか？",
    "需要加击吗？", "需要加擊嗎?"};

}  // namespace

PopMulligan::PopMulligan() : UiPopup(kSceneName, &_GolfLib::GolfViewDlg::m_Pop_Mulligan) {}

// Picks by language index in the order of the text tables: Japanese, index 2, gets 18, Korean and
// both Chinese entries get 26, and English or an unknown index gets 24.
int PopMulligan::MsgFontSize(int langMode) {
    switch (langMode) {
        case 1:
        case 3:
        case 4:
            return 26;
        case 2:
            return 18;
        default:
            return 24;
    }
}

void PopMulligan::Start() {
    const int lang = GolfDocment::gPlay.GetLangMode();
    Text::SetText(m_MsgBox, LangText(lang, kQuestion));
    if (Text* msg = m_MsgBox.get()) {
        msg->setFontSize(MsgFontSize(lang));
    }
    Text::SetText(m_ButYes, GolfLangString::But_YesNo(lang, true));
    Text::SetText(m_ButNo, GolfLangString::But_YesNo(lang, false));
    RaiseFlag();
}

void PopMulligan::ButClickYes() {
    SoundManager::PlayButton(0);
    // The request outlives the popup, since it sits in gPlay. No leaves it untouched and so does
    // not withdraw a request that is already pending.
    GolfDocment::gPlay.m_MulliganEvent = true;
    ClosePopup(false);
}

void PopMulligan::ButClickNo() {
    ClosePopup();
}
