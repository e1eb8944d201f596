/*
 * Runs a settings screen in which a scrolling list picks the one page that is shown. The slider
 * alone holds the scroll position: the arrow buttons just move it, and each update reads it back
 * to rewrite the visible rows and place the mark. The chosen entry is kept as an index into the
 * whole list, so scrolling does not change the selection. The same index picks the caption and the
 * page, which ties the order of the captions to the order of the page objects.
 */
#include "ui/OptionMain.h"

#include <algorithm>

#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"
#include "services/SoundManager.h"
#include "shell/PopFileCheck.h"
#include "shell/PopRestore.h"
#include "ui/OptionMain_Sound.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfLangString;

namespace {

// Entry n is the caption of page n in m_TabView, so both must be reordered together. The sound
// entry also has to stay at kSoundPage, index 3, or the factory reset would look for the sound
// controller on the wrong page.
constexpr std::array<UiPopup::LangTable, OptionMain::kListCount> kList{{
    {"Version", "버전", "バージョン", "版本", "版"},
    {"Bluetooth", "블루투스", "ブルートゥース", "蓝牙", "藍牙"},
    {"Unit", "단위", "表示単位", "单位", "單元"},
    {"Sound", "사운드", "音", "声音", "聲音"},
    {"Distance Setup 1", "거리 설정[ 타격 ]", "飛距離設定(打球)", "距离设置（击球）", "距離因素 1"},
    {"Distance Setup 2", "거리 설정[ 빈스윙 ]", "飛距離設定(非打球)", "距离设置（空挥杆）",
     "距離因素 2"},
    {"Angle Adjustment", "각도 보정[ 타격 ]", "角度補正｢打撃｣", "角度调整 [击球]", "角度修正 1"},
    {"VIDEO", "동영상", "VIDEO", "VIDEO", "VIDEO"},
}};

// Japanese and Chinese simplified have header texts of their own; the others take the string
// table's.
std::string HeaderText(int lang, std::string (*table)(int), const char* japanese,
                       const char* chinese) {
    if (lang == 2) {
        return japanese;
    }
    if (lang == 3) {
        return chinese;
    }
    return table(lang);
}

}  // namespace

OptionMain::OptionMain() : UiPopup(kSceneName, &_GolfLib::GolfViewDlg::m_PopOpiton_Main) {}

// Captions are resolved once here for the language of the moment; List_Update later only picks
// from the stored strings.
void OptionMain::Start() {
    RaiseFlag();
    const int lang = GolfDocment::gPlay.GetLangMode();
    Text::SetText(m_BaseText[0], HeaderText(lang, GolfLangString::Setting, "機能設定", "设定"));
    Text::SetText(m_BaseText[1], HeaderText(lang, GolfLangString::List, "設定項目", "目录"));
    Text::SetText(m_BaseText[2], HeaderText(lang, GolfLangString::Option, "設定内容", "选项"));
    Text::SetText(m_BaseText[3],
                  HeaderText(lang, GolfLangString::DefaultAll, "すべて初期化する", "全部初期化"));
    for (int i = 0; i < kListCount; ++i) {
        m_ListStr[i] = LangText(lang, kList[i]);
    }
    for (int i = 0; i < kListRows; ++i) {
        if (GameObject* row = m_ListObject[i].get()) {
            row->SetActive(true);
        }
        Text::SetText(m_ListText[i], m_ListStr[i]);
    }
    if (Slider* slider = m_ListSlider.get()) {
        slider->setMinValue(0.0f);
        slider->setMaxValue(static_cast<float>(kListOffsetMax));
        slider->SetValueWithoutNotify(0.0f);
    }
    // Opens on entry 0 with the slider at 0. All pages are hidden first because TabView_Select
    // only switches a page on.
    m_List_SelNum = 0;
    TabView_Clear();
    TabView_Select(0);
}

void OptionMain::Update() {
    List_Update();
}

// The slider value is a float and is cut down to a whole row, so 1.9 still counts as offset 1.
// Without a slider the list stays at its top.
int OptionMain::ListOffset() const {
    const Slider* slider = m_ListSlider.get();
    const int offset = slider != nullptr ? static_cast<int>(slider->value()) : 0;
    return std::clamp(offset, 0, kListOffsetMax);
}

void OptionMain::List_Update() {
    const int offset = ListOffset();
    for (int i = 0; i < kListRows; ++i) {
        // Stays inside the eight captions because the offset is at most 2 and i at most 5, which
        // gives 7.
        Text::SetText(m_ListText[i], m_ListStr[offset + i]);
    }
    GameObject* mark = m_List_SelMesh.get();
    if (mark == nullptr) {
        return;
    }
    // Turns the entry index into a visible row. Entry 6 at offset 2 lies on row 4 and is marked;
    // at offset 0 it would be row 6, below the last visible row, so the mark is hidden.
    const int row = m_List_SelNum - offset;
    const bool shown = row >= 0 && row < kListRows;
    mark->SetActive(shown);
    if (shown) {
        if (GameObject* object = m_ListObject[row].get()) {
            mark->transform()->setPosition(object->transform()->position());
        }
    }
}

void OptionMain::List_ButClick(int row) {
    SoundManager::PlayButton(0);
    if (row < 0 || row >= kListRows) {
        return;
    }
    // The button knows only its row on screen, so the offset is added: row 5 at offset 2 selects
    // entry 7.
    m_List_SelNum = row + ListOffset();
    TabView_Clear();
    TabView_Select(m_List_SelNum);
}

void OptionMain::ButClick_ListPrev() {
    SoundManager::PlayButton(0);
    if (Slider* slider = m_ListSlider.get()) {
        // Steps from the whole-row offset, not the raw slider value, so a slider dragged to 1.9
        // goes to 0. The rows follow at the next List_Update.
        slider->setValue(static_cast<float>(std::max(ListOffset() - 1, 0)));
    }
}

void OptionMain::ButClick_ListNext() {
    SoundManager::PlayButton(0);
    if (Slider* slider = m_ListSlider.get()) {
        slider->setValue(static_cast<float>(std::min(ListOffset() + 1, kListOffsetMax)));
    }
}

// Sets the defaults in the shared options first and writes them with one save at the end. A field
// that is not listed here keeps its current value.
void OptionMain::ButClick_AllDefault() {
    SoundManager::PlayButton(0);
    auto& option = GolfDocment::gOption;
    option.m_DistUnit = 0;
    option.m_GreenSpeed = 4;
    option.m_ConcedeDist = 150;
    option.m_SpeedUnit_Ball = 2;
    option.m_SpeedUnit_Club = 2;
    option.m_SpeedUnit_Wind = 2;
    option.m_Sound_Back = 5;
    option.m_Sound_Voice = 5;
    option.m_Sound_Effect = 5;
    for (auto* factor :
         {&option.m_DistanceFactor_HitYes_Driver, &option.m_DistanceFactor_HitYes_Wood,
          &option.m_DistanceFactor_HitYes_Iron, &option.m_DistanceFactor_HitYes_Wedge,
          &option.m_DistanceFactor_HitYes_Putter, &option.m_DistanceFactor_HitNo_Driver,
          &option.m_DistanceFactor_HitNo_Wood, &option.m_DistanceFactor_HitNo_Iron,
          &option.m_DistanceFactor_HitNo_Wedge, &option.m_DistanceFactor_HitNo_Putter}) {
        // Every distance factor goes back to 100, for shots with and without a ball hit alike,
        // while the angle corrections below go back to 0.
        factor->store(100);
    }
    for (auto* angle :
         {&option.m_AngleCorrection_HitYes_Driver, &option.m_AngleCorrection_HitYes_Wood,
          &option.m_AngleCorrection_HitYes_Iron, &option.m_AngleCorrection_HitYes_Wedge,
          &option.m_AngleCorrection_HitYes_Putter, &option.m_AngleCorrection_HitNo_Driver,
          &option.m_AngleCorrection_HitNo_Wood, &option.m_AngleCorrection_HitNo_Iron,
          &option.m_AngleCorrection_HitNo_Wedge, &option.m_AngleCorrection_HitNo_Putter}) {
        angle->store(0);
    }
    option.FileSave();
    // The sound page is told separately, after the options hold their new values. A missing page
    // object or controller skips this step without affecting the saved reset.
    GameObject* page = m_TabView[kSoundPage].get();
    if (auto* sound = page != nullptr ? page->GetComponent<OptionMain_Sound>() : nullptr) {
        sound->Event_Default();
    }
}

void OptionMain::ButClick_Exit() {
    ClosePopup();
}

void OptionMain::ButClick_Restore() {
    ClosePopup();
    // Loads additively, so the scenes already open stay loaded beneath the new popup.
    SceneManager::LoadScene(PopRestore::kSceneName, LoadSceneMode::Additive);
}

void OptionMain::ButClick_FileCheck() {
    ClosePopup();
    SceneManager::LoadScene(PopFileCheck::kSceneName, LoadSceneMode::Additive);
}

void OptionMain::TabView_Clear() {
    for (const Handle<GameObject>& view : m_TabView) {
        if (GameObject* page = view.get()) {
            page->SetActive(false);
        }
    }
}

// Leaves the other pages alone, so callers run TabView_Clear first; otherwise two pages would be
// visible at once. An index outside 0 to 7 shows nothing.
void OptionMain::TabView_Select(int n) {
    if (n < 0 || n >= kListCount) {
        return;
    }
    if (GameObject* page = m_TabView[n].get()) {
        page->SetActive(true);
    }
}
