#pragma once

#include "hud/GameModeDlg_ReadoutRows.h"

// The putting practice's result rows: distance, side angle, 0.65 times the stored ball and club
// speeds, and the tempo of the newest result; each row's tap switches its spoken read-out.
// The captions are rewritten every frame the body is active.
class GameModeDlg_Result3 : public GameModeDlg_ReadoutRows {
  public:
    Row m_Dist;
    Row m_AngleSide;
    Row m_SpeedBall;
    Row m_SpeedClub;
    Row m_Tempo;

    void Dist_Init();
    void AngleSide_Init();
    void SpeedBall_Init();
    void SpeedClub_Init();
    void Tempo_Init();
    void Dist_Update(const _GolfLib::GolfTempData01* record, int distUnit);
    void AngleSide_Update(const _GolfLib::GolfTempData01* record);
    void SpeedBall_Update(const _GolfLib::GolfTempData01* record, int speedUnit);
    void SpeedClub_Update(const _GolfLib::GolfTempData01* record, int speedUnit);
    void Tempo_Update(const _GolfLib::GolfTempData01* record, const std::string& seconds);

    void ButClick_MoveDistance();
    void ButClick_AngleSide();
    void ButClick_BallSpeed();
    void ButClick_ClubSpeed();
    void ButClick_SwingTempo();

  protected:
    void Rows_Init() override;
    void Panel_Refresh() override;
};
