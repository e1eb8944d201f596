/*
 * Shows the safety warning: a blinking headline, three lines of advice and a footnote, closed by
 * OK. Start raises the flag and writes the texts once in the current language; from then on Update
 * does nothing but blink the headline. PopMsgHitMode and PopMsgMethod read the same flag every
 * frame, so raising it hides their content, and PopMsgMethod's clock waits as well.
 */
#include "ui/PopMsgSafety.h"

#include <string>

#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"
#include "ui/PopBlink.h"

using _GolfLib::GolfDocment;

namespace {

// Chinese traditional reads English. The Korean headline has a blank before its full-width
// mark and the Korean third line no line break.
constexpr UiPopup::LangTable kHeadline{"WARNING！", "주의 ！", "注意！", "注意 !", "WARNING！"};
// This line and the next must end in a line break in every language, because MsgText_Init joins
// the three without a separator.
constexpr UiPopup::LangTable kLine1{"Make sure that there are no persons or things around you.\n",
                                    "주위에 사람이나 물건이 없는지 확인 해 주세요.\n",
                                    "まわりに人がいないこと、物がないことを確認ください。\n",
                                    "请确认周围是否有人或物品，\n",
                                    "Make sure that there are no persons or things around you.\n"};
constexpr UiPopup::LangTable kLine2{
    "Keep a distance from the screen not to be hit by your golf club.\n",
    "또한, 화면으로부터 떨어져 모의 클럽등이 부딪히지 않도록 확인 해 주세요.\n",
    "また、画面から離れ、模擬クラブなどが当たらない事を確認してください。\n",
    "另外，注意使用不要撞击模拟球杆灯。\n",
    "Keep a distance from the screen not to be hit by your golf club.\n"};
constexpr UiPopup::LangTable kLine3{
    "While playing, please swing the golf club with attention looking around.\n",
    "플레이중에는 항상 주위에 주의하여 스윙 해 주세요",
    "プレー中は、常にまわりに注意してスイングしてください。\n", "挥杆时请注意周围。\n",
    "While playing, please swing the golf club with attention looking around.\n"};
constexpr UiPopup::LangTable kFootnote{
    "※ BEFORE PLAYING, READ DIRECTIONS FOR THE USE ON THE MANUAL.",
    "※ 취급설명서에 기재한 주의 사항을 확인한 후에 사용해 주세요.",
    "※ 取扱説明書に記載の注意事項を確認の上、ご使用ください。",
    "※ 务必确认使用说明书上的注意事项后使用。",
    "※ BEFORE PLAYING, READ DIRECTIONS FOR THE USE ON THE MANUAL."};

}  // namespace

PopMsgSafety::PopMsgSafety() : UiPopup(kSceneName, &_GolfLib::GolfViewDlg::m_Pop_MsgSafety) {}

void PopMsgSafety::Start() {
    // This is what the other popups react to, so a popup that gates on the safety warning has to
    // watch this flag and not the scene.
    RaiseFlag();
    MsgText_Init();
    MsgBut_Init();
}

void PopMsgSafety::Update() {
    MsgText_Update();
}

void PopMsgSafety::MsgText_Init() {
    const int lang = GolfDocment::gPlay.GetLangMode();
    Text::SetText(m_MsgText1, LangText(lang, kHeadline));
    // The three lines share one text widget, apart from the headline, so the blink of m_MsgMesh
    // leaves the advice readable.
    Text::SetText(m_MsgText2,
                  LangText(lang, kLine1) + LangText(lang, kLine2) + LangText(lang, kLine3));
    Text::SetText(m_MsgText3, LangText(lang, kFootnote));
}

void PopMsgSafety::MsgBut_Init() {
    Text::SetText(m_ButText,
                  _GolfLib::GolfLangString::But_OkCancel(GolfDocment::gPlay.GetLangMode(), true));
}

void PopMsgSafety::MsgText_Update() {
    const bool show = PopBlink::Step(m_MsgTimes, Time::deltaTime());
    // The phase has already advanced at this point; a missing headline object skips the switch and
    // nothing else.
    if (GameObject* mesh = m_MsgMesh.get()) {
        mesh->SetActive(show);
    }
}

void PopMsgSafety::ButClick_Exit() {
    ClosePopup();
}
