#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;

// What the two mini putting scenes share: their seven panels with the rule that shows them once
// a frame, the player set-up at the WHITE tee with the first ball dropped and readied, the
// exit button and the empty drawing step.
class GamePlay_MiniPut : public Component {
  public:
    Handle<GameObject> m_DlgMode;
    Handle<GameObject> m_DlgDist;
    Handle<GameObject> m_DlgClub;
    Handle<GameObject> m_DlgHitMode;
    Handle<GameObject> m_DlgBatter;
    Handle<GameObject> m_DlgSpeed;
    Handle<GameObject> m_DlgExit;

    void Update() override { Dialog_Update(); }
    void OnGUI() override {}

    void Dialog_Update();
    void ButClick_Exit();

  protected:
    // Every slot 0 to 5 at the WHITE tee with the putter and its mini-game results and scores
    // cleared; then the first turn, whose ball is dropped at its shot position and readied.
    void User_Init();
};
