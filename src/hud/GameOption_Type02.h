#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class Text;

// The speed unit panel, the scene "GameOption_Type02": the ball and club speed units, each
// stepped on its own and saved; no slide, no popup flag.
class GameOption_Type02 : public Component {
  public:
    static constexpr const char* kSceneName = "GameOption_Type02";

    std::array<Handle<Text>, 2> m_Ball;  // caption, unit name
    std::array<Handle<Text>, 2> m_Club;  // caption, unit name

    void Start() override;
    void Update() override;

    void Ball_Init();
    void Club_Init();
    void Ball_Update();
    void Club_Update();
    void ButClick_Ball(int nMove);
    void ButClick_Club(int nMove);
    void ButClick_Exit();
};
