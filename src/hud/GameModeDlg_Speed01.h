#pragma once

#include "hud/GameModeDlg_Button.h"

class Text;

// The speed-unit button of the golf play screens: shows the ball unit's word; the tap steps
// km/h -> mph -> m/s -> ft/s -> km/h for the ball and the club and saves it.
class GameModeDlg_Speed01 : public GameModeDlg_Button {
  public:
    Handle<Text> m_Text;

    static constexpr int kUnitCount = 4;

    void Start() override;
    bool Mesh_CheckShow() const override { return ButtonReady(true); }
    void Mesh_Init();
    void Text_Init();
    void ButCllick();

  protected:
    void Button_Update() override;
};
