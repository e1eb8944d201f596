#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;
class Text;

// The option tab of the gateball setup: the distance unit (saved with the options at once),
// the shot clock and the playing time (kept in memory only). The playing time can be set only
// together with a shot clock.
class GameSetup_GateBallOption01 : public Component {
  public:
    std::array<Handle<Text>, 2> m_UnitType;  // label, value
    std::array<Handle<Text>, 2> m_TimeUser;
    std::array<Handle<Text>, 2> m_TimeGame;
    std::array<Handle<GameObject>, 2> m_TimeGameBut;  // the playing-time step buttons
    std::array<Handle<Text>, 2> m_ButtonCap;          // previous, start

    void Awake() override;
    void Update() override;

    // Steps the unit by `step`, wrapping within 0..2, and saves the options.
    void ButClick_Uint(int step);
    // Next value for 1, previous for any other number.
    void ButClick_TimeUser(int direction);
    void ButClick_TimeGame(int direction);

    // The clock cycles in whole seconds and minutes; a value outside its cycle gives 10 s and
    // 30 min.
    static int TimeUserStep(int current, bool next);
    static int TimeGameStep(int current, bool next);
};
