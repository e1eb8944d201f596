#pragma once

#include "hud/GameModeDlg_Button.h"

// The retake button of the golf play screens: the tap opens the retake popup.
class GameModeDlg_Mulligan : public GameModeDlg_Button {
  public:
    static constexpr const char* kPopup = "PopMulligan";

    bool Mesh_CheckShow() const override { return ButtonReady(false); }
    void ButClick();
};
