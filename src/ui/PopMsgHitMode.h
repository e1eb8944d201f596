#pragma once

#include <array>

#include "platform/engine/Handle.h"
#include "ui/UiPopup.h"

class GameObject;
class Image;
class Text;

// The choice between swinging without a ball and hitting a ball (scene "PopMsgHitMode"). Its
// content stays hidden while the safety warning or the swing-method popup is open. Opening it
// sets every hit mode to 0 (no ball) and saves; a choice sets them all to the chosen type and
// saves.
class PopMsgHitMode : public UiPopup {
  public:
    static constexpr const char* kSceneName = "PopMsgHitMode";

    Handle<GameObject> m_MainObject;  // the visible content
    Handle<Text> m_TitleCap;
    std::array<Handle<Image>, 2> m_HitModeImg;  // 0 no hit, 1 hit
    std::array<Handle<Text>, 2> m_HitModeCap;
    Handle<Image> m_HitModeSlect;  // selection marker
    Handle<Text> m_Button_Ok;
    float m_TimeCount = 0.0f;  // read by nothing

    PopMsgHitMode();

    void Start() override;
    void Update() override;

    void Title_Init();
    // The two captions, then every hit mode reset to 0 and saved.
    void InfoText_Init();
    void Button_Init();
    void Title_Update(float /*t*/) {}
    void InfoText_Update(float /*t*/) {}
    void Button_Update(float /*t*/) {}
    // 0 swinging without a ball, any other value hitting a ball.
    void Button_ModeSelect(int hitType);
    void Button_ClickOk();
};
