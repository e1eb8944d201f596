#pragma once

#include <array>

#include "ui/PopResult2_Chart.h"

// The side-angle chart: 5 degrees left to 5 degrees right, straight in the middle.
class PopResult2_Sub4 : public PopResult2_Chart {
  public:
    std::array<int, 3> m_Line_Num{};  // top, middle, bottom, degrees

    void Line_Init() override;
    float Gauge_GetFillAmount(float value) const override;

  protected:
    std::optional<float> Gauge_GetValue(const _GolfLib::GolfTempData01& shot) const override;
};
