/*
 * Turns a locked copy of the motion samples around the second impact marker into the texts of a
 * debug table. Take fixes the window of samples, and Title and Rows then read only that copy, so
 * both describe the same moment. Rows walks the window from the earliest offset to the latest and
 * carries three values from one shown row to the next, from which the change and ratio columns are
 * made. The order of the cells in Rows must follow the order of the column list.
 */
#include "devtools/AnalysisTable.h"

#include <cmath>

#include "devtools/SideAngleVariants.h"
#include "model/GolfSenData.h"
#include "platform/core/NumberFormat.h"
#include "services/GolfUtil.h"

using _GolfLib::GolfQuatData;
using _GolfLib::GolfUtil;

// Each column starts 5 px after the one before ends, so widening one means moving all that follow:
// 295 + 220 + 5 = 520.
const std::array<AnalysisTable::Column, AnalysisTable::kColumns> AnalysisTable::kColumnList = {{
    {"Slot", 70, 70},
    {"M", 145, 70},
    {"R/3D", 220, 70},
    {"R/Q", 295, 220},
    {"R/E", 520, 220},
    {"A/R", 745, 70},
    {"F/A", 820, 70},
    {"F/A변동", 895, 70},
    {"L/A", 970, 70},
    {"L/A/T", 1045, 70},
    {"M/P/Z", 1120, 70},
    {"R/Q/M1/Z", 1195, 70},
}};

namespace {

constexpr int kFirstOffset = -7;

// A divisor for the next row: the magnitude, 1 in place of exactly 0.
float Divisor(float v) {
    const float a = std::fabs(v);
    return a == 0.0f ? 1.0f : a;
}

}  // namespace

DebugSenCopy AnalysisTable::Take(const _GolfLib::GolfSenData& data) {
    // Both ends are inclusive: -7 + 14 - 1 = 6, which gives fourteen offsets.
    return DebugSenCopy::Take(data, DebugSenCopy::Base::Impact2, kFirstOffset,
                              kFirstOffset + kRows - 1);
}

std::string AnalysisTable::Title(const DebugSenCopy& copy) {
    return "추가 분석 : " + std::to_string(copy.m_HitNum_ImpactEx);
}

std::vector<AnalysisTable::Row> AnalysisTable::Rows(const DebugSenCopy& copy) {
    std::vector<Row> rows;
    if (copy.m_Ready_State != 0) {
        return rows;
    }
    // These seeds make the first shown row print its own magnitudes: |fa - 0|, move / 1 and turn /
    // 1.
    float prevFa = 0.0f;
    float prevMove = 1.0f;
    float prevTurn = 1.0f;
    for (int k = 0; k < kRows; ++k) {
        const int offset = kFirstOffset + k;
        const GolfQuatData* s = copy.At(offset);
        if (s == nullptr) {
            // The carried values stay untouched here, so the next row compares with the last one
            // shown, and its m_Index keeps the gap.
            continue;
        }
        Row row;
        row.m_Index = k;
        row.m_Slot = copy.SlotAt(offset);
        // The last impact marker wins where they share a slot, as for the putter.
        if (row.m_Slot == copy.m_HitNum_Impact3) {
            row.m_Color = Color::green();
        } else if (row.m_Slot == copy.m_HitNum_Impact2) {
            row.m_Color = Color::red();
        } else if (row.m_Slot == copy.m_HitNum_Impact1) {
            row.m_Color = Color::yellow();
        }
        const Vector3& a = s->m_ReadyInfo_AngleNum;
        const float fa = a.y + a.z;
        // Height is dropped from both directions, so the L/A angle is measured on the ground
        // plane.
        const Vector3 ready = Vector3(s->m_Ready_Pos.x, 0.0f, s->m_Ready_Pos.z).normalized();
        const Vector3 step =
            Vector3(s->m_Next_Pos.x - s->m_Prev_Pos.x, 0.0f, s->m_Next_Pos.z - s->m_Prev_Pos.z)
                .normalized();
        const float move = std::fabs(s->m_Move_AngleNum.y);
        const float turn = std::fabs(s->m_ReadyQuat_AngleMove1.y);
        row.m_Cells = {
            FormatNumber(row.m_Slot, "00000"),
            FormatNumber(s->m_Move_Angle, "00.00"),
            FormatNumber(s->m_ReadyInfo_Angle, "000.00"),
            SideAngleVariants::Triple(GolfUtil::Angle_EulerSigned(s->m_ReadyInfo_Quaternion), " , ",
                                      "000.00"),
            SideAngleVariants::Triple(a, " , ", "000.00"),
            FormatNumber(s->m_Move_AngleRatio, "00.000"),
            FormatNumber(fa, "000.00"),
            FormatNumber(std::fabs(fa - prevFa), "000.00"),
            FormatNumber(Vector3::Angle(ready, step), "000.00"),
            FormatNumber(GolfUtil::Angle_LineTop(s->m_Prev_PosEx, s->m_Next_PosEx), "00.00"),
            FormatNumber(move / prevMove, "00.000"),
            FormatNumber(turn / prevTurn, "00.000"),
        };
        // Turns of 2, 0 and 3 print 2, 0 and 3: the zero is replaced by 1 before it divides the
        // third.
        prevFa = fa;
        prevMove = Divisor(move);
        prevTurn = Divisor(turn);
        rows.push_back(std::move(row));
    }
    return rows;
}
