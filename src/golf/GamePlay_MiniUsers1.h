#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;
class Text;

// The mini games' player table: column captions, and rows for the playing slots 0 to 3 in
// slot order, shown while the current ball waits for a swing.
class GamePlay_MiniUsers1 : public Component {
  public:
    static constexpr int kRows = 4;

    Handle<GameObject> m_Dialog;
    std::array<Handle<GameObject>, kRows> m_Users;
    std::array<Handle<Text>, 3> m_ColumnCap;  // name, shots, score

    void Start() override;
    void Update() override;
};
