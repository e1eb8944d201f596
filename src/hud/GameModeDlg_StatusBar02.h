#pragma once

#include <array>

#include "hud/GameModeDlg_Panel.h"

class Text;

// The practice status bar: batting side and speed unit, with the information, batting-side,
// speed-unit, putting-green and exit buttons in four object slots. With sensor play off only
// slots 0 and 3 show, 3 standing where 1 was. Hides 100 px to the right.
class GameModeDlg_StatusBar02 : public GameModeDlg_Panel {
  public:
    std::array<Handle<GameObject>, 4> m_Objects;     // the bar's button groups
    std::array<Vector3, 4> m_ObjectsPos = {};        // px, their local positions at start
    std::array<Handle<GameObject>, 2> m_Batter_Img;  // 0 right-handed, 1 left-handed
    Handle<Text> m_Batter_Info;
    Handle<Text> m_Speed_Info;
    Handle<Text> m_Exit_Cap;  // optional

    bool Mesh_CheckShow() override { return PlayReady(false); }

    void Objects_Init();
    void Exit_Init();
    void Batter_Update();
    void Speed_Update();

    void ButClick_Info();
    void ButClick_Batter();
    void ButClick_Speed();
    void ButClick_Plate();
    void ButClick_Exit();

  protected:
    Vector3 SlideOffset() const override { return {100.0f, 0.0f, 0.0f}; }
    void Panel_Init() override;
    void Panel_Refresh() override;
};
