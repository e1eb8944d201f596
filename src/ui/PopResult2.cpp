/*
 * Fills the popup's title and tab captions in the current language, switches between the panels,
 * and holds the shot and unit helpers that the panels and charts share. Start sets the texts,
 * raises the flag and then selects tab 0; a click on a tab goes through the same TabBut_SelNum
 * after its sound. The static helpers keep nothing between calls: they read the shot list and the
 * distance unit from GolfDocment each time.
 */
#include "ui/PopResult2.h"

#include "model/GolfDocment.h"
#include "model/GolfTempData01.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Text.h"
#include "services/GolfUtil.h"
#include "services/SoundManager.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfTempData01;

namespace {

constexpr UiPopup::LangTable kTitle{"ANALYSIS INFORMATION", "분석 정보", "分析情報", "分析信息",
                                    "分析信息"};
constexpr std::array<UiPopup::LangTable, PopResult2::kTabCount> kTabs{{
    {"AVERAGE", "평균 정보", "平均", "平均信息", "平均信息"},
    {"DISTANCE", "이동 거리", "距離", "移动距离", "移動距離"},
    {"GOAL POLE", "골폴 거리", "ゴールポール", "目标极地", "目標極地"},
    {"ANGLE", "각도", "角度", "角度", "角度"},
    {"TEMPO", "템포", "テンポ", "速度", "速度"},
}};

}  // namespace

// The member pointer names the flag that RaiseFlag raises in Start.
PopResult2::PopResult2() : UiPopup(kSceneName, &_GolfLib::GolfViewDlg::m_Pop_Result2) {}

void PopResult2::Start() {
    Title_Init();
    TabBut_Init();
    RaiseFlag();
    TabBut_SelNum(0);
}

void PopResult2::Title_Init() {
    Text::SetText(m_Title_Cap, LangText(GolfDocment::gPlay.GetLangMode(), kTitle));
}

void PopResult2::TabBut_Init() {
    const int lang = GolfDocment::gPlay.GetLangMode();
    for (int i = 0; i < kTabCount; ++i) {
        Text::SetText(m_TabBut_Cap[i], LangText(lang, kTabs[i]));
    }
}

void PopResult2::TabBut_SelNum(int n) {
    // An index outside 0..4 changes nothing, so the arrays are never read out of range.
    if (n < 0 || n >= kTabCount) {
        return;
    }
    GameObject* tab = m_TabBut_Mesh[n].get();
    GameObject* mark = m_TabBut_Sel.get();
    // A missing button or marker skips only the move; the panels below still switch.
    if (tab != nullptr && mark != nullptr) {
        mark->transform()->setPosition(tab->transform()->position());
    }
    for (int i = 0; i < kTabCount; ++i) {
        if (GameObject* view = m_TabView_Mesh[i].get()) {
            // Going over all panels hides the one shown before without having to remember which it
            // was.
            view->SetActive(i == n);
        }
    }
}

void PopResult2::ButClick_TabNum(int n) {
    SoundManager::PlayButton(0);
    TabBut_SelNum(n);
}

void PopResult2::ButClick_Exit() {
    ClosePopup();
}

const GolfTempData01* PopResult2::Shot_GetNewest(int count, int k) {
    // The newest shot is last in the list. With 12 shots, k = 0 asks for slot 11 and k = 9 for
    // slot 2; with 4 shots, k = 4 asks for slot -1, and callers test for the null that stands for
    // no shot.
    return GolfDocment::gTempMgr.PutResult_ListSlot(count - 1 - k);
}

float PopResult2::Dist_ToUnit(float meter) {
    switch (GolfDocment::gOption.Unit_GetDist()) {
        case 1:
            return _GolfLib::GolfUtil::MeterToYard(meter);
        case 2:
            return _GolfLib::GolfUtil::MeterToFeet(meter);
        default:
            return meter;
    }
}

// Uses the same cases as Dist_ToUnit, so a number and its suffix agree; a new unit must be added
// to both.
std::string PopResult2::Dist_Suffix() {
    switch (GolfDocment::gOption.Unit_GetDist()) {
        case 1:
            return " yd";
        case 2:
            return " ft";
        default:
            return " m";
    }
}

std::optional<float> PopResult2::Tempo_GetRatio(const GolfTempData01& shot) {
    // The zero test guards the division below: 1.5 s back over 0.5 s down gives 3, while 0 s down
    // gives no ratio.
    if (!shot.m_Tempo_Check || shot.m_Tempo_TimeDown == 0.0f) {
        return std::nullopt;
    }
    return shot.m_Tempo_TimeBack / shot.m_Tempo_TimeDown;
}
