/*
 * Writes the button captions once in Panel_Init and rebuilds the values from the shared option,
 * play, user and course data on each Panel_Refresh. The tap handlers do not touch the texts or
 * pictures: they change and save an option or open a scene, and the next refresh shows the result.
 * Each handler first asks TapBegin and does nothing more if it refuses. BallHit_Update also writes
 * shared state, so the refresh is more than drawing.
 */
#include "hud/GameModeDlg_StatusBar01.h"

#include <span>
#include <string_view>

#include "hud/ButtonEffect.h"
#include "model/GolfDocment.h"
#include "model/GolfHole.h"
#include "model/GolfUser.h"
#include "platform/core/NumberFormat.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"
#include "services/GolfUtil.h"

using _GolfLib::GolfDocment;

namespace {

// The display and the tap must use this same table and slot, or a tap would change a mode that the
// bar does not show.
constexpr int kHitTable = 0;
constexpr int kPutterSlot = 4;

// English, then Korean, Japanese, Chinese simplified and traditional.
std::string Caption(std::string_view english, const _GolfLib::GolfLangString::Own<>& own) {
    return _GolfLib::GolfLangString::Select(GolfDocment::gPlay.GetLangMode(), english, own);
}

// Skips an empty handle, which lets Mulligan_Update run on a layout without that button.
void SetActive(const Handle<GameObject>& object, bool on) {
    if (GameObject* o = object.get()) {
        o->SetActive(on);
    }
}

}  // namespace

void GameModeDlg_StatusBar01::Panel_Init() {
    MiniMap_Init();
    Mulligan_Init();
    Result_Init();
}

void GameModeDlg_StatusBar01::Panel_Refresh() {
    BallHit_Update();
    Distance_Update();
    GreenSpeed_Update();
    Mulligan_Update();
    Result_Update();
}

void GameModeDlg_StatusBar01::MiniMap_Init() {
    // The caption is written only if both the button and its text exist.
    if (m_MiniMapBut.get() != nullptr && m_MiniMapStr.get() != nullptr) {
        Text::SetText(m_MiniMapStr,
                      Caption("Minimap", {"미니맵", "ミニマップ", "小地图", "小地圖"}));
    }
}

void GameModeDlg_StatusBar01::Mulligan_Init() {
    if (m_MulliganBut.get() != nullptr && m_MulliganStr.get() != nullptr) {
        Text::SetText(m_MulliganStr, Caption("Mulligan", {"멀리건", "打ち直し", "加击", "加擊"}));
    }
}

void GameModeDlg_StatusBar01::Result_Init() {
    if (m_ResultBut.get() != nullptr && m_ResultStr.get() != nullptr) {
        Text::SetText(m_ResultStr,
                      Caption("Result", {"이전 결과", "前回の結果", "上次结果", "上次結果"}));
    }
}

void GameModeDlg_StatusBar01::BallHit_Update() {
    // Any value other than 0 counts as on.
    const bool on = GolfDocment::gOption.HitMode_GetPlayHit(kHitTable, kPutterSlot) != 0;
    // Passes the option on to m_SenData at each refresh; the tap handler changes only the option
    // and relies on this line for the rest.
    GolfDocment::m_SenData.m_BallHit_Mode = on;
    // Exactly one of the two pictures is switched on.
    SetActive(m_BallHit_Img[0], !on);
    SetActive(m_BallHit_Img[1], on);
}

void GameModeDlg_StatusBar01::Distance_Update() {
    const _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    const _GolfLib::GolfHole* hole = GolfDocment::gCourse.CourseData_GetSelectHole();
    // With no play user or no selected hole there is nothing to measure, and the last distance
    // stays in the text.
    if (user == nullptr || hole == nullptr) {
        return;
    }
    const float metres =
        _GolfLib::GolfUtil::Distance3D_XZ(user->m_BallData.m_Move_Pos, hole->m_HoleCup_Average);
    float shown = 0.0f;
    // Unlike the result panels, this tells yards and feet apart: 10 m shows as "10.0", "10.9" or
    // "32.8" for units 0, 1 and 2. Any other unit shows "0.0".
    switch (GolfDocment::gOption.m_DistUnit) {
        case 0:
            shown = metres;
            break;
        case 1:
            shown = _GolfLib::GolfUtil::MeterToYard(metres);
            break;
        case 2:
            shown = _GolfLib::GolfUtil::MeterToFeet(metres);
            break;
        default:
            break;
    }
    Text::SetText(m_Distance_Info, FormatNumber(shown, "0.0"));
}

void GameModeDlg_StatusBar01::GreenSpeed_Update() {
    Text::SetText(m_GreenSpeed_Num, std::to_string(GolfDocment::gOption.m_GreenSpeed.load()));
}

void GameModeDlg_StatusBar01::Mulligan_Update() {
    // The button follows the flag, so it appears and disappears without a tap handler having to
    // act.
    SetActive(m_MulliganBut, GolfDocment::gPlay.m_MulliganData2.m_FileSave);
}

void GameModeDlg_StatusBar01::Result_Update() {
    if (m_ResultBut.get() != nullptr && m_ResultStr.get() != nullptr) {
        // Offered only once the result list holds an entry.
        SetActive(m_ResultBut, !GolfDocment::gPlay.m_GateBall_Result.m_List.empty());
    }
}

void GameModeDlg_StatusBar01::ButClick_BallHit() {
    if (!TapBegin()) {
        return;
    }
    auto& option = GolfDocment::gOption;
    // Writes back only 0 or 1, so a stored value above 1 also turns to 0 on the first tap.
    option.HitMode_SetPlayHit(kHitTable, kPutterSlot,
                              option.HitMode_GetPlayHit(kHitTable, kPutterSlot) != 0 ? 0 : 1);
    option.FileSave();
    ButtonEffect::Show(ButtonEffect02::kName, ButtonEffect02::kTemplate);
}

void GameModeDlg_StatusBar01::ButClick_Distance() {
    if (TapBegin()) {
        OpenScene("GameOption_Type01");
    }
}

void GameModeDlg_StatusBar01::ButClick_GreenSpeed() {
    if (!TapBegin()) {
        return;
    }
    auto& option = GolfDocment::gOption;
    int speed = option.m_GreenSpeed.load() + 1;
    // Speeds run from 1 to 7: 6 goes to 7, and 7 goes back to 1. A stored value above 7 also
    // returns to 1.
    if (speed >= 8) {
        speed = 1;
    }
    option.m_GreenSpeed = speed;
    // Saved after the new speed is stored, so that the file gets the new value.
    option.FileSave();
    ButtonEffect::Show(ButtonEffect03::kName, ButtonEffect03::kTemplate);
}

void GameModeDlg_StatusBar01::ButClick_Mulligan() {
    if (TapBegin()) {
        OpenScene("PopMulligan");
    }
}

void GameModeDlg_StatusBar01::ButClick_Map() {
    if (TapBegin()) {
        OpenScene("PopGateBallBoard");
    }
}

void GameModeDlg_StatusBar01::ButClick_Result() {
    if (TapBegin()) {
        OpenScene("PopResult1");
    }
}

void GameModeDlg_StatusBar01::ButClick_Result2() {
    // Differs from ButClick_Result only in the scene it opens.
    if (TapBegin()) {
        OpenScene("PopResult2");
    }
}
