#pragma once

#include <array>

#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;

// The stroke games' player table: the enabled players of slots 0 to 3 in its rows, in slot
// order from the top, shown while the current ball waits with no swing armed and no score card.
class GamePlay_StrokeUsers : public Component {
  public:
    static constexpr int kRows = 4;

    Handle<GameObject> m_Mesh;  // the panel root
    std::array<Handle<GameObject>, kRows> m_Users;
    std::array<Vector3, kRows> m_LinePos = {};  // the rows' local positions at creation

    void Awake() override;
    void Update() override;
};
