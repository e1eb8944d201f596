#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class Text;

// The stroke scenes' in-flight read-out: how far the ball has moved since the shot and how far
// it lies from the cup, in the unit taken when the panel starts (metres, or yards for every
// other unit).
class GameModeDlg_StrokeDist : public Component {
  public:
    Handle<Text> m_Dist1;    // distance moved
    Handle<Text> m_Dist2;    // distance to the cup
    int m_UnitType = 0;      // the distance unit taken at start
    std::string m_UnitText;  // its symbol

    void Start() override;
    void Update() override;
};
