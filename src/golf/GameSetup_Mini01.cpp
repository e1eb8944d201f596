/*
 * Runs the frame of the mini-game setup: Awake writes the title and captions and opens the first
 * tab, and the buttons then switch tabs, start play or leave. TabMode_Change is the one place that
 * records the open tab, and it leaves the display work to GolfSetupRules.
 */
#include "golf/GameSetup_Mini01.h"

#include <string>

#include "golf/GolfSetupRules.h"
#include "model/GolfDocment.h"
#include "model/GolfGameMode.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"
#include "services/SoundManager.h"

using _GolfLib::_GAME_MODE;
using _GolfLib::GolfDocment;
using _GolfLib::GolfLangString;

void GameSetup_Mini01::Awake() {
    const int lang = GolfDocment::gPlay.GetLangMode();
    const _GAME_MODE mode = GolfDocment::gPlay.m_GameMode.load();
    // Stays empty for any mode other than the two putting games.
    std::string title;
    if (mode == _GAME_MODE::MINI_PUTLONG) {
        title = GolfLangString::GameMode_MiniPutLong(lang);
    } else if (mode == _GAME_MODE::MINI_PUTSHORT) {
        title = GolfLangString::GameMode_MiniPutShort(lang);
    }
    Text::SetText(m_TitleCap, title);
    for (const Handle<GameObject>& tab : m_TabBut_Obj) {
        if (GameObject* go = tab.get()) {
            go->SetActive(true);
        }
    }
    Text::SetText(m_TabBut_Cap[0], GolfLangString::Player(lang));
    Text::SetText(m_TabBut_Cap[1], GolfLangString::Option(lang));
    Text::SetText(m_Button_Exit, GolfLangString::But_Out(lang));
    // Comes after the captions are written, because the tab title repeats the caption of the open
    // tab.
    TabMode_Change(0);
}

void GameSetup_Mini01::TabMode_Change(int tab) {
    // The number indexes arrays of kTabs entries, so -1 or 2 is ignored and the open tab stays.
    if (tab < 0 || tab >= kTabs) {
        return;
    }
    m_TabMode_Num = tab;
    GolfSetupRules::OpenTab(tab, m_TabBut_Cap, m_TabBut_Sel, m_TabMode_Mesh, m_TabMode_Title);
}

void GameSetup_Mini01::ButClick_Start() {
    SoundManager::PlayButton(0);
    GolfSetupRules::StartPlay();
}

void GameSetup_Mini01::ButClick_Exit() {
    SoundManager::PlayButton(0);
    GolfSetupRules::ExitToMenu();
}

void GameSetup_Mini01::ButClick_TabModeChange(int tab) {
    SoundManager::PlayButton(0);
    TabMode_Change(tab);
}
