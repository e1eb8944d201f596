/*
 * Charts the tempo ratio between fixed lines, with 2.0 at half height.
 */
#include "ui/PopResult2_Sub5.h"

#include <algorithm>

#include "model/GolfTempData01.h"
#include "platform/widgets/Text.h"
#include "ui/PopResult2.h"

void PopResult2_Sub5::Line_Init() {
    m_Line_Size = 2.0f;
    Text::SetText(m_Line_Cap[0], "3.0");
    Text::SetText(m_Line_Cap[1], "2.0");
    Text::SetText(m_Line_Cap[2], "1.0");
}

float PopResult2_Sub5::Gauge_GetFillAmount(float value) const {
    // A ratio of 2.5 fills 1.5 / 2 = 0.75; one of 1 or less looks as empty as an unmeasured shot.
    return std::clamp((value - 1.0f) / m_Line_Size, 0.0f, 1.0f);
}

std::optional<float> PopResult2_Sub5::Gauge_GetValue(const _GolfLib::GolfTempData01& shot) const {
    return PopResult2::Tempo_GetRatio(shot);
}
