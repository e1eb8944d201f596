#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class Text;

// The settings' units page: the distance unit (metres or yards), the ball and club speed
// units, and the concede distance. Each button adds its step, wraps or clamps, and saves.
class OptionMain_Unit : public Component {
  public:
    using Pair = std::array<Handle<Text>, 2>;

    Pair m_Distance;
    Pair m_SpeedBall;
    Pair m_SpeedClub;
    Pair m_Concede;

    void Start() override;
    void Update() override;

    void Distance_ButClick(int step);
    void SpeedBall_ButClick(int step);
    void SpeedClub_ButClick(int step);
    void Concede_ButClick(int step);
};
