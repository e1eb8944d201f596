/*
 * Lets the player step the distance unit and the shot count. The buttons change the shared option
 * record, and Update writes both values from it every frame, so no button method has to refresh a
 * text. The captions are written once in Awake.
 */
#include "golf/GameSetup_MiniOption1.h"

#include <string>

#include "golf/GolfSetupRules.h"
#include "golf/GolfSetupText.h"
#include "model/GolfDocment.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"
#include "services/SoundManager.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfLangString;

void GameSetup_MiniOption1::Awake() {
    const int lang = GolfDocment::gPlay.GetLangMode();
    Text::SetText(m_DistUnit[0], GolfSetupText::DistUnit(lang));
    Text::SetText(m_ShotCount[0], GolfSetupText::ShotCount(lang));
    Text::SetText(m_Button_Prev, GolfLangString::But_Prev(lang));
    Text::SetText(m_Button_Start, GolfLangString::But_Start(lang));
}

void GameSetup_MiniOption1::Update() {
    const int lang = GolfDocment::gPlay.GetLangMode();
    const _GolfLib::GolfOption& option = GolfDocment::gOption;
    // Unit 0 is metres; any other value asks for the name of the other unit.
    Text::SetText(m_DistUnit[1], GolfLangString::Unit(lang, option.m_DistUnit == 0));
    Text::SetText(m_ShotCount[1], std::to_string(option.m_MiniGame_ShotCount));
}

void GameSetup_MiniOption1::ButClick_DistUnit(int step) {
    SoundManager::PlayButton(0);
    GolfSetupRules::DistUnit_Change(step);
}

void GameSetup_MiniOption1::ButClick_ShotCount(int step) {
    SoundManager::PlayButton(0);
    _GolfLib::GolfOption& option = GolfDocment::gOption;
    // The step rule returns the new count, which replaces the old one in the shared options.
    option.m_MiniGame_ShotCount = GolfSetupRules::ShotCountStep(option.m_MiniGame_ShotCount, step);
}
