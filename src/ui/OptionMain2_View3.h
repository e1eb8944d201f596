#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;
class RawImage;
class Text;

// The settings' video page: swing video on or off, automatic replay, the camera, the capture
// size and the live camera view with its mirror switches. Without a usable camera the video
// and size options are forced off in memory and their buttons hidden.
class OptionMain2_View3 : public Component {
  public:
    // Row 0 is the on/off row; rows 1..5 the settings shown only with video on.
    std::array<Handle<GameObject>, 6> m_Objects;
    std::array<Handle<Text>, 2> m_Active;
    std::array<Handle<GameObject>, 2> m_ActiveBut;
    std::array<Handle<Text>, 2> m_PlayAuto;
    std::array<Handle<Text>, 2> m_CamNum;
    std::array<Handle<Text>, 2> m_ViewSize;
    std::array<Handle<GameObject>, 2> m_ViewSizeBut;
    Handle<Text> m_ViewCap;
    Handle<RawImage> m_ViewImg;  // the live camera

    void Start() override;
    void Update() override;

    void SetupModel();
    void Active_Init();
    void PlayAuto_Init();
    void CamNum_Init();
    void ViewSize_Init();
    void ViewRot_Init();

    void ButClick_Active();
    void ButClick_PlayAuto();
    // Camera step, wrapping over the device list; nothing beyond the click without one.
    void ButClick_CamNum(int step);
    // Size step over the two capture sizes, wrapping.
    void ButClick_ViewSize(int step);
    void ButClick_ViewRotX();
    void ButClick_ViewRotY();

  private:
    void Rows_Show();
    void ViewImg_SetScale();
};
