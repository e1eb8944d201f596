#pragma once

#include "hud/GameModeDlg_Button.h"

// The green-reading grid button: the tap asks the grid to switch its lines on or off.
class GameModeDlg_Grid : public GameModeDlg_Button {
  public:
    bool Mesh_CheckShow() const override { return ButtonReady(false); }
    void ButtonClick();
};
