#pragma once

#include <array>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class Image;
class Text;

namespace _GolfLib {
struct GolfTempData01;
}

// A bar chart panel of the statistics popup: three labelled guide lines and one Filled bar
// per shot of the last ten (bar 0 the newest). Fill 0 is the bottom line, fill 1 the top line,
// 0.5 the middle one. Lines and bars are set once, when the panel starts.
class PopResult2_Chart : public Component {
  public:
    static constexpr int kGaugeCount = 10;

    float m_Line_Size = 2.0f;                // value span from the bottom line to the top line
    std::array<Handle<Text>, 3> m_Line_Cap;  // top, middle, bottom
    std::array<Handle<Image>, kGaugeCount> m_Gauge_Img;

    void Start() override;

    virtual void Line_Init() = 0;
    // Shows a bar for every listed shot, hides the others.
    void Gauge_Init();
    // The fill of a bar for `value`, clamped to 0..1.
    virtual float Gauge_GetFillAmount(float value) const = 0;

  protected:
    // The three labels as the lines' values, decimal integers.
    void Line_SetCaps(const std::array<int, 3>& lines);
    // What the chart shows of one shot; none leaves its bar shown empty.
    virtual std::optional<float> Gauge_GetValue(const _GolfLib::GolfTempData01& shot) const = 0;
};
