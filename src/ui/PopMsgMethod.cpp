/*
 * Explains how to swing and closes itself after a while, or earlier on OK. Start fills three step
 * captions and one joined explanation. Update hides the content and holds the clock while the
 * safety popup's flag is up, and otherwise counts the time shown until the limit is passed.
 */
#include "ui/PopMsgMethod.h"

#include <algorithm>
#include <cstddef>

#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"

using _GolfLib::GolfDocment;

namespace {

// Chinese traditional reads English. The explanation is its parts joined in order; only the
// Japanese one has a third part.
constexpr UiPopup::LangTable kTitle{"Step of Swing", "스윙 방법", "簡単使用説明", "挥杆方法",
                                    "Step of Swing"};
// One entry for each of the first three m_InfoText slots, in the same order; a fourth entry here
// would run into the explanation's slot.
constexpr std::array<UiPopup::LangTable, 3> kSteps{{
    {"Center Button", "센서 가운데 버튼", "電源ボタンを押す", "传感器中间案件", "Center Button"},
    {"Wait for 1~2 Sec.", "스윙 준비 단계", "アドレス", "挥杆准备阶段", "Wait for 1~2 Sec."},
    {"Can Swing", "스윙 가능", "スイング可能状態", "可以挥杆", "Can Swing"},
}};
constexpr std::array<UiPopup::LangTable, 3> kExplanation{{
    {"Press the [READY] button and wait for 1 ~ 2 seconds.\n",
     "센서 가운데 READY 버튼을 누르고 1~2초 대기 후\n",
     "センサーの電源ボタンを押してから、アドレス姿勢で\n", "按传感器中间READY键等待1～2秒后\n",
     "Press the [READY] button and wait for 1 ~ 2 seconds.\n"},
    {"When the Ready ! sound comes out, you can swing.",
     "[ READY ] 사운드가 나오면 스윙(퍼팅)을 하시면 됩니다.",
     "動かず1～2秒待機しましたら、｢レディー｣とスイング\n", "出来［READY］声音后即可挥杆（推杆）。",
     "When the Ready ! sound comes out, you can swing."},
    {"", "", "(バティング)可能な状態になります。", "", ""},
}};

}  // namespace

PopMsgMethod::PopMsgMethod() : UiPopup(kSceneName, &_GolfLib::GolfViewDlg::m_Pop_MsgMethod) {}

void PopMsgMethod::Start() {
    RaiseFlag();
    // Kept hidden until Update has read the safety flag, so the steps do not show under an open
    // warning.
    if (GameObject* main = m_MainObject.get()) {
        main->SetActive(false);
    }
    Title_Init();
    InfoText_Init();
    Button_Init();
}

void PopMsgMethod::Update() {
    const float dt = Time::deltaTime();
    Title_Update(dt);
    InfoText_Update(dt);
    Button_Update(dt);
    const bool safety = GolfDocment::gViewDlg.m_Pop_MsgSafety;
    if (GameObject* main = m_MainObject.get()) {
        main->SetActive(!safety);
    }
    // Returning before the clock is advanced gives the reader the full time once the warning is
    // gone; time already counted is kept, not restarted.
    if (safety) {
        return;
    }
    // The cap keeps one long frame, such as a loading stall, from using up the display time: a 2 s
    // frame counts as 0.1 s, and a normal 0.02 s frame counts in full. At frame times of 0.1 s or
    // more the popup thus stays for about fifty frames, however long those take.
    m_TimeCount += std::min(dt, kMaxStep);
    if (m_TimeCount > kShowTime) {
        ClosePopup(false);
    }
}

void PopMsgMethod::Title_Init() {
    Text::SetText(m_Title_Cap, LangText(GolfDocment::gPlay.GetLangMode(), kTitle));
}

void PopMsgMethod::InfoText_Init() {
    const int lang = GolfDocment::gPlay.GetLangMode();
    for (std::size_t i = 0; i < kSteps.size(); ++i) {
        Text::SetText(m_InfoText[i], LangText(lang, kSteps[i]));
    }
    std::string explanation;
    // The parts carry their own line breaks, so they are joined in table order with nothing added
    // between them.
    for (const auto& part : kExplanation) {
        explanation += LangText(lang, part);
    }
    Text::SetText(m_InfoText[3], explanation);
}

void PopMsgMethod::Button_Init() {
    Text::SetText(m_Button_Ok,
                  _GolfLib::GolfLangString::But_OkCancel(GolfDocment::gPlay.GetLangMode(), true));
}

void PopMsgMethod::Button_ClickOk() {
    ClosePopup();
}
