#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;
class Text;

// One row of the players tab: two player slots (set in the scene) and the batter side of each,
// shown with a right-hand or a left-hand image and a caption and toggled by its button.
class GameSetupDlg_GateBallUser1 : public Component {
  public:
    int m_PrevSlot = -1;
    int m_NextSlot = -1;
    std::array<Handle<GameObject>, 2> m_PrevBack;  // right-hand image, left-hand image
    std::array<Handle<GameObject>, 2> m_NextBack;
    Handle<Text> m_PrevText;
    Handle<Text> m_NextText;

    void Awake() override {}
    void Update() override;

    void ButClick_PrevBatter();
    void ButClick_NextBatter();
};
