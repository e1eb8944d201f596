#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class Text;

// A numeric readout: the distance from the ball to the cup and the side angle of the last
// shot; the two result lines below show "-" while the shot result list has no such entry.
class GamePlay_InfoResult01 : public Component {
  public:
    Handle<Text> m_Text11;
    Handle<Text> m_Text12;
    Handle<Text> m_Text21;
    Handle<Text> m_Text22;
    Handle<Text> m_Text31;
    Handle<Text> m_Text32;

    void Update() override;
};
