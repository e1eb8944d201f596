#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;
class Text;

// The mini-game target score panel, which stays hidden whatever happens.
class GameModeDlg_MiniTargetScore : public Component {
  public:
    Handle<GameObject> m_Mesh;
    Handle<Text> m_ScoreNum;

    void Start() override;
    void Update() override;
};
