/*
 * Draws the analysis table for the play user, and nothing when there is none. The title and the
 * rows are built from one copy of the sensor data, so a single pass cannot mix two states of it,
 * and kColumnList places both the header and the cells.
 */
#include "devtools/AnalysisTable.h"
#include "devtools/MainProcessor_DebugKey.h"
#include "model/GolfDocment.h"
#include "platform/widgets/GUI.h"

using _GolfLib::GolfDocment;

void MainProcessor_DebugKey::Drow41() {
    if (GolfDocment::gUser.UserData_GetPlayUser() == nullptr) {
        return;
    }
    GUIStyle style =
        PageStyle(16, FontStyle::Normal, TextAnchor::MiddleCenter, Color(1.0f, 1.0f, 1.0f, 1.0f));
    const DebugSenCopy copy = AnalysisTable::Take(GolfDocment::m_SenData);
    const Rect title(600.0f, 44.0f, 160.0f, 28.0f);
    GUI::Box(title, "");
    GUI::Box(title, AnalysisTable::Title(copy), style);
    for (const AnalysisTable::Column& c : AnalysisTable::kColumnList) {
        const Rect cell(static_cast<float>(c.m_X), static_cast<float>(AnalysisTable::kHeaderY),
                        static_cast<float>(c.m_Width), 28.0f);
        GUI::Box(cell, "");
        GUI::Label(cell, c.m_Title, style);
    }
    for (const AnalysisTable::Row& row : AnalysisTable::Rows(copy)) {
        // The style is shared with the title and header, which therefore have to be drawn before
        // the row colours replace its white.
        style.textColor = row.m_Color;
        // The index pairs cell i with column i, so m_Cells must follow the order and length of
        // kColumnList.
        for (std::size_t i = 0; i < AnalysisTable::kColumnList.size(); ++i) {
            const AnalysisTable::Column& c = AnalysisTable::kColumnList[i];
            const Rect cell(static_cast<float>(c.m_X),
                            static_cast<float>(AnalysisTable::RowY(row.m_Index)),
                            static_cast<float>(c.m_Width), 28.0f);
            GUI::Box(cell, "");
            GUI::Label(cell, row.m_Cells[i], style);
        }
    }
}
