#pragma once

#include <array>

#include "ui/PopResult2_Chart.h"

// The distance-moved chart: guide lines around the practice distance D (its whole part, in the
// distance unit), two or three units apart in metres or yards, five or ten in feet.
class PopResult2_Sub2 : public PopResult2_Chart {
  public:
    std::array<int, 3> m_Line_Num{};  // top, middle, bottom, in the distance unit

    void Line_Init() override;
    float Gauge_GetFillAmount(float value) const override;

  protected:
    std::optional<float> Gauge_GetValue(const _GolfLib::GolfTempData01& shot) const override;
};
