#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GolfProcessorBall;

// Sits on the golf ball's body and hands each new contact to the golf ball component on the
// parent object, whose contact step reacts to it. The engine reports contacts only to the
// objects of the collider and its body.
class GolfProcessorBallContact : public Component {
  public:
    Handle<GolfProcessorBall> m_Owner;

    void OnCollisionEnter(const Collision& collision) override;
};
