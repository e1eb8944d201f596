/*
 * Draws a height profile from the ball to the cup into a texture when the shared event flag is
 * raised. Redraw clears the picture, takes the current ball and hole, then probes land and water
 * once for each pixel column between the margins. Heights are taken relative to the ball and
 * turned into rows by a scale that shrinks with distance. SetPixel and Fill are followed by Apply,
 * which makes the changes take effect.
 */
#include "golf/GamePlay_TerrainSide.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "golf/GolfPlayView.h"
#include "model/GolfDocment.h"
#include "model/GolfHole.h"
#include "platform/core/NumberFormat.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Texture2D.h"
#include "platform/widgets/RawImage.h"
#include "platform/widgets/Text.h"
#include "services/GolfUtil.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfUtil;

namespace {

// Row of a height above the ball.
int RowOf(float height, float scale) {
    // Truncation is toward zero: 2.5 m at 5 pixels per metre gives 12 + 17 = row 29, and -0.1 m
    // stays on row 17.
    return static_cast<int>(std::trunc(height * scale)) + GamePlay_TerrainSide::kBallRow;
}

}  // namespace

void GamePlay_TerrainSide::Awake() {
    GolfDocment::gObjectMgr.m_TerrainSide_Object = Handle<GameObject>(gameObject());
    if (const std::shared_ptr<Texture2D> texture = Texture()) {
        Textuer_Clear(*texture);
        texture->Apply();
    }
}

void GamePlay_TerrainSide::Update() {
    bool& event = GolfDocment::gObjectMgr.m_TerrainSide_Event;
    if (!event) {
        return;
    }
    // Lowered before drawing, so one request gives one attempt even when Redraw returns early.
    event = false;
    Redraw();
}

std::shared_ptr<Texture2D> GamePlay_TerrainSide::Texture() const {
    const RawImage* image = m_Image.get();
    return image != nullptr ? image->texture() : nullptr;
}

float GamePlay_TerrainSide::HeightScale(float distance) {
    // A 100 m shot gets 10 - 5 = 5 pixels per metre; from 180 m on, the lower limit of 1 holds.
    return std::clamp(10.0f - 0.05f * distance, 1.0f, 10.0f);
}

void GamePlay_TerrainSide::Textuer_Clear(Texture2D& texture) {
    texture.Fill(kClear);
}

void GamePlay_TerrainSide::Textuer_DrawLine(Texture2D& texture, int x, int from, int to,
                                            const Color& c) {
    const int low = std::max(from, 0);
    const int high = std::min(to, texture.height() - 1);
    // When `from` lies above `to` nothing is drawn, as for land whose top is at or below the
    // bottom margin.
    for (int y = low; y <= high; ++y) {
        texture.SetPixel(x, y, c);
    }
}

void GamePlay_TerrainSide::Textuer_DrawPixel(Texture2D& texture, int x, int y, const Color& c) {
    texture.SetPixel(x, y, c);
}

void GamePlay_TerrainSide::Redraw() {
    const std::shared_ptr<Texture2D> texture = Texture();
    if (texture == nullptr) {
        return;
    }
    Textuer_Clear(*texture);
    // Applied before the lookup below, so that without a current player the previous profile does
    // not stay on screen.
    texture->Apply();
    const auto now = GolfPlayView::Now();
    if (!now) {
        return;
    }
    const Vector3 ball = now->ball->Shot_GetPos();
    const Vector3 cup = now->hole->m_HoleCup_Average;
    const float distance = GolfUtil::Distance3D_XZ(ball, cup);
    const Vector3 toward = GolfUtil::Direction3D_XZN(ball, cup);
    const int width = texture->width();
    const float scale = HeightScale(distance);
    for (int x = kMargin; x <= width - 1 - kMargin; ++x) {
        // With a width of 200 pixels and 100 m to the cup, column 50 samples the ground 25 m from
        // the ball.
        const float along = static_cast<float>(x) * distance / static_cast<float>(width);
        const Vector3 probe = ball + toward * along + Vector3{0.0f, kProbeHeight, 0.0f};
        const std::optional<_GolfLib::GolfArea> land = m_Terrain.RayPosDir_Land(probe);
        if (!land || !land->m_Return) {
            continue;
        }
        const int landRow = RowOf(land->GetPos().y - ball.y, scale);
        const std::optional<_GolfLib::GolfArea> water = m_Terrain.RayPosDir_Water(probe);
        const bool waterAbove = water && water->m_Return && water->GetPos().y > land->GetPos().y;
        const int waterRow = waterAbove ? RowOf(water->GetPos().y - ball.y, scale) : landRow;
        Textuer_DrawLine(*texture, x, kMargin, landRow - 1, kLand);
        // Water on rows 15 to 18 over land at row 15 fills 15 to 17 and leaves out the red top.
        // Water too shallow to reach a higher row is drawn as bare land.
        if (waterRow > landRow) {
            Textuer_DrawLine(*texture, x, landRow, waterRow - 1, kWater);
        } else {
            Textuer_DrawPixel(*texture, x, landRow, kLandTop);
        }
    }
    texture->Apply();
    const bool yards = GolfDocment::gOption.m_DistUnit != 0;
    constexpr std::array<float, 3> kShares{0.25f, 0.5f, 0.75f};
    for (std::size_t i = 0; i < kShares.size(); ++i) {
        Text::SetText(m_Dist[i],
                      " " + FormatNumber(GolfPlayView::Shown(distance * kShares[i], yards), "0"));
    }
}
