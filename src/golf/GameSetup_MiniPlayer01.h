#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class Text;

// The players tab of the mini-game setup; its level and tee columns are hidden. When it is
// created it resets the four players of slots 0 to 3 with slot 0 playing; the rows edit them.
class GameSetup_MiniPlayer01 : public Component {
  public:
    std::array<Handle<Text>, 4> m_Column_Cap;  // player name, bats, level, tee position
    Handle<Text> m_Button_Next;

    void Awake() override;
};
