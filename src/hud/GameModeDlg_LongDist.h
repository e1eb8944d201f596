#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class Text;

// The long drive's distance: the newest result at a READY ball ("----" before the first),
// the distance flown and rolled while the ball moves; yards for every unit but metres.
class GameModeDlg_LongDist : public Component {
  public:
    Handle<Text> m_Dist;
    std::string m_DistUnit;  // the unit word taken at start

    void Start() override;
    void Update() override;
};
