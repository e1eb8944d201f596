/*
 * Checks which of the 33 dialog and popup flags in GolfViewDlg count for DlgCheck, for PopCheck or
 * for neither, and that CheckView is true when either of the two is. A table names each flag with
 * its expected answers, and one loop sets them one at a time. The size assertions tie the table to
 * the class.
 */
#include "model/GolfViewDlg.h"

#include <gtest/gtest.h>

using namespace _GolfLib;

namespace {

// A flag added to the class changes its size and stops the build here, which is the cue to add a
// row to kFlags. The assertion after the table holds the rows to the same number.
static_assert(sizeof(GolfViewDlg) == 33, "one byte flag per dialog and popup, nothing else");

struct FlagCase {
    // Shown in the trace of a failure, since a pointer to member can't be printed as a name.
    const char* name;
    // A pointer to member lets the loop set and read any flag from its row.
    bool GolfViewDlg::*flag;
    bool dlg;  // counts for DlgCheck
    bool pop;  // counts for PopCheck
};

// Similar names don't count alike: m_Pop_Loading counts for PopCheck, but m_Pop_Loading2 does not.
// No row counts for both checks.
constexpr FlagCase kFlags[] = {
    {"m_Dlg_A1", &GolfViewDlg::m_Dlg_A1, true, false},
    {"m_Dlg_A2", &GolfViewDlg::m_Dlg_A2, true, false},
    {"m_Dlg_A3", &GolfViewDlg::m_Dlg_A3, true, false},
    {"m_Dlg_A4", &GolfViewDlg::m_Dlg_A4, true, false},
    {"m_Dlg_A5", &GolfViewDlg::m_Dlg_A5, true, false},
    {"m_Pop_BlueTooth1", &GolfViewDlg::m_Pop_BlueTooth1, false, true},
    {"m_Pop_BlueTooth2", &GolfViewDlg::m_Pop_BlueTooth2, false, true},
    {"m_Pop_ClubSelect", &GolfViewDlg::m_Pop_ClubSelect, false, true},
    {"m_Pop_GameExit", &GolfViewDlg::m_Pop_GameExit, false, true},
    {"m_Pop_Loading", &GolfViewDlg::m_Pop_Loading, false, true},
    {"m_Pop_Loading2", &GolfViewDlg::m_Pop_Loading2, false, false},
    {"m_Pop_Mulligan", &GolfViewDlg::m_Pop_Mulligan, false, true},
    {"m_Pop_Restore", &GolfViewDlg::m_Pop_Restore, false, false},
    {"m_Pop_ScoreCard", &GolfViewDlg::m_Pop_ScoreCard, false, false},
    {"m_Pop_MsgBox01", &GolfViewDlg::m_Pop_MsgBox01, false, true},
    {"m_Pop_MsgBox02", &GolfViewDlg::m_Pop_MsgBox02, false, false},
    {"m_Pop_MsgSafety", &GolfViewDlg::m_Pop_MsgSafety, false, false},
    {"m_Pop_MsgSafety2", &GolfViewDlg::m_Pop_MsgSafety2, false, false},
    {"m_Pop_MsgMethod", &GolfViewDlg::m_Pop_MsgMethod, false, false},
    {"m_Pop_MsgHitMode", &GolfViewDlg::m_Pop_MsgHitMode, false, false},
    {"m_Pop_AngleCorrection1", &GolfViewDlg::m_Pop_AngleCorrection1, false, false},
    {"m_Pop_Video1", &GolfViewDlg::m_Pop_Video1, false, false},
    {"m_Pop_ClubAnalysis", &GolfViewDlg::m_Pop_ClubAnalysis, false, false},
    {"m_PopOpiton_Main", &GolfViewDlg::m_PopOpiton_Main, false, false},
    {"m_PopOpiton_Main2", &GolfViewDlg::m_PopOpiton_Main2, false, false},
    {"m_PopOpiton_Putting", &GolfViewDlg::m_PopOpiton_Putting, false, false},
    {"m_PopOpiton_Type01", &GolfViewDlg::m_PopOpiton_Type01, false, false},
    {"m_Pop_Info01", &GolfViewDlg::m_Pop_Info01, false, false},
    {"m_Pop_GateBall_Board", &GolfViewDlg::m_Pop_GateBall_Board, false, false},
    {"m_Pop_Result1", &GolfViewDlg::m_Pop_Result1, false, false},
    {"m_Pop_Result2", &GolfViewDlg::m_Pop_Result2, false, false},
    {"m_Pop_GameGuide1", &GolfViewDlg::m_Pop_GameGuide1, false, false},
    {"m_Pop_GameGuide2", &GolfViewDlg::m_Pop_GameGuide2, false, false},
};
static_assert(std::size(kFlags) == 33);

TEST(GolfViewDlgTest, EachFlagAloneCountsOnlyForItsChecks) {
    const GolfViewDlg none;
    EXPECT_FALSE(none.CheckView());
    for (const FlagCase& c : kFlags) {
        SCOPED_TRACE(c.name);
        // A new object for each row keeps the flag of the row before from affecting the checks.
        GolfViewDlg dlg;
        EXPECT_FALSE(dlg.*c.flag);
        dlg.*c.flag = true;
        EXPECT_EQ(dlg.DlgCheck(), c.dlg);
        EXPECT_EQ(dlg.PopCheck(), c.pop);
        // A flag that counts for neither check must leave CheckView false even though it is set.
        EXPECT_EQ(dlg.CheckView(), c.dlg || c.pop);
    }
}

}  // namespace
