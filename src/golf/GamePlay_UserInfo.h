#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;
class Text;

// The current player's line: the name while the ball waits (hidden while a swing is armed);
// after the shot the moved and remaining distances, the carry and the lie. Distances are in
// yards only for the yard unit, the carry in yards for any unit but metres.
class GamePlay_UserInfo : public Component {
  public:
    Handle<GameObject> m_NameObject;
    Handle<Text> m_NameText;
    Handle<GameObject> m_CarryObject;
    Handle<Text> m_CarryText;
    Handle<GameObject> m_AreaObject;
    Handle<Text> m_AreaText;

    void Update() override;
    void Object_Init() {}

    // The lie's name of a move area, the same in every language; two spaces for a code
    // without one.
    static std::string AreaName(int area);
};
