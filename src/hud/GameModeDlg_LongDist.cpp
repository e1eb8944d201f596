/*
 * Rewrites the long-drive distance text on each frame that has a play user. A READY ball takes its
 * number from the newest result record, any other state from the ball's own positions. Both paths
 * then share the unit conversion and the text output.
 */
#include "hud/GameModeDlg_LongDist.h"

#include "hud/HudReadout.h"
#include "model/GolfDocment.h"
#include "model/GolfTempData01.h"
#include "model/GolfUser.h"
#include "platform/core/NumberFormat.h"
#include "platform/widgets/Text.h"
#include "services/GolfUtil.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfUtil;

void GameModeDlg_LongDist::Start() {
    m_DistUnit = HudReadout::UnitMin(GolfDocment::gOption.m_DistUnit);
}

void GameModeDlg_LongDist::Update() {
    const _GolfLib::GolfUser* user = HudReadout::PlayUser();
    if (user == nullptr) {
        // Without a play user the text keeps what it last showed.
        return;
    }
    const _GolfLib::GolfBall& ball = user->m_BallData;
    float d = 0.0f;
    if (HudReadout::IsReady(ball)) {
        const _GolfLib::GolfTempData01* record = HudReadout::Newest();
        if (record == nullptr) {
            // The dashes carry no unit, so this path leaves before the conversion and the common
            // output.
            Text::SetText(m_Dist, "----");
            return;
        }
        d = record->m_Stop_DistMove;
    } else {
        d = GolfUtil::Distance3D_XZ(ball.m_Shot_Pos, ball.m_Move_Pos);
    }
    d = HudReadout::MetresOrYards(d, GolfDocment::gOption.m_DistUnit);
    Text::SetText(m_Dist, FormatNumber(d, "0.00") + " " + m_DistUnit);
}
