#pragma once

#include "ui/PopResult2_Chart.h"

// The tempo chart: back-swing over down-swing time from 1 to 3; a shot without a measured
// tempo keeps an empty bar.
class PopResult2_Sub5 : public PopResult2_Chart {
  public:
    void Line_Init() override;
    float Gauge_GetFillAmount(float value) const override;

  protected:
    std::optional<float> Gauge_GetValue(const _GolfLib::GolfTempData01& shot) const override;
};
