#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;

// The practice screen's replay button: shown while the last shot has a replay window and the
// player stands at a ready ball in gateball practice with video on; a tap opens the manual
// replay "PopVideo1".
class GameModeDlg_Video : public Component {
  public:
    Handle<GameObject> m_Mesh;  // the button

    void Start() override;
    void Update() override;
    void ButClick_RePlay();

    // The show rule.
    static bool Shown();
};
