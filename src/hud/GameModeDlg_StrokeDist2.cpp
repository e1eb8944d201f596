/*
 * Shows or hides the panel body on each update and, while it is shown, rebuilds both captions from
 * the play ball and the hole. Start loads the caption words and the positions once, while the unit
 * is read afresh for every caption. A separate animation step keeps its own timer and works on the
 * same body.
 */
#include "hud/GameModeDlg_StrokeDist2.h"

#include <algorithm>
#include <cmath>

#include "hud/HudReadout.h"
#include "model/GolfDocment.h"
#include "model/GolfHole.h"
#include "model/GolfUser.h"
#include "platform/core/NumberFormat.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "services/GolfLangString.h"
#include "services/GolfUtil.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfLangString;
using _GolfLib::GolfUtil;

void GameModeDlg_StrokeDist2::Start() {
    Mesh_Init();
    High_Init();
}

void GameModeDlg_StrokeDist2::Mesh_Init() {
    m_DistStr = GolfLangString::Distance(HudReadout::Lang());
    if (GameObject* mesh = m_Mesh.get()) {
        if (auto* rect = mesh->GetComponent<RectTransform>()) {
            // The corners themselves are not used. The call is there to have the panel laid out
            // before its position is read.
            rect->GetWorldCorners();
        }
        m_MeshPos1 = mesh->transform()->position();
    }
    // GameModeDlg_StrokeInfo1::Start writes this shared position, so a copy taken before that
    // holds the earlier value.
    m_MeshPos2 = GolfDocment::gObjectMgr.m_MovePos1;
}

void GameModeDlg_StrokeDist2::High_Init() {
    m_HighStr = GolfLangString::Height(HudReadout::Lang());
}

void GameModeDlg_StrokeDist2::Update() {
    const _GolfLib::GolfUser* user = HudReadout::PlayUser();
    const bool show = HudReadout::Hole() != nullptr && user != nullptr &&
                      HudReadout::IsReady(user->m_BallData) &&
                      !GolfDocment::gViewDlg.m_Pop_ScoreCard;
    if (GameObject* mesh = m_Mesh.get()) {
        mesh->SetActive(show);
    }
    if (show) {
        Dist_Update();
        High_Update();
    }
}

void GameModeDlg_StrokeDist2::Dist_Update() {
    const _GolfLib::GolfHole* hole = HudReadout::Hole();
    const _GolfLib::GolfUser* user = HudReadout::PlayUser();
    // Checked again although Update has already done so, because this method is public and can be
    // called on its own.
    if (hole == nullptr || user == nullptr) {
        return;
    }
    // Read on each call, so a changed unit appears at the next update, number and symbol together.
    const int unit = GolfDocment::gOption.m_DistUnit;
    const float d = HudReadout::MetresOrYards(
        GolfUtil::Distance3D_XZ(hole->m_HoleCup_Average, user->m_BallData.m_Shot_Pos), unit);
    Text::SetText(m_DistNum,
                  m_DistStr + "  " + FormatNumber(d, "0.0") + " " + HudReadout::UnitMin(unit));
}

void GameModeDlg_StrokeDist2::High_Update() {
    const _GolfLib::GolfHole* hole = HudReadout::Hole();
    const _GolfLib::GolfUser* user = HudReadout::PlayUser();
    if (hole == nullptr || user == nullptr) {
        return;
    }
    const _GolfLib::GolfBall& ball = user->m_BallData;
    const int unit = GolfDocment::gOption.m_DistUnit;
    const float h = HudReadout::MetresOrYards(HudReadout::CupHeight(*hole, ball), unit);
    // The mark carries the direction and the number is absolute: with a putter, -1.25 gives the
    // down mark and 1.25.
    Text::SetText(m_HighNum, m_HighStr + "  " + HudReadout::HeightMark(h, 26) +
                                 FormatNumber(std::fabs(h),
                                              HudReadout::IsPutter(ball.m_Club) ? "0.00" : "0.0") +
                                 " " + HudReadout::UnitMin(unit));
}

void GameModeDlg_StrokeDist2::Ani_Update() {
    const bool ready = GolfDocment::m_SenData.m_Ready_State.load() != 0;
    // A change of state restarts the timer, so the flight and the blink each begin at their first
    // moment.
    if (ready != m_Ani_Ready) {
        m_Ani_TimeCount = 0.0f;
        m_Ani_Ready = ready;
    }
    m_Ani_TimeCount += Time::unscaledDeltaTime();
    GameObject* mesh = m_Mesh.get();
    if (mesh == nullptr) {
        return;
    }
    Transform* t = mesh->transform();
    if (ready) {
        // The factor grows by 5 per second: after 0.1 s the body is halfway and at half size,
        // after 0.2 s it has arrived at scale 0. The factor then runs on past 1, and the lower
        // limit keeps the scale from turning negative.
        const float f = 5.0f * m_Ani_TimeCount;
        const float s = std::max(1.0f - f, 0.0f);
        t->setPosition(m_MeshPos1 + (GolfDocment::gObjectMgr.m_MovePos1 - m_MeshPos1) * f);
        t->setLocalScale({s, s, 1.0f});
        return;
    }
    // Position and scale are restored before the blink, since the flight may have left the body
    // moved and shrunk.
    t->setPosition(m_MeshPos1);
    t->setLocalScale({1.0f, 1.0f, 1.0f});
    // Visible for the first half of each second and hidden for the rest. Subtracting 1 instead of
    // zeroing keeps the remainder, so 1.02 s continues at 0.02 s and the rhythm does not drift.
    mesh->SetActive(m_Ani_TimeCount < 0.5f);
    if (m_Ani_TimeCount > 1.0f) {
        m_Ani_TimeCount -= 1.0f;
    }
}
