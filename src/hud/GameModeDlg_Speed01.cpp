/*
 * Keeps the button text in step with the ball's speed unit, and on a tap advances that unit,
 * copies it to the club and saves.
 */
#include "hud/GameModeDlg_Speed01.h"

#include "model/GolfDocment.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"
#include "services/SoundManager.h"

using _GolfLib::GolfDocment;

void GameModeDlg_Speed01::Start() {
    Mesh_Init();
    Text_Init();
}

void GameModeDlg_Speed01::Mesh_Init() {
    SetActive(m_Mesh, false);
}

void GameModeDlg_Speed01::Text_Init() {
    Text::SetText(m_Text, "");
}

void GameModeDlg_Speed01::Button_Update() {
    Text::SetText(m_Text,
                  _GolfLib::GolfLangString::SpeedUnit(GolfDocment::gPlay.GetLangMode(),
                                                      GolfDocment::gOption.m_SpeedUnit_Ball));
}

void GameModeDlg_Speed01::ButCllick() {
    SoundManager::PlayButton(0);
    auto& option = GolfDocment::gOption;
    int unit = option.m_SpeedUnit_Ball + 1;
    // Wraps after the last unit: 3 + 1 reaches 4 and becomes 0.
    if (unit >= kUnitCount) {
        unit = 0;
    }
    option.m_SpeedUnit_Ball = unit;
    // The club takes the ball's new unit, so units that differed before the tap are equal after
    // it.
    option.m_SpeedUnit_Club = unit;
    option.FileSave();
}
