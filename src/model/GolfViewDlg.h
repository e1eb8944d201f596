#pragma once

namespace _GolfLib {

// One flag per popup, raised by the popup when it starts and cleared when it is destroyed.
// Screens test single flags before reacting to touches, sensor keys or the back key.
struct GolfViewDlg {
    // Generic dialog flags; nothing raises them.
    bool m_Dlg_A1 = false;
    bool m_Dlg_A2 = false;
    bool m_Dlg_A3 = false;
    bool m_Dlg_A4 = false;
    bool m_Dlg_A5 = false;
    bool m_Pop_BlueTooth1 = false;  // sensor pairing
    bool m_Pop_BlueTooth2 = false;  // sensor assignment
    bool m_Pop_ClubSelect = false;
    bool m_Pop_GameExit = false;
    bool m_Pop_Loading = false;    // loading scene, cleared when it is destroyed
    bool m_Pop_Loading2 = false;   // raised by the loading scene, cleared when the hole is loaded
    bool m_Pop_Mulligan = false;   // retake popup
    bool m_Pop_Restore = false;    // course-data restore
    bool m_Pop_ScoreCard = false;  // both score cards
    bool m_Pop_MsgBox01 = false;
    bool m_Pop_MsgBox02 = false;
    bool m_Pop_MsgSafety = false;
    bool m_Pop_MsgSafety2 = false;  // sensor-or-touch choice
    bool m_Pop_MsgMethod = false;
    bool m_Pop_MsgHitMode = false;
    bool m_Pop_AngleCorrection1 = false;
    bool m_Pop_Video1 = false;         // swing replay
    bool m_Pop_ClubAnalysis = false;   // raised while the dialog shows a shot
    bool m_PopOpiton_Main = false;     // golf settings
    bool m_PopOpiton_Main2 = false;    // gateball settings
    bool m_PopOpiton_Putting = false;  // in-play putting-practice options
    bool m_PopOpiton_Type01 = false;   // in-play practice options
    bool m_Pop_Info01 = false;
    bool m_Pop_GateBall_Board = false;  // aiming board
    bool m_Pop_Result1 = false;
    bool m_Pop_Result2 = false;
    bool m_Pop_GameGuide1 = false;
    bool m_Pop_GameGuide2 = false;

    // Any generic dialog flag raised.
    bool DlgCheck() const;
    // Any of the popups that block play input: sensor pairing and assignment, club select,
    // exit, loading, retake, message box 1.
    bool PopCheck() const;
    // DlgCheck or PopCheck; the only any-popup check other code calls.
    bool CheckView() const { return DlgCheck() || PopCheck(); }
};

}  // namespace _GolfLib
