#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/DebugSenCopy.h"
#include "platform/core/Color.h"

// The analysis table's texts: the fourteen ring samples around the impact sample in twelve
// columns of pose and movement values, the rows of the three impact markers coloured, each
// change column against the last row shown.
class AnalysisTable {
  public:
    static constexpr int kRows = 14;
    static constexpr int kColumns = 12;
    static constexpr int kHeaderY = 80;

    struct Column {
        std::string_view m_Title;
        int m_X = 0;
        int m_Width = 0;
    };
    static const std::array<Column, kColumns> kColumnList;

    // One row that has a sample: its place k (0 to 13), slot, colour and cell texts.
    struct Row {
        int m_Index = 0;
        int m_Slot = 0;
        Color m_Color = Color::white();
        std::array<std::string, kColumns> m_Cells;
    };

    // The copy the table reads: the samples at the impact slot - 7 .. + 6.
    static DebugSenCopy Take(const _GolfLib::GolfSenData& data);
    // "추가 분석 : " and the outcome code of the impact search.
    static std::string Title(const DebugSenCopy& copy);
    // The rows of the samples that exist, in order; none while a swing is armed.
    static std::vector<Row> Rows(const DebugSenCopy& copy);
    // The y of row k.
    static int RowY(int k) { return 122 + 32 * k; }
};
