/*
 * Refreshes the readout every frame from the current play state and the shared list of shot
 * results. The upper two fields are rewritten on each update, while the lower ones are only
 * blanked here and otherwise keep their text.
 */
#include "golf/GamePlay_InfoResult01.h"

#include "golf/GolfPlayView.h"
#include "model/GolfDocment.h"
#include "model/GolfHole.h"
#include "platform/core/NumberFormat.h"
#include "platform/widgets/Text.h"
#include "services/GolfUtil.h"

using _GolfLib::GolfDocment;

void GamePlay_InfoResult01::Update() {
    if (const auto now = GolfPlayView::Now()) {
        const _GolfLib::GolfBall& ball = *now->ball;
        Text::SetText(m_Text11, FormatNumber(_GolfLib::GolfUtil::Distance3D_XZ(
                                                 ball.Move_GetPos(), now->hole->m_HoleCup_Pos),
                                             "0.00"));
        // The angle gives way to a dash while the ball is ready for the next shot.
        Text::SetText(m_Text12, GolfPlayView::BallReady(ball)
                                    ? "-"
                                    : FormatNumber(GolfDocment::gShotData.m_Angle_Side, "0.00"));
    } else {
        Text::SetText(m_Text11, "-");
        Text::SetText(m_Text12, "-");
    }
    // With one result only the lowest line is blanked; an empty list blanks both.
    const std::size_t results = GolfDocment::gTempMgr.PutResult_List.size();
    if (results < 1) {
        Text::SetText(m_Text21, "-");
        Text::SetText(m_Text22, "-");
    }
    if (results < 2) {
        Text::SetText(m_Text31, "-");
        Text::SetText(m_Text32, "-");
    }
}
