#pragma once

#include "hud/GameModeDlg_Button.h"

class Text;

// The green-speed button of the golf play screens: the tap steps the stored green speed
// 1 -> 2 -> 3 -> 4 -> 5 -> 1 and saves it.
class GameModeDlg_GreenSpeed : public GameModeDlg_Button {
  public:
    Handle<GameObject> m_Image;  // not used
    Handle<Text> m_Text;

    static constexpr int kWrapAt = 6;  // the speed after 5 is 1 again

    void Start() override;
    bool Mesh_CheckShow() const override { return ButtonReady(true); }
    void ButCllick();
    // Writes `value` as "0" into the text.
    void ImageChange(int value);
};
