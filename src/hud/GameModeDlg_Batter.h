#pragma once

#include <array>

#include "hud/GameModeDlg_Button.h"

class Text;

// The batting-side button of the golf play screens: "R" or "L" for the play user; the tap
// turns the side over for this session (it is not saved).
class GameModeDlg_Batter : public GameModeDlg_Button {
  public:
    std::array<Handle<GameObject>, 2> m_BatImg;  // hidden at start, not used further
    Handle<Text> m_Text;

    void Start() override;
    bool Mesh_CheckShow() const override { return ButtonReady(true); }
    void ButClick();

  protected:
    void Button_Update() override;
};
