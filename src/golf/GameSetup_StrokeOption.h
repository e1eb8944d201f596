#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;
class Text;

// The options tab of the stroke setup: distance unit, concede distance, green speed and, in
// TAVIK editions only, the double-par cap. Each press steps its value and saves the options at
// once; the values are shown every frame.
class GameSetup_StrokeOption : public Component {
  public:
    std::array<Handle<Text>, 2> m_DistUnit;  // caption, value
    std::array<Handle<Text>, 2> m_Concede;
    std::array<Handle<Text>, 2> m_GreenSpeed;
    std::array<Handle<Text>, 2> m_DoubleParCap;
    Handle<GameObject> m_DoubleParMesh;  // the double-par row
    Handle<Text> m_Button_Prev;
    Handle<Text> m_Button_Start;

    void Awake() override;
    void Update() override;

    void ButClick_DistUnit(int step);
    void ButClick_Concede(int step);
    void ButClick_Green(int step);
    void ButClick_DoublePar(int step);
};
