/*
 * Writes the captions once at start and the two numbers on every update, through text pairs that
 * HudReadout fills. Its Start also hands the panel's position to the shared object manager, which
 * links it to the stroke distance panel's animation.
 */
#include "hud/GameModeDlg_StrokeInfo1.h"

#include "model/GolfDocment.h"
#include "model/GolfHole.h"
#include "model/GolfUser.h"
#include "platform/core/NumberFormat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/RectTransform.h"
#include "services/GolfLangString.h"
#include "services/GolfUtil.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfLangString;
using _GolfLib::GolfUtil;

void GameModeDlg_StrokeInfo1::Start() {
    Dist_Init();
    High_Init();
    // Laid out first, so the position published is where the panel stands on the screen.
    if (auto* rect = gameObject()->GetComponent<RectTransform>()) {
        rect->GetWorldCorners();
    }
    // The stroke distance panel copies this value in its own Start and reads it again as the
    // target of its flight, so it must be set after the layout call above.
    GolfDocment::gObjectMgr.m_MovePos1 = transform()->position();
}

void GameModeDlg_StrokeInfo1::Update() {
    Dist_Update();
    High_Update();
}

void GameModeDlg_StrokeInfo1::Dist_Init() {
    HudReadout::SetPair(m_DistCap, GolfLangString::Distance(HudReadout::Lang()));
}

void GameModeDlg_StrokeInfo1::High_Init() {
    HudReadout::SetPair(m_HighCap, GolfLangString::Height(HudReadout::Lang()));
}

void GameModeDlg_StrokeInfo1::Dist_Update() {
    const _GolfLib::GolfHole* hole = HudReadout::Hole();
    const _GolfLib::GolfUser* user = HudReadout::PlayUser();
    // With no hole or player the previous numbers are left standing.
    if (hole == nullptr || user == nullptr) {
        return;
    }
    // Measured in metres and converted only for display: 10 m appears as 10.9 when the unit is
    // yards.
    const float d = GolfUtil::Distance3D_XZ(hole->m_HoleCup_Average, user->m_BallData.m_Shot_Pos);
    HudReadout::SetPair(
        m_DistNum,
        FormatNumber(HudReadout::MetresOrYards(d, GolfDocment::gOption.m_DistUnit), "0.0"));
}

void GameModeDlg_StrokeInfo1::High_Update() {
    const _GolfLib::GolfHole* hole = HudReadout::Hole();
    const _GolfLib::GolfUser* user = HudReadout::PlayUser();
    if (hole == nullptr || user == nullptr) {
        return;
    }
    // The sign replaces the up and down marks of the stroke distance panel: a cup 0.35 m below the
    // ball's ground reads -0.35 with a putter.
    const _GolfLib::GolfBall& ball = user->m_BallData;
    // Metres in every unit, with its sign.
    HudReadout::SetPair(m_HighNum,
                        FormatNumber(HudReadout::CupHeight(*hole, ball),
                                     HudReadout::IsPutter(ball.m_Club) ? "0.00" : "0.0"));
}
