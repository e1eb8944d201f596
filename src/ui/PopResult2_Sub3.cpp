/*
 * Scales the bars from 0 at the goal pole, so a shorter bar is a shot that stopped nearer to it.
 */
#include "ui/PopResult2_Sub3.h"

#include <algorithm>

#include "model/GolfDocment.h"
#include "model/GolfTempData01.h"
#include "ui/PopResult2.h"

void PopResult2_Sub3::Line_Init() {
    const bool feet = _GolfLib::GolfDocment::gOption.Unit_GetDist() > 1;
    m_Line_Num = feet ? std::array<int, 3>{6, 3, 0} : std::array<int, 3>{2, 1, 0};
    // The bottom line is 0, so the top number is also the span: 0.5 m fills 0.5 / 2 = 0.25.
    m_Line_Size = static_cast<float>(m_Line_Num[0]);
    Line_SetCaps(m_Line_Num);
}

float PopResult2_Sub3::Gauge_GetFillAmount(float value) const {
    return std::clamp(value / m_Line_Size, 0.0f, 1.0f);
}

std::optional<float> PopResult2_Sub3::Gauge_GetValue(const _GolfLib::GolfTempData01& shot) const {
    return PopResult2::Dist_ToUnit(shot.m_Stop_DistRemain);
}
