/*
 * Shows the shared `GolfDocment::gOption` values and steps them on button presses. The handlers do
 * not write the value texts themselves: `Update` reads the options again every frame, so a new
 * value appears without any notification between the two. In each text pair, `Awake` fills entry 0
 * once with the caption and `Update` keeps entry 1 current.
 */
#include "golf/GameSetup_StrokeOption.h"

#include <string>

#include "golf/GolfSetupRules.h"
#include "golf/GolfSetupText.h"
#include "model/GolfDocment.h"
#include "platform/core/NumberFormat.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"
#include "services/SoundManager.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfLangString;

void GameSetup_StrokeOption::Awake() {
    const int lang = GolfDocment::gPlay.GetLangMode();
    Text::SetText(m_DistUnit[0], GolfSetupText::DistUnit(lang));
    Text::SetText(m_Concede[0], GolfSetupText::Concede(lang));
    Text::SetText(m_GreenSpeed[0], GolfSetupText::GreenSpeed(lang));
    Text::SetText(m_DoubleParCap[0], GolfSetupText::DoublePar(lang));
    if (GameObject* row = m_DoubleParMesh.get()) {
        row->SetActive(GolfSetupRules::CompanyTavik());
    }
    Text::SetText(m_Button_Prev, GolfLangString::But_Prev(lang));
    Text::SetText(m_Button_Start, GolfLangString::But_Start(lang));
}

void GameSetup_StrokeOption::Update() {
    const int lang = GolfDocment::gPlay.GetLangMode();
    const _GolfLib::GolfOption& option = GolfDocment::gOption;
    Text::SetText(m_DistUnit[1], GolfLangString::Unit(lang, option.m_DistUnit == 0));
    // The concede distance is stored in hundredths and shown with one decimal: 150 becomes 1.5.
    Text::SetText(m_Concede[1],
                  FormatNumber(static_cast<float>(option.m_ConcedeDist) * 0.01f, "0.0"));
    Text::SetText(m_GreenSpeed[1], std::to_string(option.m_GreenSpeed.load()));
    Text::SetText(m_DoubleParCap[1],
                  GolfSetupText::DoubleParValue(lang, option.m_DoubleParType != 0));
}

void GameSetup_StrokeOption::ButClick_DistUnit(int step) {
    SoundManager::PlayButton(0);
    // The shared rule receives only the step, so unlike the other handlers this one neither
    // computes nor saves a value itself.
    GolfSetupRules::DistUnit_Change(step);
}

void GameSetup_StrokeOption::ButClick_Concede(int step) {
    SoundManager::PlayButton(0);
    _GolfLib::GolfOption& option = GolfDocment::gOption;
    // The next value is worked out from the stored one and not from the text shown, so rounding in
    // the display cannot creep into it. Saving comes after the assignment so that the file gets
    // the new value.
    option.m_ConcedeDist = GolfSetupRules::ConcedeStep(option.m_ConcedeDist, step);
    option.FileSave();
}

void GameSetup_StrokeOption::ButClick_Green(int step) {
    SoundManager::PlayButton(0);
    _GolfLib::GolfOption& option = GolfDocment::gOption;
    // The edition flag goes into the step rule as well, so how the speed advances can depend on
    // the edition.
    option.m_GreenSpeed = GolfSetupRules::GreenSpeedStep(option.m_GreenSpeed.load(), step,
                                                         GolfSetupRules::CompanyTavik());
    option.FileSave();
}

void GameSetup_StrokeOption::ButClick_DoublePar(int step) {
    SoundManager::PlayButton(0);
    _GolfLib::GolfOption& option = GolfDocment::gOption;
    option.m_DoubleParType = GolfSetupRules::DoubleParStep(option.m_DoubleParType, step);
    option.FileSave();
}
