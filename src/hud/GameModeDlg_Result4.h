#pragma once

#include "hud/GameModeDlg_ReadoutRows.h"

// The gateball practice's result rows: distance moved, distance to the goal pole, side angle
// and tempo of the newest result; each row's tap switches its spoken read-out. The tempo
// switch answers only with sensor play on, and its colour follows it every frame.
class GameModeDlg_Result4 : public GameModeDlg_ReadoutRows {
  public:
    Row m_Dist1;
    Row m_Dist2;
    Row m_AngleSide;
    Row m_Tempo;

    void Dist1_Init();
    void Dist2_Init();
    void AngleSide_Init();
    void Tempo_Init();
    void Dist1_Update(const _GolfLib::GolfTempData01* record, int distUnit);
    void Dist2_Update(const _GolfLib::GolfTempData01* record, int distUnit);
    void AngleSide_Update(const _GolfLib::GolfTempData01* record);
    void Tempo_Update(const _GolfLib::GolfTempData01* record, const std::string& seconds);

    void ButClick_MoveDistance1();
    void ButClick_MoveDistance2();
    void ButClick_AngleSide();
    // Silent and without effect while sliding or with sensor play off.
    void ButClick_SwingTempo();

  protected:
    void Rows_Init() override;
    void Panel_Refresh() override;
};
