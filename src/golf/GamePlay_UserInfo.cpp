/*
 * Fills the current player's line in one of two forms, chosen each frame by whether the ball is
 * ready. While it is ready, the name text holds the nickname, and the carry and lie are hidden.
 * Otherwise the same text holds two distances, and the other two objects appear. Without a current
 * view, the widgets keep what they last showed.
 */
#include "golf/GamePlay_UserInfo.h"

#include "golf/GolfPlayView.h"
#include "model/GolfBall.h"
#include "model/GolfDocment.h"
#include "model/GolfHole.h"
#include "platform/core/NumberFormat.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Text.h"
#include "services/GolfUtil.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfUtil;

namespace {

void SetShown(const Handle<GameObject>& object, bool shown) {
    if (GameObject* go = object.get()) {
        go->SetActive(shown);
    }
}

}  // namespace

std::string GamePlay_UserInfo::AreaName(int area) {
    switch (area) {
        case 1:
            return "GREEN";
        case 2:
            return "FAIR";
        case 3:
            return "ROUGH";
        case 4:
        case 5:
            return "BUNKER";
        case 6:
            return "ROAD";
        case 7:
            return "WATER";
        case 9:
            return "HAZARD";
        case 10:
            return "APRON";
        default:
            // Codes 20 to 26 share one name; codes such as 0 and 8 give the two spaces.
            return area >= 20 && area <= 26 ? "OB" : "  ";
    }
}

void GamePlay_UserInfo::Update() {
    const auto now = GolfPlayView::Now();
    if (!now) {
        return;
    }
    const _GolfLib::GolfBall& ball = *now->ball;
    const bool ready = GolfPlayView::BallReady(ball);
    const int unit = GolfDocment::gOption.m_DistUnit;
    if (ready) {
        Text::SetText(m_NameText, now->user->LogIn_NickName);
        // The name shows only while the ready state is 0; any other value hides it.
        SetShown(m_NameObject, GolfDocment::m_SenData.m_Ready_State.load() == 0);
    } else {
        // Only the yard unit turns these two into yards; feet show metres.
        const bool yards = unit == 1;
        const float moved = GolfUtil::Distance3D_XZ(ball.Shot_GetPos(), ball.Move_GetPos());
        const float left =
            GolfUtil::Distance3D_XZ(now->hole->m_HoleCup_Average, ball.Move_GetPos());
        // The moved distance comes first and the remaining one in brackets, as in 12.50[87.25].
        Text::SetText(m_NameText, FormatNumber(GolfPlayView::Shown(moved, yards), "0.00") + "[" +
                                      FormatNumber(GolfPlayView::Shown(left, yards), "0.00") + "]");
        SetShown(m_NameObject, true);
    }
    SetShown(m_CarryObject, !ready);
    // The carry and lie texts are written even while their objects are hidden, so they are already
    // current when the objects appear.
    Text::SetText(m_CarryText,
                  FormatNumber(GolfPlayView::Shown(ball.m_Carry_Dist, unit != 0), "0.0"));
    SetShown(m_AreaObject, !ready);
    Text::SetText(m_AreaText, AreaName(ball.Move_GetArea()));
}
