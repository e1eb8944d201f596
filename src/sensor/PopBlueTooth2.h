#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;
class Text;

// The sensor assignment popup (scene "PopBlueTooth2", added on top of the current scene): a
// club-slot view and a player view, each with one row per registry slot (PopBlueToothDlg1 and
// PopBlueToothDlg2), of which only the club-slot view is offered: the tab highlight and tab
// buttons hide at start. Its flag m_Pop_BlueTooth2 is raised while it exists.
class PopBlueTooth2 : public Component {
  public:
    static constexpr const char* kSceneName = "PopBlueTooth2";
    static constexpr int kRows = 5;  // rows per view, one per registry slot

    Handle<Text> m_TitleCap;
    int m_TabMode_Num = 0;  // the shown view: 0 club slots, 1 players
    Handle<GameObject> m_TabMode_MeshSel;
    std::array<Handle<GameObject>, 2> m_TabMode_MeshBut;
    std::array<Handle<Text>, 2> m_TabMode_TextCap;
    std::array<Handle<GameObject>, 2> m_TabMode_MeshView;
    std::array<Handle<GameObject>, kRows> m_ViewLine1;  // view 0, row i for registry slot i
    std::array<Handle<GameObject>, kRows> m_ViewLine2;  // view 1

    void Start() override;
    void OnDestroy() override;

    // Shows view n (0 or 1) and moves the highlight to its tab button.
    void ButClick_TabMode(int view);
    // Closes the popup (no sound).
    void ButClick_Exit();
};
