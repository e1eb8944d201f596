/*
 * Charts the signed side angle: right is positive and rises above the middle line, left is
 * negative and stays below it.
 */
#include "ui/PopResult2_Sub4.h"

#include <algorithm>

#include "model/GolfDocment.h"
#include "model/GolfTempData01.h"
#include "platform/widgets/Text.h"
#include "ui/UiPopup.h"

namespace {

constexpr UiPopup::LangTable kRightCap{"R 5", "우 5", "右 5", "右 5", "右 5"};
constexpr UiPopup::LangTable kLeftCap{"L 5", "좌 5", "左 5", "左 5", "左 5"};

}  // namespace

void PopResult2_Sub4::Line_Init() {
    m_Line_Num = {5, 0, -5};
    m_Line_Size = 10.0f;
    const int lang = _GolfLib::GolfDocment::gPlay.GetLangMode();
    // Set directly, because Line_SetCaps would print the signed number -5 without a side.
    Text::SetText(m_Line_Cap[0], UiPopup::LangText(lang, kRightCap));
    Text::SetText(m_Line_Cap[1], "0");
    Text::SetText(m_Line_Cap[2], UiPopup::LangText(lang, kLeftCap));
}

float PopResult2_Sub4::Gauge_GetFillAmount(float value) const {
    // Adding 5 moves the bottom line to 0: 2 degrees give 7 / 10 = 0.7, and -8 is clamped to 0.
    return std::clamp((value + 5.0f) / m_Line_Size, 0.0f, 1.0f);
}

std::optional<float> PopResult2_Sub4::Gauge_GetValue(const _GolfLib::GolfTempData01& shot) const {
    return shot.m_Shot_AngleSide;
}
