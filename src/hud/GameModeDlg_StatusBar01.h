#pragma once

#include <array>

#include "hud/GameModeDlg_Panel.h"

class Text;

// The gateball status bar: ball-hit mode, distance to the cup marker and green speed while a
// human player stands at a ready ball, with the optional minimap, retake and result buttons.
// Hides 100 px to the left.
class GameModeDlg_StatusBar01 : public GameModeDlg_Panel {
  public:
    std::array<Handle<GameObject>, 2> m_BallHit_Img;  // 0 hit mode off, 1 on
    Handle<Text> m_Distance_Info;                     // distance to the cup marker
    Handle<Text> m_GreenSpeed_Num;
    Handle<GameObject> m_MiniMapBut;  // optional, with its caption
    Handle<Text> m_MiniMapStr;
    Handle<GameObject> m_MulliganBut;  // optional, with its caption
    Handle<Text> m_MulliganStr;
    Handle<GameObject> m_ResultBut;  // optional, with its caption
    Handle<Text> m_ResultStr;

    bool Mesh_CheckShow() override { return PlayReady(false); }

    void MiniMap_Init();
    void Mulligan_Init();
    void Result_Init();
    void BallHit_Update();
    void Distance_Update();
    void GreenSpeed_Update();
    void Mulligan_Update();
    void Result_Update();

    void ButClick_BallHit();
    void ButClick_Distance();
    void ButClick_GreenSpeed();
    void ButClick_Mulligan();
    void ButClick_Map();
    void ButClick_Result();
    void ButClick_Result2();

  protected:
    Vector3 SlideOffset() const override { return {-100.0f, 0.0f, 0.0f}; }
    void Panel_Init() override;
    void Panel_Refresh() override;
};
