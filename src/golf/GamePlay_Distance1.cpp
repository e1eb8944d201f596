/*
 * Writes the flat distance to the cup and the height difference into text fields on each update,
 * leaving them unchanged while there is no current play.
 */
#include "golf/GamePlay_Distance1.h"

#include <cmath>

#include "golf/GolfPlayView.h"
#include "model/GolfDef.h"
#include "model/GolfHole.h"
#include "platform/core/NumberFormat.h"
#include "platform/widgets/Text.h"
#include "services/GolfUtil.h"

std::string GamePlay_Distance1::HeightText(float h) {
    // Strict, so exactly 0.02 m already reads as a slope.
    if (std::fabs(h) < kLevel) {
        return "평지";
    }
    return (h > 0.0f ? "오르막" : "내리막") + FormatNumber(h, "0.00");
}

void GamePlay_Distance1::Update() {
    const auto now = GolfPlayView::Now();
    if (!now) {
        return;
    }
    const Vector3 cup = now->hole->m_HoleCup_Average;
    const Vector3 ball = now->ball->Move_GetPos();
    Text::SetText(m_Text1,
                  "Dist : " + FormatNumber(_GolfLib::GolfUtil::Distance3D_XZ(cup, ball), "0.00"));
    // Adding the radius measures from the ball's underside instead of its centre.
    Text::SetText(m_Text2, HeightText(cup.y - ball.y + _GolfLib::GolfDef::BALL_RADIUS));
    Text::SetText(m_Text3, "가감거리2");
}
