/*
 * Runs the frame of the setup scene: it labels the tabs, shows one tab's content at a time and
 * leaves the scene by start or exit. Opening the scene and clicking a tab both end in
 * TabMode_Change, which owns the highlight, the caption colours and the heading. Both ways out
 * write the view mode in the shared play data before they load the next scene.
 */
#include "gateball/GameSetup_GateBallCourt01.h"

#include "gateball/GameSelect01.h"
#include "gateball/GateBallSetupText.h"
#include "model/GolfDocment.h"
#include "platform/core/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"
#include "services/SoundManager.h"

using _GolfLib::_VIEW_MODE;
using _GolfLib::GolfDocment;
using _GolfLib::GolfLangString;

namespace {

constexpr Color kSelectedCaption{0.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kOtherCaption{1.0f, 0.92156863f, 0.015686275f, 1.0f};

}  // namespace

void GameSetup_GateBallCourt01::Awake() {
    const int lang = GolfDocment::gPlay.GetLangMode();
    // The order is the tab numbering, because the loop below pairs captions[i] with button i.
    const std::array<std::string, kTabs> captions{GolfLangString::Player(lang),
                                                  GateBallSetupText::CourtTab(lang),
                                                  GolfLangString::Option(lang)};
    for (int i = 0; i < kTabs; ++i) {
        if (Text* caption = m_TabBut_ImgCap[i].get()) {
            caption->setText(captions[i]);
        }
    }
    if (Text* exit = m_Button_Exit.get()) {
        exit->setText(GolfLangString::But_Out(lang));
    }
    // This must follow the captions: TabMode_Change copies the selected button's text into the
    // heading, so an earlier call would copy the text from before translation.
    TabMode_Change(0);
}

// Passes over all tabs, so the old one is switched off in the same call that switches the new one
// on. A number outside 0..2 matches no tab: all contents are hidden and the heading keeps its last
// text.
void GameSetup_GateBallCourt01::TabMode_Change(int tab) {
    m_TabMode_Num = tab;
    for (int i = 0; i < kTabs; ++i) {
        const bool selected = i == tab;
        Text* caption = m_TabBut_ImgCap[i].get();
        if (caption != nullptr) {
            caption->setColor(selected ? kSelectedCaption : kOtherCaption);
        }
        if (GameObject* highlight = m_TabBut_ImgBack2[i].get()) {
            highlight->SetActive(selected);
        }
        if (GameObject* content = m_TabMode_Mesh[i].get()) {
            content->SetActive(selected);
        }
        Text* selCap = m_TabBut_SelCap.get();
        if (selected && selCap != nullptr && caption != nullptr) {
            selCap->setText(caption->text());
        }
    }
}

void GameSetup_GateBallCourt01::ButClick_TabModeChange(int tab) {
    SoundManager::PlayButton(0);
    TabMode_Change(tab);
}

void GameSetup_GateBallCourt01::ButClick_Start() {
    SoundManager::PlayButton(0);
    // Without a selected course there is nothing to play, so the click sounds but the setup stays
    // open.
    if (GolfDocment::gCourse.CourseData_GetSelect() == nullptr) {
        return;
    }
    GolfDocment::gPlay.m_ViewMode = _VIEW_MODE::PLAY;
    SceneManager::LoadScene(GameSelect01::kLoadingScene);
}

void GameSetup_GateBallCourt01::ButClick_Exit() {
    SoundManager::PlayButton(0);
    GolfDocment::gPlay.m_ViewMode = _VIEW_MODE::SELECT;
    SceneManager::LoadScene(GameSelect01::kSceneName);
}
