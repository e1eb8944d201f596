#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class Text;

// A player row of the sensor assignment popup: one registered sensor and a mark per player
// 1 to 4 whose assignment (types 1 to 4) gives it.
class PopBlueToothDlg2 : public Component {
  public:
    static constexpr int kPlayers = 4;

    int m_SenerNum = 0;  // registry index of the row's sensor
    Handle<Text> m_SenerName;
    std::array<Handle<Text>, kPlayers> m_PlayName;
    std::array<Handle<Text>, kPlayers> m_PlayIcon;  // "◈" when the player uses this sensor

    void Update() override;
    // Gives player 1 to 4 this row's sensor in all five club slots, then saves the options.
    void ButClick_PlayNum(int player);
};
