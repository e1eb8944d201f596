#pragma once

#include <array>

#include "hud/GameModeDlg_Panel.h"

// The sensor status panel: whether a swing sensor is active, and a button that drops every
// sensor link and opens the pairing popup. Hidden at once, without a slide, while sensor play
// is off; otherwise slides 100 px to the right, also during the computer's turns.
class GameModeDlg_StatusBar03 : public GameModeDlg_Panel {
  public:
    std::array<Handle<GameObject>, 2> m_Bluetooth_Img;  // 0 no sensor active, 1 one active

    bool Mesh_CheckShow() override { return PlayReady(true); }

    void Bluetooth_Init();
    void Bluetooth_Update();
    void ButClick_Bluetooth();

  protected:
    Vector3 SlideOffset() const override { return {100.0f, 0.0f, 0.0f}; }
    void Panel_Init() override { Bluetooth_Init(); }
    void Panel_Show() override;
    void Panel_Refresh() override { Bluetooth_Update(); }
};
