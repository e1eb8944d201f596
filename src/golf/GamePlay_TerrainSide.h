#pragma once

#include <array>
#include <memory>

#include "platform/core/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "play/GolfFunction_Terrain.h"

class RawImage;
class Text;
class Texture2D;

// A side view of the ground between the ball and the cup, drawn pixel by pixel into the
// texture of `m_Image`: for each pixel column the land (grey, its top red) and any water above
// it (blue), heights scaled by the shot's length, the ball's level on row kBallRow. It redraws
// only when the golf ball asks (`GolfObjectMgr::m_TerrainSide_Event`, raised at each ready-up)
// and keeps its picture between shots.
class GamePlay_TerrainSide : public Component {
  public:
    static constexpr int kBallRow = 17;  // row of the ball's level, counted from the bottom
    static constexpr int kMargin = 3;    // columns and rows left clear at the edges
    static constexpr float kProbeHeight = 500.0f;  // m above the ground line the rays start
    static constexpr Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
    static constexpr Color kLand{0.5f, 0.5f, 0.5f, 0.7f};
    static constexpr Color kLandTop{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr Color kWater{0.0f, 0.0f, 1.0f, 0.7f};

    Handle<RawImage> m_Image;            // its texture is drawn into
    std::array<Handle<Text>, 3> m_Dist;  // marks at a quarter, half and three quarters
    _GolfFunction::GolfFunction_Terrain m_Terrain;

    void Awake() override;
    void Update() override;

    // Clears the picture and, with a current player on the selected hole, draws the profile
    // and the distance marks.
    void Redraw();

    // Every pixel clear.
    static void Textuer_Clear(Texture2D& texture);
    // Rows from..to (inclusive) of one column, only those inside the texture.
    static void Textuer_DrawLine(Texture2D& texture, int x, int from, int to, const Color& c);
    static void Textuer_DrawPixel(Texture2D& texture, int x, int y, const Color& c);
    // Pixels per metre of height for a shot of `distance` m: 10 - 0.05 d, within 1 to 10.
    static float HeightScale(float distance);

  private:
    std::shared_ptr<Texture2D> Texture() const;
};
