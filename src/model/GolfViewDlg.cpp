/*
 * Folds popup flags into two answers; flags missing from both lists, such as m_Pop_Video1, never
 * affect CheckView.
 */
#include "model/GolfViewDlg.h"

namespace _GolfLib {

bool GolfViewDlg::DlgCheck() const {
    return m_Dlg_A1 || m_Dlg_A2 || m_Dlg_A3 || m_Dlg_A4 || m_Dlg_A5;
}

bool GolfViewDlg::PopCheck() const {
    return m_Pop_BlueTooth1 || m_Pop_BlueTooth2 || m_Pop_ClubSelect || m_Pop_GameExit ||
           m_Pop_Loading || m_Pop_Mulligan || m_Pop_MsgBox01;
}

}  // namespace _GolfLib
