#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class Text;

// The options tab of the mini-game setup: the distance unit (saved at once) and the number of
// shots per player (3 to 9, kept in memory only); the values are shown every frame.
class GameSetup_MiniOption1 : public Component {
  public:
    std::array<Handle<Text>, 2> m_DistUnit;  // caption, value
    std::array<Handle<Text>, 2> m_ShotCount;
    Handle<Text> m_Button_Prev;
    Handle<Text> m_Button_Start;

    void Awake() override;
    void Update() override;

    void ButClick_DistUnit(int step);
    void ButClick_ShotCount(int step);
};
