#pragma once

#include "platform/core/Vector2.h"

class GameObject;

// The golf play screens' setting buttons, labels and club indicator, built into the panel
// objects the mode scenes carry (m_DlgBatter, m_DlgClub, m_DlgArea, ...): each adds its
// controller to `panel` (a widget of the scene's canvas, which stays active), gives the panel
// its control's size and builds the body and widgets over it; the scene then places the panel
// (Place). Called inside a scene build.
namespace GolfControls {

// Puts `panel` at `position` from the anchor point `anchor` of its parent, which is also its
// pivot (as WidgetKit places widgets).
void Place(GameObject* panel, Vector2 anchor, Vector2 position);

// Setting buttons.
void AddAngleCorrection(GameObject* panel);  // GameModeDlg_AngleCorrection1
void AddBatter(GameObject* panel);           // GameModeDlg_Batter
void AddClubAnalysis(GameObject* panel);     // GameModeDlg_ClubAnalysis
void AddClubSpin(GameObject* panel);         // GameModeDlg_ClubSpin
void AddGreenSpeed(GameObject* panel);       // GameModeDlg_GreenSpeed
void AddGrid(GameObject* panel);             // GameModeDlg_Grid
void AddMulligan(GameObject* panel);         // GameModeDlg_Mulligan
void AddScoreCard(GameObject* panel);        // GameModeDlg_ScoreCard
void AddSpeed(GameObject* panel);            // GameModeDlg_Speed01
// Labels.
void AddArea(GameObject* panel);             // GameModeDlg_Area with its eight backgrounds
void AddLongPlayer(GameObject* panel);       // GameModeDlg_LongPlayer
void AddMiniModeTitle(GameObject* panel);    // GameModeDlg_MiniModeTitle
void AddShotCount(GameObject* panel);        // GameModeDlg_ShotCount
void AddMiniTargetScore(GameObject* panel);  // GameModeDlg_MiniTargetScore
// The club indicator.
void AddClubSelect(GameObject* panel);  // GamePlay_ClubSelect

}  // namespace GolfControls
