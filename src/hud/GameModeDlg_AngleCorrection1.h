#pragma once

#include <array>

#include "hud/GameModeDlg_Button.h"

class Text;

// The angle-correction indicator of the golf play screens: the real-ball correction of the
// club class in steps of 25, with its sign as a mark; the tap opens the angle-correction popup.
class GameModeDlg_AngleCorrection1 : public GameModeDlg_Button {
  public:
    static constexpr const char* kPopup = "PopAngleCorrection1";

    std::array<Handle<GameObject>, 3> m_DirImg;  // 0 no correction, 1 positive, 2 negative
    Handle<Text> m_DirNum;                       // correction steps

    // A hole selected, READY, no swing armed, no score card, hit mode on and no putter.
    bool Mesh_CheckShow() const override;
    void ButClick_Event();

  protected:
    void Button_Update() override;
};
