/*
 * Runs the frame of the stroke game setup. Awake sets the background, the title for the game mode
 * and the captions, then opens the first tab. The previous and next buttons both go through
 * TabMode_Change, which records the open tab before the shared rules update the display.
 */
#include "golf/GameSetup_Stroke.h"

#include <string>

#include "golf/GolfSetupRules.h"
#include "golf/GolfSetupText.h"
#include "model/GolfDocment.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"
#include "services/SoundManager.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfLangString;

void GameSetup_Stroke::Awake() {
    if (Image* back = m_Company_BackImg.get()) {
        back->setSprite(kBackSprite);
    }
    const int lang = GolfDocment::gPlay.GetLangMode();
    Text::SetText(m_TitleCap, GolfSetupText::StrokeTitle(lang, GolfDocment::gPlay.GetGameMode()));
    // The order here fixes the tab numbers: 0 players, 1 course, 2 options.
    const std::array<std::string, kTabs> captions{GolfLangString::Player(lang),
                                                  GolfLangString::GolfCourse(lang),
                                                  GolfLangString::Option(lang)};
    for (int i = 0; i < kTabs; ++i) {
        Text::SetText(m_TabMode_Cap[i], captions[i]);
    }
    Text::SetText(m_Button_Exit, GolfLangString::But_Out(lang));
    TabMode_Change(0);
}

void GameSetup_Stroke::TabMode_Change(int tab) {
    // A number outside 0 to 2 leaves the open tab as it is.
    if (tab < 0 || tab >= kTabs) {
        return;
    }
    m_TabMode_Num = tab;
    GolfSetupRules::OpenTab(tab, m_TabMode_Cap, m_TabMode_Back, m_TabMode_Mesh, m_TabMode_Title);
}

void GameSetup_Stroke::ButClick_Start() {
    SoundManager::PlayButton(0);
    GolfSetupRules::StartPlay();
}

void GameSetup_Stroke::ButClick_Exit() {
    SoundManager::PlayButton(0);
    GolfSetupRules::ExitToMenu();
}

// The argument is the tab to open, not a step: going back from tab 2 to tab 1 takes 1, not -1.
void GameSetup_Stroke::ButClick_Prev(int tab) {
    SoundManager::PlayButton(0);
    TabMode_Change(tab);
}

void GameSetup_Stroke::ButClick_Next(int tab) {
    SoundManager::PlayButton(0);
    TabMode_Change(tab);
}
