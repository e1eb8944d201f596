#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;
class Text;

// One player row of a golf setup screen, for the player of `m_SlotNum`: whether the player
// plays, the name, the batting side, the level and the tee colour, each shown every frame and
// changed by the row's buttons. In the putting and approach games the tee marks are hidden.
class GameSetupDlg_User1 : public Component {
  public:
    int m_SlotNum = -1;                          // player slot, set in the scene
    std::array<Handle<GameObject>, 2> m_Enable;  // the second shows the play mark
    std::array<Handle<Text>, 2> m_Player;        // both show the name
    std::array<Handle<GameObject>, 2> m_BatObj;  // right-handed, left-handed
    Handle<GameObject> m_BatSel;                 // batting highlight
    std::array<Handle<Text>, 3> m_LevelStr;      // level captions, also the highlight places
    Handle<GameObject> m_LevelSel;               // level highlight
    std::array<Handle<GameObject>, 3> m_TeeObj;  // RED, WHITE, BLUE
    Handle<GameObject> m_TeeSel;                 // tee highlight

    void Awake() override;
    void Update() override;

    // Toggles playing; the only player left playing stays on.
    void ButClick_Enable();
    // Right-handed for any argument but 0.
    void ButClick_Batter(int right);
    // LOW for 0, AMA for 1, PRO for any other.
    void ButClick_Level(int level);
    // RED for 0, WHITE for 1, BLUE for any other.
    void ButClick_TeeType(int tee);

    // The tee colour of a tee argument.
    static int TeeOfArgument(int tee);
    // The level of a level argument.
    static int LevelOfArgument(int level);
};
