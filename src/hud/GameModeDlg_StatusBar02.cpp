/*
 * Fills the bar through the two hooks of its panel base and handles its button taps. Panel_Init
 * records where the slots stand and picks the layout for touch or sensor play once. Panel_Refresh
 * rewrites the batting side and the speed unit from the shared user and option data. The batting
 * and speed buttons change only that shared data, so their new state reaches the screen with the
 * next Panel_Refresh.
 */
#include "hud/GameModeDlg_StatusBar02.h"

#include "hud/ButtonEffect.h"
#include "model/GolfDocment.h"
#include "model/GolfUser.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"
#include "services/SoundManager.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfLangString;

namespace {

void SetActive(const Handle<GameObject>& object, bool on) {
    if (GameObject* o = object.get()) {
        o->SetActive(on);
    }
}

}  // namespace

void GameModeDlg_StatusBar02::Panel_Init() {
    Objects_Init();
    Exit_Init();
}

void GameModeDlg_StatusBar02::Panel_Refresh() {
    Batter_Update();
    Speed_Update();
}

void GameModeDlg_StatusBar02::Objects_Init() {
    for (std::size_t i = 0; i < m_Objects.size(); ++i) {
        // Positions are recorded before a slot is moved, because the touch layout below reuses
        // slot 1's place for slot 3. A slot without an object keeps its initial entry.
        if (const GameObject* o = m_Objects[i].get()) {
            m_ObjectsPos[i] = o->transform()->localPosition();
        }
    }
    // With sensor play on, the slots stay as the scene laid them out. The option is read only
    // here, so switching it later needs another Objects_Init.
    if (GolfDocment::gOption.m_BlueTooth_LinkPlay) {
        return;
    }
    // The touch-screen swing needs neither the batting side nor the speed unit.
    SetActive(m_Objects[0], true);
    SetActive(m_Objects[1], false);
    SetActive(m_Objects[2], false);
    SetActive(m_Objects[3], true);
    if (GameObject* o = m_Objects[0].get()) {
        o->transform()->setLocalPosition(m_ObjectsPos[0]);
    }
    if (GameObject* o = m_Objects[3].get()) {
        o->transform()->setLocalPosition(m_ObjectsPos[1]);
    }
}

void GameModeDlg_StatusBar02::Exit_Init() {
    Text::SetText(m_Exit_Cap, GolfLangString::But_Exit(GolfDocment::gPlay.GetLangMode()));
}

void GameModeDlg_StatusBar02::Batter_Update() {
    const _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    if (user == nullptr) {
        return;
    }
    // Read once, so that the two images and the caption agree even if the value changes during the
    // call.
    const bool right = user->m_Batter_Right.load();
    const int lang = GolfDocment::gPlay.GetLangMode();
    SetActive(m_Batter_Img[0], right);
    SetActive(m_Batter_Img[1], !right);
    Text::SetText(m_Batter_Info, right ? GolfLangString::AngleUnit_Right(lang)
                                       : GolfLangString::AngleUnit_Left(lang));
}

void GameModeDlg_StatusBar02::Speed_Update() {
    Text::SetText(m_Speed_Info, GolfLangString::SpeedUnit(GolfDocment::gPlay.GetLangMode(),
                                                          GolfDocment::gOption.m_SpeedUnit_Ball));
}

void GameModeDlg_StatusBar02::ButClick_Info() {
    if (TapBegin()) {
        OpenScene("PopInfo01");
    }
}

void GameModeDlg_StatusBar02::ButClick_Batter() {
    _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    // Both conditions are tested before the sound, so a tap that changes nothing stays silent.
    if (m_AniUse || user == nullptr) {
        return;
    }
    SoundManager::PlayButton(0);
    user->m_Batter_Right = !user->m_Batter_Right.load();
    ButtonEffect::Show(ButtonEffect04::kName, ButtonEffect04::kTemplate);
}

void GameModeDlg_StatusBar02::ButClick_Speed() {
    if (!TapBegin()) {
        return;
    }
    auto& option = GolfDocment::gOption;
    // Steps through 0, 1, 2, 3 and back to 0: from 3 the sum is 4, which wraps. A larger stored
    // value also returns to 0.
    int unit = option.m_SpeedUnit_Ball + 1;
    if (unit >= 4) {
        unit = 0;
    }
    // Ball and club share one unit, though the caption reads only the ball's. Both are set before
    // FileSave so that the saved options hold the same pair.
    option.m_SpeedUnit_Ball = unit;
    option.m_SpeedUnit_Club = unit;
    option.FileSave();
    ButtonEffect::Show(ButtonEffect01::kName, ButtonEffect01::kTemplate);
}

void GameModeDlg_StatusBar02::ButClick_Plate() {
    if (TapBegin()) {
        OpenScene("GameOption_PuttingPractice");
    }
}

void GameModeDlg_StatusBar02::ButClick_Exit() {
    if (TapBegin()) {
        OpenScene("PopExitGame");
    }
}
