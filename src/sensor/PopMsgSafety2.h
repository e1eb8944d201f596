#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;
class Text;

// The sensor-play choice popup (scene "PopMsgSafety2", added on top of the current scene): sensor
// play or touch-screen play, the one place that switches GolfOption::m_BlueTooth_LinkPlay. Its
// first open clears the first-run flag m_MsgSafety2. Its flag m_Pop_MsgSafety2 is raised while
// it exists.
class PopMsgSafety2 : public Component {
  public:
    static constexpr const char* kSceneName = "PopMsgSafety2";
    static constexpr int kPieces = 8;  // pieces of the message

    Handle<GameObject> m_Mesh;  // the panel
    Handle<Text> m_MsgLine;
    std::array<Handle<Text>, 2> m_ButCap;  // [0] sensors, [1] touch screen

    void Start() override;
    void OnDestroy() override;

    // A non-zero choice switches sensor play on, 0 off; saves and closes.
    void ButClick_SenPlay(int choice);
};
