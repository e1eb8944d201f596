#pragma once

class GameModeDlg_StatusBar02;
class GameModeDlg_StatusBar03;
class GameModeDlg_UserLevel;
class GameObject;
class Transform;

// The gateball court match's panels on a canvas of their own under the screen's root object:
// the status bar at the lower left (minimap, retake and result buttons), the title bar at the
// top left, the shot clock and the sensor status panel.
void AddCourtPanels(GameObject* screenRoot);
// The gateball practice's panels: the status bar (target distance and statistics buttons),
// the practice status bar at the lower right (information, batting side, speed unit, exit),
// the sensor status panel, the level label and the result rows with their read-out switches.
void AddPracticePanels(GameObject* screenRoot);
// The practice panels one by one on a panels canvas, each where AddPracticePanels puts it: the
// practice status bar at the lower right (with `plate`, the putting green button at its left
// end), the sensor status panel below it, the level label at the top left.
GameModeDlg_StatusBar02* AddStatusBar02(Transform* canvas, bool plate);
GameModeDlg_StatusBar03* AddStatusBar03(Transform* canvas);
GameModeDlg_UserLevel* AddUserLevel(Transform* canvas);
// The scenes of the in-play option panels and the templates of the banners, toasts and golf
// effects.
void RegisterHudContent();
