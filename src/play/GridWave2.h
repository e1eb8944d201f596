#pragma once

#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"

// A marker of the green-reading grid sliding down one segment, from its upper end to its lower
// end, once every 1 / (4 * drop) seconds on the engine's frame time. A segment that drops
// kLevel or less keeps its marker at the upper end.
class GridWave2 : public Component {
  public:
    static constexpr float kRate = 4.0f;    // runs per second per metre of drop
    static constexpr float kLevel = 0.01f;  // m of drop at or below which the marker rests

    Vector3 m_PosFrom = {};  // upper end of the segment
    Vector3 m_PosTo = {};    // lower end
    float m_Speed = 1.0f;    // m, height difference of the segment
    float m_Timers = 0.0f;   // phase along the segment, 0..1

    void Update() override;
    // Phase 0, back at the upper end.
    void ReSet();

  private:
    void Place();
};
