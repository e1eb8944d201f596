#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;
class Text;
namespace _GolfLib {
struct GolfBall;
}

// Whether the current club class is played as a real ball hit ("HIT-Y") or an empty swing
// ("HIT-N"), shown while a ready ball waits with no swing armed, no score card and no intro
// flight; while shown it hands that mode to the swing analysis every frame. Its button flips
// the mode of the club class and saves the options. The component sits on an object that
// stays active; `m_Mesh` is what it shows and hides.
class GamePlay_HitMode : public Component {
  public:
    static constexpr int kTable = 0;  // the hit-mode table the widget reads and flips

    Handle<GameObject> m_Mesh;
    Handle<GameObject> m_ImgNo;
    Handle<GameObject> m_ImgYes;
    Handle<Text> m_Text;

    void Update() override;
    void ButClick();

    // Club slot of the hit-mode table for the ball's club: driver 0, wood 1, iron 2, wedge 3,
    // putter 4, any other club 0.
    static int ClubSlot(const _GolfLib::GolfBall& ball);
};
