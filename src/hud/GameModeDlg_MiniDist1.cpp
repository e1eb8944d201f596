/*
 * Writes the distance to the cup on each frame that has both a hole and a play user; otherwise the
 * text stays as it was. At a READY ball the two string helpers supply distance and height,
 * measured for the resting ball. In other states the distance is taken from the ball's current
 * position. Lengths are converted to the option's unit before they are formatted.
 */
#include "hud/GameModeDlg_MiniDist1.h"

#include <cmath>

#include "hud/HudReadout.h"
#include "model/GolfDocment.h"
#include "model/GolfHole.h"
#include "model/GolfUser.h"
#include "platform/core/NumberFormat.h"
#include "platform/widgets/Text.h"
#include "services/GolfUtil.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfUtil;

void GameModeDlg_MiniDist1::Start() {
    // Serves the moving-ball text only; the two string helpers look the unit word up themselves,
    // which lets them work as static functions.
    m_DistUnit = HudReadout::UnitMin(GolfDocment::gOption.m_DistUnit);
}

void GameModeDlg_MiniDist1::Update() {
    const _GolfLib::GolfHole* hole = HudReadout::Hole();
    const _GolfLib::GolfUser* user = HudReadout::PlayUser();
    if (hole == nullptr || user == nullptr) {
        return;
    }
    const _GolfLib::GolfBall& ball = user->m_BallData;
    if (HudReadout::IsReady(ball)) {
        Text::SetText(m_DistNum,
                      GetDistString(*hole, *user) + " [ " + GetHighString(*hole, *user) + " ]");
        return;
    }
    const float d =
        HudReadout::MetresOrYards(GolfUtil::Distance3D_XZ(hole->m_HoleCup_Average, ball.m_Move_Pos),
                                  GolfDocment::gOption.m_DistUnit);
    Text::SetText(m_DistNum, FormatNumber(d, "0.00") + " " + m_DistUnit);
}

std::string GameModeDlg_MiniDist1::GetDistString(const _GolfLib::GolfHole& hole,
                                                 const _GolfLib::GolfUser& user) {
    const int unit = GolfDocment::gOption.m_DistUnit;
    // Measured from the shot position, whereas Update uses the current position once the ball is
    // no longer READY.
    const float d = HudReadout::MetresOrYards(
        GolfUtil::Distance3D_XZ(hole.m_HoleCup_Average, user.m_BallData.m_Shot_Pos), unit);
    return FormatNumber(d, "0.0") + " " + HudReadout::UnitMin(unit);
}

std::string GameModeDlg_MiniDist1::GetHighString(const _GolfLib::GolfHole& hole,
                                                 const _GolfLib::GolfUser& user) {
    const int unit = GolfDocment::gOption.m_DistUnit;
    const float h = HudReadout::MetresOrYards(HudReadout::CupHeight(hole, user.m_BallData), unit);
    // The mark is chosen from the signed height, so the number is printed without its sign: -0.25
    // gives its mark followed by "0.25".
    return HudReadout::HeightMark(h, 40) + FormatNumber(std::fabs(h), "0.00") + " " +
           HudReadout::UnitMin(unit);
}
