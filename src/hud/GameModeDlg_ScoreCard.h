#pragma once

#include "hud/GameModeDlg_Button.h"

// The score-card button of the golf play screens: the tap opens the stroke score card, whose
// flag then hides every setting button until it closes.
class GameModeDlg_ScoreCard : public GameModeDlg_Button {
  public:
    static constexpr const char* kPopup = "PopScoreCard";

    bool Mesh_CheckShow() const override { return ButtonReady(false); }
    void ButtonClick();
};
