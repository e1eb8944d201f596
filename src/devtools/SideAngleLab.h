#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/DebugSenCopy.h"
#include "devtools/SideAngleVariants.h"

// The texts of the side-angle laboratory's four pages: the names and labels of the first page
// with its log lines (raw lines 0 to 5, then the chosen formula variant), the stored line
// angles, and the flight inclination and left/right angles of the samples counted back from
// the impact. Plain computations over one copy of the motion record.
class SideAngleLab {
  public:
    using Lines = SideAngleVariants::Lines;
    static constexpr int kFormulaCount = 8;
    static constexpr int kPage2Rows = 20;
    static constexpr int kPage3Rows = 12;

    // One row of pages 2 and 3: the ring slot it shows and its text; none where the ring has
    // no sample (the row is left out and the next rows keep their places).
    struct Row {
        int m_Slot = 0;
        std::optional<std::string> m_Text;
    };

    // The formula name of a side-angle formula number; empty outside 0..7.
    static std::string_view FormulaName(int number);
    // "클럽 : " club "  샷타입 [" number "] =>  " and the formula name.
    static std::string FormulaLabel(std::string_view clubName, int number);
    // "뷰타입 [ " view " ] =>  " and the view name.
    static std::string ViewLabel(int view);

    // The copy the first page reads: the samples at the impact slot - 1 .. + 1.
    static DebugSenCopy TakePage0(const _GolfLib::GolfSenData& data);
    // Rewrites the log lines from a copy, as the first page does after drawing them: unchanged
    // without an impact sample; emptied; left empty while a swing is armed; else the raw lines
    // 0 to 5 and the variant of the view type from line 7 on.
    static void Recompute(Lines& lines, const DebugSenCopy& copy, int view, float testReadyAngle,
                          bool batterRight);
    // The first steps of Recompute: true when the raw lines were written and a variant is due.
    static bool RecomputeRaw(Lines& lines, const DebugSenCopy& copy);
    // What the variants read, from the impact sample and the page's copy.
    static SideAngleVariants::Input VariantInput(const _GolfLib::GolfQuatData& p,
                                                 const DebugSenCopy& copy, float testReadyAngle,
                                                 bool batterRight);
    // Raw lines 0 to 5 of the impact sample p.
    static void RawLines(Lines& lines, const DebugSenCopy& copy, const _GolfLib::GolfQuatData& p);

    // Page 1: "[ ii ]  :   aa.aa" for the 20 stored line angles.
    static std::array<std::string, 20> LineAngleRows(const DebugSenCopy& copy);

    // Pages 2 and 3 count back from the base: the impact marker after a ball hit, the sample
    // after the lowest club position after an empty swing.
    static DebugSenCopy TakeCountBack(const _GolfLib::GolfSenData& data, bool hitMode, int rows);
    static std::string_view InclinationTitle(bool hitMode);
    static std::string_view LeftRightTitle(bool hitMode);
    static constexpr std::string_view kInclinationNoSensor =
        "센서에서 들어온것이 아닌관계로 보여주지 않는다.";
    static constexpr std::string_view kLeftRightNoSensor =
        "[ 좌/우각 ] [ 센서대기 ] 보여주지 않는다.";
    static std::vector<Row> InclinationRows(const DebugSenCopy& copy);
    static std::vector<Row> LeftRightRows(const DebugSenCopy& copy);
};
