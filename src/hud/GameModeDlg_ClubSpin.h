#pragma once

#include <array>

#include "hud/GameModeDlg_Button.h"

class Text;

// The long-drive spin-type button: picture 1 for spin type 0, picture 0 for any other value;
// the tap toggles the type for this session (it is not saved).
class GameModeDlg_ClubSpin : public GameModeDlg_Button {
  public:
    std::array<Handle<GameObject>, 2> m_Image;  // 0 spin type on, 1 spin type off
    Handle<Text> m_SpinNum;                     // not used

    void Start() override { SetActive(m_Mesh, false); }
    bool Mesh_CheckShow() const override { return ButtonReady(false); }
    // The argument is not used.
    void ButClick_SpinChange(int value);

  protected:
    void Button_Update() override;
};
