#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;

// The club-analysis dialog of the play scenes, on the object "GAMEPLAY_CLUB_ANALYSIS": shown
// and hidden by switching its panels on and off.
class GamePlay_ClubAnalysis : public Component {
  public:
    bool m_DialogShow = false;  // the dialog is shown
    // 0 full-swing panel, 1 putter panel, 2 swing-path guide.
    std::array<Handle<GameObject>, 3> m_DialogMesh;

    // Hides the dialog: every panel off, GolfViewDlg::m_Pop_ClubAnalysis lowered.
    void Dialog_Close();
};
