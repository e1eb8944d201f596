#pragma once

#include <array>
#include <string>

#include "hud/GameModeDlg_Panel.h"
#include "hud/HudReadout.h"
#include "platform/core/Color.h"

class Image;

namespace _GolfLib {
struct GolfTempData01;
}

// What the two result panels with read-out switches share: the panel slide (120 units down,
// shown while the play ball is READY with no swing armed, no score card and no intro flight),
// rows of a caption and a value whose colour shows the row's read-out switch, and the tempo's
// times and gauge. Row taps do nothing while a slide runs.
class GameModeDlg_ReadoutRows : public GameModeDlg_Panel {
  public:
    using Row = HudReadout::TextPair;  // 0 caption, 1 value

    std::array<Handle<Text>, 2> m_TempoTime;  // 0 back-swing time, 1 down-swing time
    Handle<Image> m_TempoGauge;               // filled to the back-swing share
    Color m_Color1{};                         // value colour with the read-out on
    Color m_Color2{};                         // with it off

    bool Mesh_CheckShow() override { return PlayReady(true); }

    // "0.00" and the small unit word of distance unit `unit` (2 feet, 1 yards, any other
    // metres); "0.00" alone without a distance.
    static std::string DistValue(const float* metres, int unit);
    // The side and "0.0" of the angle's size ("0.0" alone when it rounds to 0 or without a
    // record).
    static std::string AngleSideValue(const _GolfLib::GolfTempData01* record);

  protected:
    Vector3 SlideOffset() const override { return {0.0f, -120.0f, 0.0f}; }
    // The colours, then the rows' own start.
    void Panel_Init() override;
    virtual void Rows_Init() = 0;

    void Colour(const Row& row, bool on) const;
    // The tap of a row: nothing while sliding; else the click, the switch inverted and the
    // row's value coloured after it.
    void Toggle(bool& flag, const Row& row);
    // The tempo row: `value` when the record's tempo is valid, else "0.0"; the two times with
    // the seconds word and the gauge.
    void Tempo_Set(const Row& tempo, const _GolfLib::GolfTempData01* record,
                   const std::string& value, const std::string& seconds);
};
