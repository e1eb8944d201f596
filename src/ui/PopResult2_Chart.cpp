/*
 * Walks the bars of a chart panel, while the derived class supplies the guide lines, a shot's
 * value and its fill. Line_Init must run before Gauge_Init, because the fills divide by the
 * m_Line_Size it sets.
 */
#include "ui/PopResult2_Chart.h"

#include <string>

#include "model/GolfDocment.h"
#include "model/GolfTempData01.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/PopResult2.h"

void PopResult2_Chart::Start() {
    Line_Init();
    Gauge_Init();
}

void PopResult2_Chart::Gauge_Init() {
    const int count = static_cast<int>(_GolfLib::GolfDocment::gTempMgr.PutResult_List.size());
    for (int i = 0; i < kGaugeCount; ++i) {
        Image* gauge = m_Gauge_Img[i].get();
        if (gauge == nullptr) {
            continue;
        }
        const _GolfLib::GolfTempData01* shot = PopResult2::Shot_GetNewest(count, i);
        // With 4 shots on record, bars 0..3 are shown and 4..9 hidden.
        gauge->gameObject()->SetActive(shot != nullptr);
        if (shot == nullptr) {
            continue;
        }
        const std::optional<float> value = Gauge_GetValue(*shot);
        // A shot without a value keeps its place at fill 0, so the later bars do not shift.
        gauge->setFillAmount(value ? Gauge_GetFillAmount(*value) : 0.0f);
    }
}

void PopResult2_Chart::Line_SetCaps(const std::array<int, 3>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Text::SetText(m_Line_Cap[i], std::to_string(lines[i]));
    }
}
