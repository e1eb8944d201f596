#pragma once

#include "hud/GameModeDlg_Panel.h"

class Text;

// The court match's title bar: both team totals (even slots lead, odd slots follow), the game
// time left when the match has a game clock, and the score-card button. Hides 320 px to the
// left; stays up during the computer team's turns.
class GameModeDlg_Title01 : public GameModeDlg_Panel {
  public:
    Handle<Text> m_ScoreCap;            // the two team totals
    float m_ScoreTimes = 0.0f;          // s of active body since the last score refresh
    Handle<GameObject> m_TimeGameMesh;  // the game-clock area
    Handle<Text> m_TimeGameCap;         // game time left
    int m_TimeGameShown = -1;           // s the caption shows; -1 before the first

    bool Mesh_CheckShow() override { return PlayReady(true); }

    void Score_Init() { m_ScoreTimes = 0.0f; }
    void TimeGame_Init();
    void Score_Update();
    void TimeGame_Update();
    // Opens the teams' score card; with a swing armed it also stops the sensor's motion
    // stream, waits 20 ms and switches its ready lamp off.
    void ButClick_Score();

  protected:
    Vector3 SlideOffset() const override { return {-320.0f, 0.0f, 0.0f}; }
    void Panel_Init() override;
    void Panel_Refresh() override;
};
