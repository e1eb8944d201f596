/*
 * Lets the player choose between two swing modes and writes the choice to the options at the
 * moment of the click. Start hides the content, fills the captions and resets the modes; Update
 * then decides on each frame whether the content may show, by reading the flags of two other
 * popups. OK has nothing left to store and just closes.
 */
#include "ui/PopMsgHitMode.h"

#include <cstddef>

#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"
#include "services/SoundManager.h"

using _GolfLib::GolfDocment;

namespace {

// Chinese traditional reads English.
constexpr UiPopup::LangTable kTitle{"Select a Mode", "스윙모드 선택", "スイングモードの選択",
                                    "摆动模式选择", "Select a Mode"};
// The index is the hit mode itself, 0 without a ball and 1 with one, in step with m_HitModeCap and
// m_HitModeImg.
constexpr std::array<UiPopup::LangTable, 2> kModeCaps{{
    {"Hit Mode No", "빈 스윙 모드", "非打撃モード", "空挥杆模式", "Hit Mode No"},
    {"Hit Mode Yes", "타격 모드", "打撃モード", "击球模式", "Hit Mode Yes"},
}};

// Every player table's and club slot's hit mode and both practice modes, saved at once.
void SetAllHitModes(int hitMode) {
    // The three option writes come before the one FileSave, so the file receives them together.
    GolfDocment::gOption.HitMode_SetPlayHitAll(hitMode);
    GolfDocment::gOption.m_HitMode_Practice1 = hitMode;
    GolfDocment::gOption.m_HitMode_Practice2 = hitMode;
    GolfDocment::gOption.FileSave();
}

}  // namespace

PopMsgHitMode::PopMsgHitMode() : UiPopup(kSceneName, &_GolfLib::GolfViewDlg::m_Pop_MsgHitMode) {}

void PopMsgHitMode::Start() {
    RaiseFlag();
    // Hidden until the first Update has looked at the other popups' flags; otherwise the content
    // could show beneath a safety warning that is already open.
    if (GameObject* main = m_MainObject.get()) {
        main->SetActive(false);
    }
    Title_Init();
    InfoText_Init();
    Button_Init();
}

void PopMsgHitMode::Update() {
    const float dt = Time::deltaTime();
    Title_Update(dt);
    InfoText_Update(dt);
    Button_Update(dt);
    const auto& dlg = GolfDocment::gViewDlg;
    if (GameObject* main = m_MainObject.get()) {
        // Worked out anew each frame, so the content appears by itself once both flags are down
        // and hides again if either rises.
        main->SetActive(!dlg.m_Pop_MsgSafety && !dlg.m_Pop_MsgMethod);
    }
}

void PopMsgHitMode::Title_Init() {
    Text::SetText(m_TitleCap, LangText(GolfDocment::gPlay.GetLangMode(), kTitle));
}

void PopMsgHitMode::InfoText_Init() {
    const int lang = GolfDocment::gPlay.GetLangMode();
    for (std::size_t i = 0; i < kModeCaps.size(); ++i) {
        Text::SetText(m_HitModeCap[i], LangText(lang, kModeCaps[i]));
    }
    // Opening the popup therefore discards an earlier choice, and closing it without a selection
    // leaves mode 0 stored.
    SetAllHitModes(0);
}

void PopMsgHitMode::Button_Init() {
    Text::SetText(m_Button_Ok,
                  _GolfLib::GolfLangString::But_OkCancel(GolfDocment::gPlay.GetLangMode(), true));
}

void PopMsgHitMode::Button_ModeSelect(int hitType) {
    SoundManager::PlayButton(0);
    // Any non-zero type maps to index 1, which keeps the access inside the two-element array; the
    // type itself is passed on to the options unchanged.
    const Image* choice = m_HitModeImg[hitType == 0 ? 0 : 1].get();
    Image* marker = m_HitModeSlect.get();
    // A missing image or marker skips just the move of the marker; the mode below is still stored.
    if (choice != nullptr && marker != nullptr) {
        marker->transform()->setPosition(choice->transform()->position());
    }
    SetAllHitModes(hitType);
}

void PopMsgHitMode::Button_ClickOk() {
    ClosePopup();
}
