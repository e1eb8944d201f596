#pragma once

#include <array>

#include "hud/HudReadout.h"
#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"

namespace _GolfLib {
struct GolfTempData01;
}

// What the two plain result panels share: the unit captions written when they start, the
// side-angle row, and their own slide on the real frame time. The slide parks the panel below
// its rest position while the result list is empty, and otherwise slides it up while no swing
// is armed and the play ball (when there is a play user) is READY, down at other times. Its
// last step is not clamped: a long frame ends the slide past its end. The object is only moved,
// never deactivated.
class GameModeDlg_ResultSlide : public Component {
  public:
    bool m_ShowAni = true;        // the slide's target: shown
    bool m_ShowAniMove = true;    // a slide is running
    float m_ShowAniTimes = 0.0f;  // s into the slide
    Vector3 m_ShowAniPos = {};    // px, the rest position taken at start

    void ShowAni_Init();
    // One slide step; `distance` units between shown and hidden, `parked` units below the rest
    // position while the list is empty.
    void ShowAni_Update(float distance, float parked);

  protected:
    // "( unit )" captions of the distance and the two speeds.
    static void UnitCaptions(const HudReadout::TextPair& dist, const HudReadout::TextPair& ball,
                             const HudReadout::TextPair& club);
    // The side-angle marks (0 straight, 1 right, 2 left) and value "0.0"; without a record the
    // value " " and mark 0.
    static void AngleSide_Set(const std::array<Handle<GameObject>, 3>& marks,
                              const HudReadout::TextPair& value,
                              const _GolfLib::GolfTempData01* record);
    // A speed in `unit`, "0.0".
    static void Speed_Set(const HudReadout::TextPair& value, float metresPerSecond, int unit);
};
