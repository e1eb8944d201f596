#pragma once

#include <array>

#include "ui/PopResult2_Chart.h"

// The distance-left chart: the distance to the goal pole from 0, over 2 in metres or yards,
// over 6 in feet.
class PopResult2_Sub3 : public PopResult2_Chart {
  public:
    std::array<int, 3> m_Line_Num{};  // top, middle, bottom, in the distance unit

    void Line_Init() override;
    float Gauge_GetFillAmount(float value) const override;

  protected:
    std::optional<float> Gauge_GetValue(const _GolfLib::GolfTempData01& shot) const override;
};
