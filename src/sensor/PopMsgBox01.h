#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;
class Text;

// The low-battery notice (scene "PopMsgBox01", added on top of the current scene): its panel
// blinks by the engine's real frame time, shown 0.9 s of every second, until its button is
// pressed. Its flag m_Pop_MsgBox01 is raised while it exists.
class PopMsgBox01 : public Component {
  public:
    static constexpr const char* kSceneName = "PopMsgBox01";
    static constexpr float kShowTime = 0.9f;  // s of each second the panel shows
    static constexpr float kWrap = 1.0f;      // s, the blink clock wraps past it

    Handle<GameObject> m_MsgMesh;  // the panel that blinks
    Handle<Text> m_MsgText;
    Handle<Text> m_ButText;
    float m_MsgTimes = 0.0f;  // s, blink clock

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ButClick_Exit();
    // The blink step.
    void MsgText_Update();
};
