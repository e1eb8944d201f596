/*
 * Rewrites two distance captions on every update from the play ball's current position, its shot
 * position and the cup average. Start must run first, since it supplies the unit and symbol that
 * Update uses.
 */
#include "hud/GameModeDlg_StrokeDist.h"

#include "hud/HudReadout.h"
#include "model/GolfDocment.h"
#include "model/GolfHole.h"
#include "model/GolfUser.h"
#include "platform/core/NumberFormat.h"
#include "platform/widgets/Text.h"
#include "services/GolfUtil.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfUtil;

void GameModeDlg_StrokeDist::Start() {
    m_UnitType = GolfDocment::gOption.m_DistUnit;
    m_UnitText = HudReadout::UnitMin(m_UnitType);
}

void GameModeDlg_StrokeDist::Update() {
    const _GolfLib::GolfHole* hole = HudReadout::Hole();
    const _GolfLib::GolfUser* user = HudReadout::PlayUser();
    // Without a hole or player the last captions stay on the screen.
    if (hole == nullptr || user == nullptr) {
        return;
    }
    const _GolfLib::GolfBall& ball = user->m_BallData;
    // Number and symbol both follow the unit taken at start.
    const float moved = HudReadout::MetresOrYards(
        GolfUtil::Distance3D_XZ(ball.m_Move_Pos, ball.m_Shot_Pos), m_UnitType);
    const float left = HudReadout::MetresOrYards(
        GolfUtil::Distance3D_XZ(ball.m_Move_Pos, hole->m_HoleCup_Average), m_UnitType);
    // A putter gets a second decimal for its short distances: 1.23 is shown in full, while another
    // club shows 1.2.
    const char* pattern = HudReadout::IsPutter(ball.m_Club) ? "0.00" : "0.0";
    Text::SetText(m_Dist1, FormatNumber(moved, pattern) + " " + m_UnitText);
    Text::SetText(m_Dist2, FormatNumber(left, pattern) + " " + m_UnitText);
}
