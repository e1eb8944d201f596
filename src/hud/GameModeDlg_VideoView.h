#pragma once

#include <array>

#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;
class RawImage;
class RectTransform;

// The practice screen's live camera panel: shows the camera picture while the player stands at
// a ready ball, and mirrors it by a swipe across it (more than 110 px in x flips left to
// right, else in y top to bottom; one flip per press).
class GameModeDlg_VideoView : public Component {
  public:
    static constexpr float kSwipe = 110.0f;  // px a press must move before it flips

    Handle<GameObject> m_Mesh;                // the panel body
    Handle<RawImage> m_ViewImage;             // shows the camera texture
    Handle<RectTransform> m_ViewImageRect;    // its corners bound the swipe area
    std::array<Vector3, 4> m_ViewImageBox{};  // screen corners: lower left, upper left,
                                              // upper right, lower right; taken at start
    bool m_RotionX = false;                   // mirror flags last applied to the image
    bool m_RotionY = false;
    bool m_Mouse_Down = false;   // the pointer is held
    bool m_Mouse_Click = false;  // a press begun inside still waits to become a swipe
    Vector3 m_Mouse_ClickPos{};  // where that press began, px

    void Start() override;
    void Update() override;
    void Input_CheckYes();
    void Input_CheckNo();

    // The show rule.
    static bool Shown();

  private:
    void ApplyMirror();
};
