/*
 * Centres the scale on the practice distance, so a half-filled bar is a ball that moved just that
 * far.
 */
#include "ui/PopResult2_Sub2.h"

#include <algorithm>

#include "model/GolfDocment.h"
#include "model/GolfTempData01.h"
#include "ui/PopResult2.h"

using _GolfLib::GolfDocment;

void PopResult2_Sub2::Line_Init() {
    // The practice distance is held in the distance unit already.
    const int d = static_cast<int>(GolfDocment::gOption.m_PuttingPractice_Distance);
    const bool feet = GolfDocment::gOption.Unit_GetDist() > 1;
    const int gap = feet ? (d <= 15 ? 5 : 10) : (d <= 5 ? 2 : 3);
    m_Line_Num = {d + gap, d, d - gap};
    m_Line_Size = static_cast<float>(2 * gap);
    Line_SetCaps(m_Line_Num);
}

float PopResult2_Sub2::Gauge_GetFillAmount(float value) const {
    return std::clamp((value - static_cast<float>(m_Line_Num[2])) / m_Line_Size, 0.0f, 1.0f);
}

std::optional<float> PopResult2_Sub2::Gauge_GetValue(const _GolfLib::GolfTempData01& shot) const {
    return PopResult2::Dist_ToUnit(shot.m_Stop_DistMove);
}
