/*
 * Awake measures two rectangles once and derives the picture's centre, half sizes and scale from
 * them. OnGUI reuses these on each pass: it turns ball minus cup into an offset, drops it when it
 * falls outside the picture and draws the dot otherwise. A later move or resize of the rectangles
 * is not followed.
 */
#include "golf/GamePlay_InfoTarget01.h"

#include <array>
#include <cmath>

#include "golf/GolfPlayView.h"
#include "model/GolfHole.h"
#include "platform/core/Rect.h"
#include "platform/engine/Transform.h"
#include "platform/os/Screen.h"
#include "platform/widgets/GUI.h"
#include "platform/widgets/RectTransform.h"

namespace {

Vector3 Size(const RectTransform& rect) {
    const std::array<Vector3, 4> corners = rect.GetWorldCorners();
    return corners[2] - corners[0];
}

}  // namespace

void GamePlay_InfoTarget01::Awake() {
    const RectTransform* picture = m_RectTran1.get();
    const RectTransform* reference = m_RectTran2.get();
    if (picture == nullptr || reference == nullptr) {
        m_DrawShow = false;
        return;
    }
    // The sizes first: reading the corners lays the rectangles out, so the position read after
    // them is the laid-out one.
    m_DrawSize1 = Size(*picture);
    m_DrawSize2 = Size(*reference);
    const Vector3 centre = picture->transform()->position();
    // GUI y runs down from the top edge, hence the flip: a height of 1080 and a centre at 300 give
    // 780.
    m_DrawPos = {centre.x, static_cast<float>(Screen::Height()) - centre.y, 0.0f};
    m_DrawWidth = std::fabs(m_DrawSize1.x / 2.0f);
    m_DrawHeight = std::fabs(m_DrawSize1.y / 2.0f);
    // A reference 150 units wide gives 50 units per metre, so half a metre becomes 25 units.
    m_DrawScale = {m_DrawSize2.x / kReferenceMetres, m_DrawSize2.y / kReferenceMetres};
}

Vector2 GamePlay_InfoTarget01::Change_WorldPos(const Vector3& offset) const {
    return {offset.x * m_DrawScale.x, offset.z * m_DrawScale.y};
}

bool GamePlay_InfoTarget01::Check_DrawRect(const Vector2& units) const {
    return std::fabs(units.x) <= m_DrawWidth && std::fabs(units.y) <= m_DrawHeight;
}

void GamePlay_InfoTarget01::OnGUI() {
    if (!m_DrawShow) {
        return;
    }
    const auto now = GolfPlayView::Now();
    if (!now) {
        return;
    }
    const Vector3 ball = now->ball->Move_GetPos();
    const Vector3 cup = now->hole->m_HoleCup_Pos;
    const Vector2 units = Change_WorldPos({ball.x - cup.x, 0.0f, ball.z - cup.z});
    if (!Check_DrawRect(units)) {
        return;
    }
    const float half = kDotSize / 2.0f;
    // Half the dot is taken off to centre it on the point, and y is subtracted because the offset
    // counts upwards.
    GUI::DrawTexture(
        Rect(m_DrawPos.x + units.x - half, m_DrawPos.y - units.y - half, kDotSize, kDotSize),
        m_TetureIcon2);
}
