/*
 * Writes the putting distances while the ball is under way. Mesh_CheckShow and Panel_Refresh both
 * require a play user whose ball is not READY, so the last text stays once the ball waits again.
 * Panel_Refresh reads the unit option anew each time, whereas m_DistUnit is fixed in Panel_Init
 * and serves only BallState_ReadyUpdate.
 */
#include "hud/GameModeDlg_Dist00.h"

#include "hud/HudReadout.h"
#include "model/GolfDocment.h"
#include "model/GolfHole.h"
#include "model/GolfTempData01.h"
#include "model/GolfUser.h"
#include "model/GolfUserState.h"
#include "platform/core/NumberFormat.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Text.h"
#include "services/GolfUtil.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfUtil;

bool GameModeDlg_Dist00::Mesh_CheckShow() {
    const _GolfLib::GolfUser* user = HudReadout::PlayUser();
    return user != nullptr && !HudReadout::IsReady(user->m_BallData);
}

void GameModeDlg_Dist00::Panel_Init() {
    m_DistUnit = HudReadout::UnitMin(GolfDocment::gOption.m_DistUnit);
}

void GameModeDlg_Dist00::Panel_Refresh() {
    const _GolfLib::GolfHole* hole = HudReadout::Hole();
    const _GolfLib::GolfUser* user = HudReadout::PlayUser();
    // Tests the state again, as the refresh does not rely on the panel being shown, and it also
    // needs a hole for the cup position.
    if (hole == nullptr || user == nullptr || HudReadout::IsReady(user->m_BallData)) {
        return;
    }
    const _GolfLib::GolfBall& ball = user->m_BallData;
    // A holed ball is measured as if it lay exactly at the cup: moved becomes the distance from
    // the shot position to the cup, and left becomes 0. A putt holed from 8 m thus reads "8.00 /
    // 0.00 m", wherever the ball itself came to rest.
    const bool holed = user->m_State == static_cast<int>(_GolfLib::_USER_STATE::HOLEIN);
    const Vector3& cup = hole->m_HoleCup_Average;
    float moved = GolfUtil::Distance3D_XZ(ball.m_Shot_Pos, holed ? cup : ball.m_Move_Pos);
    float left = holed ? 0.0f : GolfUtil::Distance3D_XZ(cup, ball.m_Move_Pos);
    const char* suffix = " m";
    // Both distances start in metres and are converted together, so that they always share the one
    // suffix.
    switch (GolfDocment::gOption.m_DistUnit) {
        case 0:
            break;
        case 1:
            moved = GolfUtil::MeterToYard(moved);
            left = GolfUtil::MeterToYard(left);
            suffix = " yd";
            break;
        default:
            moved = GolfUtil::MeterToFeet(moved);
            left = GolfUtil::MeterToFeet(left);
            suffix = " ft";
            break;
    }
    Text::SetText(m_DistMove,
                  FormatNumber(moved, "0.00") + " / " + FormatNumber(left, "0.00") + suffix);
}

void GameModeDlg_Dist00::BallState_ReadyUpdate(const _GolfLib::GolfHole* hole,
                                               const _GolfLib::GolfUser* user) {
    if (hole == nullptr || user == nullptr) {
        return;
    }
    const _GolfLib::GolfTempData01* record = HudReadout::Newest();
    if (record == nullptr) {
        Text::SetText(m_DistMove, "----");
        return;
    }
    // The number follows the current option, but the word after it is the one taken at start. If
    // the unit changes in between, Panel_Init has to run again for the two to agree.
    const float d =
        HudReadout::MetresOrYards(record->m_Stop_DistMove, GolfDocment::gOption.m_DistUnit);
    Text::SetText(m_DistMove, FormatNumber(d, "0.00") + " " + m_DistUnit);
}
