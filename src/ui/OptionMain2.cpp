/*
 * Runs a tabbed settings screen and commits the language choice when it closes. Tab clicks show
 * one page and move the highlight, while the language picked on the first page stays pending
 * there. Both closing paths call Event_Lang before Event_Exit, so the choice is read from the page
 * before the screen is closed.
 */
#include "ui/OptionMain2.h"

#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Text.h"
#include "services/SoundManager.h"
#include "ui/OptionMain2_View0.h"

using _GolfLib::GolfDocment;

namespace {

constexpr UiPopup::LangTable kTitle{"OPTION", "옵션", "オプション", "选项", "選項"};
constexpr std::array<UiPopup::LangTable, OptionMain2::kTabCount> kTabs{{
    {"INFORMATION", "정보", "情報", "信息", "信息"},
    {"SOUND", "사운드", "サウンド", "声音", "聲音"},
    {"SENSOR", "센서", "センサー", "传感器", "傳感器"},
    {"VIDEO", "동영상", "ビデオ", "视频", "視頻"},
}};

}  // namespace

OptionMain2::OptionMain2() : UiPopup(kSceneName, &_GolfLib::GolfViewDlg::m_PopOpiton_Main2) {}

void OptionMain2::Start() {
    Title_Init();
    Tab_Init();
    RaiseFlag();
    Tab_Select(0);
}

void OptionMain2::Title_Init() {
    Text::SetText(m_Title_Cap, LangText(GolfDocment::gPlay.GetLangMode(), kTitle));
}

void OptionMain2::Tab_Init() {
    const int lang = GolfDocment::gPlay.GetLangMode();
    for (int i = 0; i < kTabCount; ++i) {
        Text::SetText(m_Tab_Cap[i], LangText(lang, kTabs[i]));
    }
}

// The page loop runs before the range check, so a bad index such as 4 hides all pages and leaves
// the highlight where it was.
void OptionMain2::Tab_Select(int n) {
    for (int i = 0; i < kTabCount; ++i) {
        if (GameObject* view = m_View_Mesh[i].get()) {
            view->SetActive(i == n);
        }
    }
    if (n < 0 || n >= kTabCount) {
        return;
    }
    GameObject* tab = m_Tab_Mesh[n].get();
    GameObject* mark = m_Tab_Select.get();
    if (tab != nullptr && mark != nullptr) {
        mark->transform()->setPosition(tab->transform()->position());
    }
}

void OptionMain2::ButClick_TabSelect(int n) {
    SoundManager::PlayButton(0);
    Tab_Select(n);
}

void OptionMain2::Event_Lang() {
    GameObject* view = m_View_Mesh[0].get();
    const OptionMain2_View0* info =
        view != nullptr ? view->GetComponent<OptionMain2_View0>() : nullptr;
    // Until the page has started, its selection has not been loaded from the current language, and
    // committing it could replace the user's language with an unset value.
    if (info == nullptr || !info->Started()) {
        return;
    }
    auto& play = GolfDocment::gPlay;
    // An unchanged language skips the save and leaves the change flag untouched. Otherwise the
    // flag is raised last, when the new mode is already in place.
    if (info->m_LanguageSel != play.m_LangMode) {
        play.m_LangMode = info->m_LanguageSel;
        play.LangMode_FileSave();
        play.m_LangChange = true;
    }
}

void OptionMain2::Event_Exit() {
    ClosePopup(false);
}

void OptionMain2::ButClick_Exit() {
    SoundManager::PlayButton(0);
    Event_Lang();
    Event_Exit();
}

void OptionMain2::ButClick_SenPlay() {
    SoundManager::PlayButton(0);
    Event_Lang();
    Event_Exit();
    // Opened after the language is committed, so the next screen can already read the new mode.
    SceneManager::LoadScene(kSenPlayScene, LoadSceneMode::Additive);
}
