#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;

// The pattern of the golf play setting buttons: a body shown, without a slide, exactly while
// the member's show rule holds, refreshed in the frames it is shown. The taps check no rule: a
// tap works whenever the button can be reached.
class GameModeDlg_Button : public Component {
  public:
    Handle<GameObject> m_Mesh;  // the button's body

    void Update() override;
    virtual bool Mesh_CheckShow() const = 0;

    // READY: a play user at a READY ball; no swing armed (R0); no score card open (S); and,
    // when `intro` counts, no intro flight (I).
    static bool ButtonReady(bool intro);
    static void SetActive(const Handle<GameObject>& object, bool on);

  protected:
    // Runs every frame in which the body is shown.
    virtual void Button_Update() {}
};
