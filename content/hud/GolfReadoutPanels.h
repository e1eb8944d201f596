#pragma once

class GameModeDlg_LongDist;
class GameModeDlg_MiniDist1;
class GameModeDlg_Result1;
class GameModeDlg_Result2;
class GameModeDlg_Result3;
class GameModeDlg_StrokeDist;
class GameModeDlg_StrokeDist2;
class GameObject;
class Transform;

// The golf read-out panels as the golf mode scenes carry them. Each builder takes the scene's
// named panel object (a widget under the scene's canvas, placed where the scene wants it),
// gives it the size its read-out needs, fills it with its widgets and adds the controller;
// the scene shows, hides and moves the panel object as its own rules say.
namespace GolfReadoutPanels {

// Stroke scenes: `m_DlgDist1`, the distance moved and left while the ball is in play.
GameModeDlg_StrokeDist* AddStrokeDist(GameObject* panel);
// Stroke scenes: `m_DlgDist2`, the information panel (distance and height to the cup, numbers
// only) built first so that it publishes its position, then the distance panel with captions
// and the height mark.
GameModeDlg_StrokeDist2* AddStrokeReady(GameObject* panel);
// Stroke scenes `m_DlgResult1`, long drive `m_DlgResult`: the full-shot results.
GameModeDlg_Result1* AddResult1(GameObject* panel);
// Stroke scenes `m_DlgResult2`: the putt results.
GameModeDlg_Result2* AddResult2(GameObject* panel);
// Long drive `m_DlgDist`.
GameModeDlg_LongDist* AddLongDist(GameObject* panel);
// Mini games `m_DlgDist`.
GameModeDlg_MiniDist1* AddMiniDist1(GameObject* panel);

// The putting practice's read-outs on a canvas of their own under the scene's root: the title
// bar with the shot count at the top left, the set distance and height at the top middle with
// the shot distance and the random target distance below it, the result rows at the left and
// the top view of the last ten stops around the cup at the right.
void AddPuttingPracticePanels(GameObject* screenRoot);

// The gateball practice's result rows (distance moved, to the goal pole, side angle, tempo)
// at the upper left of the practice canvas.
void AddResult4(Transform* canvas);

}  // namespace GolfReadoutPanels
