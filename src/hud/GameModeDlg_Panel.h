#pragma once

#include <array>

#include "platform/core/Vector3.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class GameObject;

// The sliding-panel pattern the play panels share: a show rule evaluated every frame, a
// one-second linear slide between the rest position and the hidden one, refreshes only while
// the body is active, and taps ignored while sliding. Members give their slide offset, their
// show rule and their refresh and tap steps.
class GameModeDlg_Panel : public Component {
  public:
    Handle<GameObject> m_Mesh;             // the panel body: shown, hidden and moved
    bool m_MeshShow = false;               // the show state last decided by the show rule
    bool m_AniUse = false;                 // a slide is running
    std::array<Vector3, 2> m_AniPos = {};  // px: 0 rest, 1 hidden (rest plus the slide offset)
    float m_AniTimes = 0.0f;               // s into the running slide

    // Hides the body, then Ani_Init and the member's own start steps.
    void Start() override;
    // Show rule, slide on GolfPlay::m_TimeMove, then the refresh while the body is active.
    void Update() override;

    // The hide step alone: the body hidden and the show state cleared.
    void Mesh_Init();
    void Ani_Init();
    void Mesh_Update();
    void Ani_Update(float dt);
    virtual bool Mesh_CheckShow() = 0;

    // The status bar's show rule: a play user, not computer-played unless `allowComputer`, at a
    // READY ball, no swing armed, no score card, no intro flight.
    static bool PlayReady(bool allowComputer);
    // Loads a popup or panel scene on top without looking whether one is open; a scene not
    // registered loads nothing, silently.
    static void OpenScene(const char* scene);

  protected:
    // False while sliding (the tap does nothing, not even the click); else plays the click.
    bool TapBegin() const;
    virtual Vector3 SlideOffset() const = 0;
    virtual void Panel_Init() {}
    // The show-rule step; members that force the body hidden replace it.
    virtual void Panel_Show() { Mesh_Update(); }
    virtual void Panel_Refresh() {}
};
