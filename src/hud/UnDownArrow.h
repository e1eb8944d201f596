#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class Animator;
class GameObject;

// A single swing figure with one up and one down arrow, played by the Space key: the rise at
// once and the fall 3.3 s later.
class UnDownArrow : public Component {
  public:
    static constexpr float kDownDelay = 3.3f;  // s from the rise to the fall

    Handle<GameObject> UpMidArrow;    // "UM"
    Handle<GameObject> DownMidArrow;  // "DM"
    Handle<GameObject> SwingMan;      // "SwingMan"
    Handle<Animator> UpArrowAni;
    Handle<Animator> DownArrowAni;
    Handle<Animator> SwingManAni;

    void Awake() override;
    void Update() override;
    void MoveUp();
    void MoveDown();
};
