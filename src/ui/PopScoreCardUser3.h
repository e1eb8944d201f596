#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class Text;

// One row of the team score card: when it starts it shows its slot's number (slot + 1), "V"
// for each gate and the goal pole passed (" " otherwise) and the slot's points. A row whose
// slot has no record is left as the scene made it.
class PopScoreCardUser3 : public Component {
  public:
    int m_UserSlot = -1;  // player slot 0..9; set by the scene
    Handle<Text> m_UserName;
    std::array<Handle<Text>, 5> m_UserScore;  // gate 1, gate 2, gate 3, goal pole, points

    void Start() override;
};
