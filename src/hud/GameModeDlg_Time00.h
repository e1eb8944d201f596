#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;
class Text;

namespace _GolfLib {
struct GolfUser;
}

// The court match's shot clock: the time left for the current shot while the match has one
// and the player's ball is READY. Shown or hidden anew every frame, without a slide.
class GameModeDlg_Time00 : public Component {
  public:
    Handle<GameObject> m_Mesh;  // the clock body
    bool m_MeshShow = false;    // not used
    Handle<Text> m_TimeCap;     // s left, "0.0"

    void Start() override;
    void Update() override;
    static bool CheckMeshShow(const _GolfLib::GolfUser& user);
};
