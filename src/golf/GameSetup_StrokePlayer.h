#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class Text;

// The players tab of the stroke setup; its tee column is hidden in the putting and approach
// games (41, 42). When it is created it resets the four players of slots 0 to 3 with slot 0
// playing; the rows edit them.
class GameSetup_StrokePlayer : public Component {
  public:
    std::array<Handle<Text>, 4> m_Column_Cap;  // player name, bats, level, tee position
    Handle<Text> m_Button_Next;

    void Awake() override;
};
