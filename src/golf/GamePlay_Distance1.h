#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class Text;

// A text readout of the distance to the cup and the cup's height over the ball, in Korean
// words only.
class GamePlay_Distance1 : public Component {
  public:
    static constexpr float kLevel = 0.02f;  // m: a smaller height difference reads as level

    Handle<Text> m_Text1;
    Handle<Text> m_Text2;
    Handle<Text> m_Text3;

    void Update() override;

    // The height words for the cup h metres above the ball's contact point.
    static std::string HeightText(float h);
};
