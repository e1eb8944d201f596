#pragma once

#include <array>

#include "platform/engine/Handle.h"
#include "ui/UiPopup.h"

class GameObject;
class Text;

// The steps of a swing with the sensor (scene "PopMsgMethod"). Its content stays hidden and its
// clock stands still while the safety warning is open; otherwise it closes itself once it has
// been shown more than 5 s, counting at most 0.1 s a frame.
class PopMsgMethod : public UiPopup {
  public:
    static constexpr const char* kSceneName = "PopMsgMethod";
    static constexpr float kShowTime = 5.0f;  // s shown before it closes
    static constexpr float kMaxStep = 0.1f;   // s, the most one frame counts

    Handle<GameObject> m_MainObject;  // the visible content
    Handle<Text> m_Title_Cap;
    std::array<Handle<Text>, 4> m_InfoText;  // steps 1 to 3, the explanation
    Handle<Text> m_Button_Ok;
    float m_TimeCount = 0.0f;  // s shown so far

    PopMsgMethod();

    void Start() override;
    void Update() override;

    void Title_Init();
    void InfoText_Init();
    void Button_Init();
    void Title_Update(float /*t*/) {}
    void InfoText_Update(float /*t*/) {}
    void Button_Update(float /*t*/) {}
    void Button_ClickOk();
};
