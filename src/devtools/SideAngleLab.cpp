/*
 * Builds the text of the debug pages from a DebugSenCopy, a copy of motion samples addressed by
 * offset from a base slot. The Take functions choose the base and the window, and the row and line
 * functions then read that copy instead of the live record. For the first page, Recompute clears
 * the lines, writes the raw part through RecomputeRaw and RawLines, then hands a VariantInput to
 * SideAngleVariants::Write for the rest. The functions are static and keep nothing between calls,
 * so the caller owns both the copy and the lines.
 */
#include "devtools/SideAngleLab.h"

#include <cmath>

#include "model/GolfSenData.h"
#include "platform/core/NumberFormat.h"
#include "services/GolfUtil.h"

using _GolfLib::GolfQuatData;
using _GolfLib::GolfSenData;
using _GolfLib::GolfUtil;

namespace {

// The position in this array is the formula number shown to the user, so entries must not be
// reordered. The trailing spaces are part of the displayed text.
constexpr std::array<std::string_view, SideAngleLab::kFormulaCount> kFormulaNames = {
    "원본 R/Q ",
    "원본 F/A ",
    "원본 R/Q + F/A 평균  ",
    "가상 차이만큼 R/Q ",
    "가상 차이만큼 F/A ",
    "가상 차이만큼 R/Q + F/A 평균",
    "진행각도 & 클럽 각도 ",
    "L/A/T로 이용한 R/Q, F/A 작은값",
};

std::string F(float v, std::string_view pattern = "0.00") {
    return SideAngleVariants::Num(v, pattern);
}

// " R " for a value on the right, " L " otherwise, then its size in "00.00".
std::string Side(bool right, float v) {
    // The letter carries the direction, so the sign is stripped from the number: Side(true, -3.2)
    // gives " R 03.20". The caller decides what counts as right, because the sign convention
    // differs between its values.
    return std::string(right ? " R " : " L ") + F(std::fabs(v), "00.00");
}

}  // namespace

std::string_view SideAngleLab::FormulaName(int number) {
    // The range test must come before the cast, since a negative number would turn into a huge
    // index.
    return number >= 0 && number < kFormulaCount ? kFormulaNames[static_cast<std::size_t>(number)]
                                                 : std::string_view();
}

std::string SideAngleLab::FormulaLabel(std::string_view clubName, int number) {
    return "클럽 : " + std::string(clubName) + "  샷타입 [" + std::to_string(number) + "] =>  " +
           std::string(FormulaName(number));
}

std::string SideAngleLab::ViewLabel(int view) {
    return "뷰타입 [ " + std::to_string(view) + " ] =>  " +
           std::string(SideAngleVariants::ViewName(view));
}

DebugSenCopy SideAngleLab::TakePage0(const GolfSenData& data) {
    return DebugSenCopy::Take(data, DebugSenCopy::Base::Impact2, -1, 1);
}

void SideAngleLab::Recompute(Lines& lines, const DebugSenCopy& copy, int view, float testReadyAngle,
                             bool batterRight) {
    // A true result also proves that copy.At(0) is not null, which is what allows the dereference
    // in the call below.
    if (RecomputeRaw(lines, copy)) {
        SideAngleVariants::Write(view, lines,
                                 VariantInput(*copy.At(0), copy, testReadyAngle, batterRight));
    }
}

bool SideAngleLab::RecomputeRaw(Lines& lines, const DebugSenCopy& copy) {
    const GolfQuatData* p = copy.At(0);
    // This test stands before the fill, so a copy without an impact sample keeps the previous
    // texts on screen.
    if (p == nullptr) {
        return false;
    }
    lines.fill(std::string());
    if (copy.m_Ready_State != 0) {
        return false;
    }
    RawLines(lines, copy, *p);
    return true;
}

SideAngleVariants::Input SideAngleLab::VariantInput(const GolfQuatData& p, const DebugSenCopy& copy,
                                                    float testReadyAngle, bool batterRight) {
    // Input holds p by reference and the neighbouring samples as plain pointers, so it must not
    // outlive the samples behind them. The neighbours may be null; p may not.
    SideAngleVariants::Input in{p};
    in.m_Ready_PitchYawRoll = copy.m_Ready_PitchYawRoll;
    in.m_Ready_QuaternionInverse = copy.m_Ready_QuaternionInverse;
    in.m_TestReadyAngle = testReadyAngle;
    in.m_Batter_Right = batterRight;
    in.m_Around = {copy.At(-1), copy.At(0), copy.At(1)};
    return in;
}

void SideAngleLab::RawLines(Lines& lines, const DebugSenCopy& copy, const GolfQuatData& p) {
    const Vector3 rq = GolfUtil::Angle_EulerSigned(p.m_ReadyInfo_Quaternion);
    const Vector3& a = p.m_ReadyInfo_AngleNum;
    const float fa = a.y + a.z;
    // Both angles are negated before averaging, so here a positive mean is right, while for rq.z
    // and fa a negative value is right. With rq.z = -4 and fa = -2 the mean is 3, and all three
    // print as R.
    const float m = (-fa - rq.z) * 0.5f;
    lines[0] = "스윙 ";
    lines[1] = "[원본] 래디 : " + SideAngleVariants::Triple(copy.m_Ready_PitchYawRoll, " , ");
    lines[2] = "[원본] 임팩 : " + SideAngleVariants::Triple(p.m_Next_PitchYawRoll, " , ");
    lines[3] = "[원본] R/Q : " + SideAngleVariants::Triple(rq, " , ");
    lines[4] = "[원본] R/E : " + SideAngleVariants::Triple(a, " , ");
    // The parentheses are needed: they turn each label and value into a std::string first. Without
    // the first pair, two string literals would be added, which does not compile.
    lines[5] = "[원본] 좌우각 : " + ("  [R/Q] " + Side(rq.z < 0.0f, rq.z)) + " , " +
               ("  [F/A] " + Side(fa < 0.0f, fa)) + " , " + ("  [평균] " + Side(m > 0.0f, m));
}

std::array<std::string, 20> SideAngleLab::LineAngleRows(const DebugSenCopy& copy) {
    std::array<std::string, 20> rows;
    for (int i = 0; i < 20; ++i) {
        rows[static_cast<std::size_t>(i)] =
            "[ " + FormatNumber(i, "00") + " ]  : " + "  " +
            F(copy.m_LineAngleTop[static_cast<std::size_t>(i)], "00.00");
    }
    return rows;
}

DebugSenCopy SideAngleLab::TakeCountBack(const GolfSenData& data, bool hitMode, int rows) {
    // The window runs backwards and ends at the base: 20 rows give offsets -19 to 0, the range
    // InclinationRows walks, and 12 rows give -11 to 0 for LeftRightRows.
    return DebugSenCopy::Take(
        data, hitMode ? DebugSenCopy::Base::Impact2 : DebugSenCopy::Base::UpDown, -(rows - 1), 0);
}

std::string_view SideAngleLab::InclinationTitle(bool hitMode) {
    return hitMode ? "[비행 기울기] [ 타격 ] : 임팩트2 기준"
                   : "[비행 기울기] [ 빈스윙 ] : UP/Down 기준";
}

std::string_view SideAngleLab::LeftRightTitle(bool hitMode) {
    return hitMode ? "[ 좌/우각 ] [ 타격   ] : 임팩트2 기준"
                   : "[ 좌/우각 ] [ 빈스윙 ] : UP/Down 기준";
}

std::vector<SideAngleLab::Row> SideAngleLab::InclinationRows(const DebugSenCopy& copy) {
    std::vector<Row> rows;
    for (int n = 0; n < kPage2Rows; ++n) {
        // The slot is filled in even when the sample is missing, and the row is still pushed, so
        // the index in the result always equals n.
        Row row{copy.SlotAt(-n), std::nullopt};
        if (const GolfQuatData* s = copy.At(-n)) {
            // The tilt is the angle between the turned left vector and its own projection on the
            // ground plane. Vector3::Angle has no sign, so v.y is passed along to supply it.
            const Vector3 v = s->m_Next_Quaternion * Vector3::left();
            const float incline =
                GolfUtil::Angle_SignedBy(Vector3::Angle(v, {v.x, 0.0f, v.z}), v.y);
            const Vector3& e = s->m_Next_PitchYawRoll;
            row.m_Text = "[" + FormatNumber(n, "00") + "] [절대각도] " + ("  " + F(e.z, "00.00")) +
                         ("  " + F(e.x, "00.00")) + ("  " + F(e.y, "00.00")) + "  [비행각도]   " +
                         F(incline, "00.00");
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<SideAngleLab::Row> SideAngleLab::LeftRightRows(const DebugSenCopy& copy) {
    const Vector3& p = copy.m_Ready_PitchYawRoll;
    // The ready z angle is left out of this pose, so R/Q[2] does not subtract it from the sample's
    // rotation. It depends on the copy alone and is therefore built once for all rows.
    const Quaternion levelled = Quaternion::Inverse(Quaternion::Euler(p.x, p.y, 0.0f));
    std::vector<Row> rows;
    for (int n = 0; n < kPage3Rows; ++n) {
        Row row{copy.SlotAt(-n), std::nullopt};
        if (const GolfQuatData* s = copy.At(-n)) {
            const Vector3& a = s->m_ReadyInfo_AngleNum;
            const Vector3& e = s->m_Next_PitchYawRoll;
            // The y angle is held at 0 so that heading does not enter this part. Dropping v.z
            // below then gives the sideways lean from straight down, whose sign is chosen later
            // from v.x.
            const Vector3 v = Quaternion::Euler(e.x, 0.0f, e.z) * Vector3::down();
            const float a1 = Vector3::Angle({v.x, v.y, 0.0f}, Vector3::down());
            // Turning the position back by the ready y angle expresses it relative to the ready
            // heading. Its ground angle from the back vector, signed by w.x, is the second part of
            // F/A[3].
            const Vector3 w = GolfUtil::Angle_RotY(-p.y) * s->m_Next_Pos;
            const float a2 =
                GolfUtil::Angle_SignedBy(Vector3::Angle({w.x, 0.0f, w.z}, Vector3::back()), w.x);
            // R/Q[1], R/Q[2], F/A[1] and F/A[2] are negated, so positive matches the side that
            // RawLines marks R. F/A[3] negates just the lean when v.x is above 0: a1 = 5 and a2 =
            // 2 give -5 + 2 = -3.
            row.m_Text =
                "[" + FormatNumber(n, "00") + "]  " +
                ("R/Q[1] " + F(-GolfUtil::Angle_EulerSigned(s->m_ReadyInfo_Quaternion).z) + "  ") +
                ("R/Q[2] " + F(-GolfUtil::Angle_EulerSigned(levelled * s->m_Next_Quaternion).z) +
                 "  ") +
                ("F/A[1] " + F(-(a.y + a.z)) + "  ") + ("F/A[2] " + F(-(e.z + a.y)) + "  ") +
                ("F/A[3] " + F((v.x > 0.0f ? -a1 : a1) + a2) + "  ");
        }
        rows.push_back(std::move(row));
    }
    return rows;
}
