#pragma once

#include "platform/engine/Handle.h"
#include "ui/UiPopup.h"

class Text;

// A blinking note (scene "PopMsgBox02") that a feature works only on the board product.
class PopMsgBox02 : public UiPopup {
  public:
    static constexpr const char* kSceneName = "PopMsgBox02";

    Handle<Text> m_MsgText_Cap;
    float m_MsgText_Times = 0.0f;  // s, blink phase
    Handle<Text> m_Button_Cap;     // the OK caption

    PopMsgBox02();

    void Start() override;
    void Update() override;

    void MsgText_Init();
    // Blinks the message's object by the engine's frame time.
    void MsgText_Update();
    void ButClick_Exit();
};
