#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;
class RawImage;
class Text;

// The golf settings' video page: the scene's rows and view, which the page leaves as they are;
// every handler is empty.
class OptionMain_Video : public Component {
  public:
    using Pair = std::array<Handle<Text>, 2>;

    std::array<Handle<GameObject>, 2> m_Buttons1;
    std::array<Handle<GameObject>, 2> m_Buttons2;
    std::array<Handle<GameObject>, 6> m_Objects;
    Pair m_Active;
    Pair m_PlayAuto;
    Pair m_CamNum;
    Pair m_ViewSize;
    Handle<Text> m_ViewCap;
    Handle<RawImage> m_ViewImg;

    void ButClick_Active() {}
    void ButClick_PlayAuto() {}
    void ButClick_CamNum(int /*step*/) {}
    void ButClick_ViewSize(int /*step*/) {}
    void ButClick_ViewRotX() {}
    void ButClick_ViewRotY() {}
};
