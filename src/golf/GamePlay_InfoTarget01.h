#pragma once

#include <memory>
#include <optional>

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class RectTransform;
class Texture2D;

// A dot for the ball on a small target picture, drawn with the immediate-mode GUI: the ball's
// ground offset from the cup, scaled by a reference rectangle three metres across, from the
// target picture's centre; nothing outside the picture's half sizes.
class GamePlay_InfoTarget01 : public Component {
  public:
    static constexpr float kReferenceMetres = 3.0f;  // metres across the reference rectangle
    static constexpr float kDotSize = 10.0f;         // GUI pixels

    Handle<RectTransform> m_RectTran1;         // the target picture
    Handle<RectTransform> m_RectTran2;         // the reference rectangle
    std::shared_ptr<Texture2D> m_TetureIcon1;  // not used
    std::shared_ptr<Texture2D> m_TetureIcon2;  // the dot
    bool m_DrawShow = true;                    // false when a rectangle is missing
    Vector3 m_DrawPos{};                       // the picture's centre in GUI coordinates
    Vector3 m_DrawSize1{};                     // sizes of the two rectangles, world units
    Vector3 m_DrawSize2{};
    Vector2 m_DrawScale{};     // units per metre in x and y
    float m_DrawWidth = 0.0f;  // half sizes of the target picture
    float m_DrawHeight = 0.0f;

    void Awake() override;
    void OnGUI() override;
    void Draw_ShotPrev() {}

    // A ground offset from the cup (m) as GUI units from the centre: x right, y up.
    Vector2 Change_WorldPos(const Vector3& offset) const;
    // Within the picture's half sizes.
    bool Check_DrawRect(const Vector2& units) const;
};
