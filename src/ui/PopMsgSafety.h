#pragma once

#include "platform/engine/Handle.h"
#include "ui/UiPopup.h"

class GameObject;
class Text;

// The safety warning (scene "PopMsgSafety") with a blinking headline. While its flag is up the
// swing-method and hit-mode popups keep their content hidden.
class PopMsgSafety : public UiPopup {
  public:
    static constexpr const char* kSceneName = "PopMsgSafety";

    Handle<GameObject> m_MsgMesh;  // the headline's object, blinking
    Handle<Text> m_MsgText1;       // headline
    Handle<Text> m_MsgText2;       // the three warning lines
    Handle<Text> m_MsgText3;       // footnote
    float m_MsgTimes = 0.0f;       // s, blink phase
    Handle<Text> m_ButText;        // the OK caption

    PopMsgSafety();

    void Start() override;
    void Update() override;

    void MsgText_Init();
    void MsgBut_Init();
    // The blink step, as every frame performs it.
    void MsgText_Update();
    void ButClick_Exit();
};
