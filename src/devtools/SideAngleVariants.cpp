#include "devtools/SideAngleVariants.h"

#include <cmath>

#include "platform/core/NumberFormat.h"
#include "services/GolfUtil.h"

using _GolfLib::GolfQuatData;
using _GolfLib::GolfUtil;

namespace {

// The index is the view number and must stay in step with the function table in Write, otherwise a
// page would show one formula's name above another's numbers.
constexpr std::array<std::string_view, SideAngleVariants::kViewCount> kViewNames = {
    "실시간 가상 차이 ",
    "점의 공식",
    "R/E 공식으로 체크  ",
    "테스트 코드 1 ",
    "L/A/T를 이용한 R/Q, F/A 작은것",
    "진행 & 클럽 각도 계산",
    "R/E을 Patch만큼 회전 계산후 F/A2",
    "레디, 임팩 각도를 수평으로 계산후 처리",
    "클럽해드 공식1",
    "원본 4원수 처리",
    "클럽해드 공식2",
    "각 축을 Patch로 계산",
    "R/Q, F/Q 큰것 제외 합계 or 평균",
};

std::string F(float v) {
    return SideAngleVariants::Num(v);
}

// The left vector's angle after roll then pitch, signed by the turned vector's height.
float FaceLeftSigned(float pitch, float roll) {
    return GolfUtil::Angle_SignedBy(GolfUtil::Angle_FaceLeftAngle(pitch, roll),
                                    GolfUtil::Angle_FaceLeft(pitch, roll).y);
}

// The x angle of the rotation built from four raw values in the given order.
float PitchOf(float a, float b, float c, float d) {
    return GolfUtil::Angle_EulerSigned(Quaternion(a, b, c, d)).x;
}

Quaternion Raw(const Vector4& v) {
    return {v.x, v.y, v.z, v.w};
}

// Exchanges the first and third values and leaves the other two: (1, 2, 3, 4) is read as (3, 2, 1,
// 4). View09 uses it to show the same reading under both orders.
Quaternion RawSwapXZ(const Vector4& v) {
    return {v.z, v.y, v.x, v.w};
}

std::string XYZ(std::string_view head, const Vector3& v) {
    return std::string(head) + " [X] : " + F(v.x) + " [Y] : " + F(v.y) + " [Z] : " + F(v.z);
}

// The three labels are fixed text, so the array must hold the 40, 50 and 60 percent results in
// that order, as View03 fills it.
std::string Percents(const std::array<float, 3>& v) {
    return "  [40%] " + SideAngleVariants::Num(v[0], "00.00") + " , " + "  [50%] " +
           SideAngleVariants::Num(v[1], "00.00") + " , " + "  [60%] " +
           SideAngleVariants::Num(v[2], "00.00");
}

// One stage of the drop-the-largest variant: its four lines from first on, when the list
// holds three values.
void DropStage(SideAngleVariants::Lines& lines, int first, std::string_view head,
               const std::vector<float>& values) {
    float k0 = 0.0f;
    float k1 = 0.0f;
    float final = 0.0f;
    // With other than three values nothing is written, not even the heading, so the four lines
    // stay as the caller left them.
    if (!SideAngleVariants::DropLargest(values, k0, k1, final)) {
        return;
    }
    const auto at = [&](int i) -> std::string& { return lines[static_cast<std::size_t>(i)]; };
    at(first) = std::string(head);
    at(first + 1) = "[ List 1 ] : ";
    for (float v : values) {
        at(first + 1) += "  " + F(v);
    }
    // The two kept values appear in their original order, so they can be matched against List 1
    // above.
    at(first + 2) = "[ List 2 ] : " + ("  " + F(k0)) + ("  " + F(k1));
    at(first + 3) = "[ 최종각도 ] : " + F(final);
}

std::string& Line(SideAngleVariants::Lines& lines, int i) {
    return lines[static_cast<std::size_t>(i)];
}

}  // namespace

std::string SideAngleVariants::Num(float v, std::string_view pattern) {
    return FormatNumber(v, pattern);
}

std::string SideAngleVariants::Triple(const Vector3& v, std::string_view sep,
                                      std::string_view pattern) {
    return Num(v.z, pattern) + std::string(sep) + Num(v.x, pattern) + std::string(sep) +
           Num(v.y, pattern);
}

bool SideAngleVariants::DropLargest(const std::vector<float>& values, float& k0, float& k1,
                                    float& final) {
    if (values.size() != 3) {
        return false;
    }
    std::size_t drop = 0;
    for (std::size_t i = 1; i < 3; ++i) {
        // The comparison is by magnitude, so a large negative value can be the one dropped. In {3,
        // -5, 4} the -5 goes, and 3 and 4 remain.
        if (std::fabs(values[i]) > std::fabs(values[drop])) {
            drop = i;
        }
    }
    std::vector<float> kept;
    for (std::size_t i = 0; i < 3; ++i) {
        if (i != drop) {
            kept.push_back(values[i]);
        }
    }
    k0 = kept[0];
    k1 = kept[1];
    // Zero belongs to neither side, so a pair containing it is summed and not halved: 0 and 4 give
    // 4, not 2.
    const bool oneSide = (k0 > 0.0f && k1 > 0.0f) || (k0 < 0.0f && k1 < 0.0f);
    // Values that agree in direction are averaged, as 3 and 4 give 3.5. Opposed values are added
    // so that they partly cancel, as 2 and -1 give 1.
    final = oneSide ? (k0 + k1) * 0.5f : k0 + k1;
    return true;
}

std::string_view SideAngleVariants::ViewName(int view) {
    return view >= 0 && view < kViewCount ? kViewNames[static_cast<std::size_t>(view)]
                                          : std::string_view();
}

void SideAngleVariants::Write(int view, Lines& lines, const Input& in) {
    using Variant = void (*)(Lines&, const Input&);
    // The position is the view number. The array size is fixed by kViewCount, so an entry left out
    // would compile as a null pointer and fail when called.
    static constexpr std::array<Variant, kViewCount> kVariants = {
        View00, View01, View02, View03, View04, View05, View06,
        View07, View08, View09, View10, View11, View12};
    if (view >= 0 && view < kViewCount) {
        kVariants[static_cast<std::size_t>(view)](lines, in);
    }
}

void SideAngleVariants::View00(Lines& lines, const Input& in) {
    const GolfQuatData& p = in.P;
    const float t0 = in.m_TestReadyAngle;
    // The pitch argument is the ready x angle moved by the virtual one, and the last argument is
    // the opposite of that shift. A ready x of 10 with t0 = 5 passes 15 and -5.
    const Quaternion qr =
        GolfUtil::Angle_LevelPitch(p.m_Ready_Quaternion, p.m_Ready_PitchYawRoll.x + t0, -t0);
    // Removes the virtual angle from the relative x angle. If that relative angle is impact x
    // minus ready x, both poses get the same pitch argument: ready 10, impact 17 and t0 = 5 give t
    // = 2, and 17 - 2 = 15 equals 10 + 5.
    const float t = p.m_ReadyInfo_AngleNum.x - t0;
    const Quaternion qi =
        GolfUtil::Angle_LevelPitch(p.m_Next_Quaternion, p.m_Next_PitchYawRoll.x - t, t);
    const Vector3 rq = GolfUtil::Angle_QuaternionMove(qr, qi);
    // The axis difference is taken from the two adjusted rotations and not from the stored angles,
    // so F/A reflects the same virtual poses as R/Q.
    const Vector3 d = GolfUtil::Angle_AxisMove(qr.eulerAngles(), qi.eulerAngles());
    Line(lines, 7) = "[가상] 래디 : " + Triple(GolfUtil::Angle_EulerSigned(qr), " , ");
    Line(lines, 8) = "[가상] 임팩 : " + Triple(GolfUtil::Angle_EulerSigned(qi), " , ");
    Line(lines, 9) = "[가상] R/Q : " + Triple(rq, " , ");
    Line(lines, 10) = "[가상] R/E : " + Triple(d, " , ");
    // The sum is negated here and rq.z is negated where it is printed, so both share one sign.
    // With rq.z = -4 and d.y + d.z = -2 the line shows 4, 2 and the mean 3.
    const float fa = -(d.y + d.z);
    Line(lines, 11) =
        "[가상] 좌우각 : R/Q " + F(-rq.z) + "  F/A  " + F(fa) + "  평균 " + F((fa - rq.z) * 0.5f);
}

void SideAngleVariants::View01(Lines& lines, const Input& in) {
    const Vector3& ge = in.m_Ready_PitchYawRoll;
    const Vector3& ne = in.P.m_Next_PitchYawRoll;
    // The y angle of the pose is not used, so heading has no influence on this formula. The result
    // is impact minus ready: 6 at impact and 2 at ready give 4.
    const float aR = FaceLeftSigned(ge.x, ge.z);
    const float aI = FaceLeftSigned(ne.x, ne.z);
    Line(lines, 7) = "[점의 공식] 레디 각도    : " + F(aR);
    Line(lines, 8) = "[점의 공식] 임펙 각도1   : " + F(aI);
    Line(lines, 9) = "[점의 공식] 예상 출발각1 : " + F(aI - aR);
}

void SideAngleVariants::View02(Lines& lines, const Input& in) {
    const GolfQuatData& p = in.P;
    // The order matters because rotations do not commute: the left vector is turned by the
    // relative y angle first, and that result then goes through RotX with the impact z angle.
    const Vector3 w = GolfUtil::Angle_RotX(p.m_Next_PitchYawRoll.z) *
                      (GolfUtil::Angle_RotY(p.m_ReadyInfo_AngleNum.y) * Vector3::left());
    // Flattening w onto the ground plane gives the size of the angle, and the relative y angle
    // supplies the sign that Vector3::Angle cannot give.
    const float a = GolfUtil::Angle_SignedBy(Vector3::Angle({w.x, 0.0f, w.z}, Vector3::left()),
                                             p.m_ReadyInfo_AngleNum.y);
    Line(lines, 7) = "[ 가상의 임팩트 회전 각도 ]";
    Line(lines, 8) = "[ 가상 점 ]    " + F(w.x) + "  ,  " + F(w.y) + "  ,  " + F(w.z);
    Line(lines, 9) = "[ 평면 점 ]    " + F(w.x) + "  ,  " + F(0.0f) + "  ,  " + F(w.z);
    Line(lines, 10) = "[ 보정 각도 ]  " + F(a);
    // The corrected angle replaces the plain y angle in the usual sum, which is then negated: a =
    // 3 and an impact z of -5 give 2.
    Line(lines, 11) = "[ 예상 실제 출발 각도 ]  " + F(-(a + p.m_Next_PitchYawRoll.z));
}

void SideAngleVariants::View03(Lines& lines, const Input& in) {
    const GolfQuatData& p = in.P;
    const Vector3 rq = GolfUtil::Angle_QuaternionMove(p.m_Ready_Quaternion, p.m_Next_Quaternion);
    // Shares of the y angle that are tried as corrections to the z angle. With rq.y = 5 they are
    // 2, 2.5 and 3.
    const std::array<float, 3> k = {0.4f * rq.y, 0.5f * rq.y, 0.6f * rq.y};
    const Vector3 d = GolfUtil::Angle_AxisMove(p.m_Ready_PitchYawRoll, p.m_Next_PitchYawRoll);
    std::array<float, 3> diff{};
    std::array<float, 3> sum{};
    std::array<float, 3> dev{};
    for (std::size_t i = 0; i < 3; ++i) {
        // For rq.z = 10 and shares 2, 2.5 and 3, the differences are 8, 7.5 and 7 and the sums 12,
        // 12.5 and 13. With d.z = 9 the deviations from the differences are 1, 1.5 and 2.
        diff[i] = rq.z - k[i];
        sum[i] = rq.z + k[i];
        dev[i] = d.z - diff[i];
    }
    Line(lines, 7) = "R/Q의 Z축 비율 ";
    Line(lines, 8) = Percents(k);
    Line(lines, 9) = "Q/A : ( R/Q의 X값 ) + ( R/Q의 Z축 비율 )";
    Line(lines, 10) = Percents(sum);
    Line(lines, 11) = "R/Q 차이 : ( R/Q의 X값 ) - ( R/Q의 Z축 비율 ) ";
    Line(lines, 12) = Percents(diff);
    Line(lines, 13) = "회전 편차 : ( R/E의 X값 ) - ( R/Q 차이 )";
    Line(lines, 14) = Percents(dev);
}

void SideAngleVariants::View04(Lines& lines, const Input& in) {
    const GolfQuatData& p = in.P;
    const float lat = GolfUtil::Angle_LineTop(p.m_Prev_PosEx, p.m_Next_PosEx);
    const Vector3 rq = GolfUtil::Angle_EulerSigned(p.m_ReadyInfo_Quaternion);
    const float fa = p.m_ReadyInfo_AngleNum.y + p.m_ReadyInfo_AngleNum.z;
    // The choice rests on the distance to the line angle, not on which candidate is smaller. With
    // lat = -3, rq.z = -5 and fa = -2 the distances are 2 and 1, so fa wins and prints as R 02.00.
    const float dq = lat - rq.z;
    const float df = lat - fa;
    // A tie goes to the F/A value.
    const float final = std::fabs(dq) < std::fabs(df) ? rq.z : fa;
    Line(lines, 7) = "[ L/A/T를 이용한 R/Q, F/A 작은것 ]";
    Line(lines, 8) = "Line Angle Top : " + Num(lat, "00.00");
    Line(lines, 9) = std::string("R/Q  :   ") + "차이 :   " + Num(dq, "00.00") + "  ,  " +
                     "절대 :   " + Num(std::fabs(dq), "00.00");
    Line(lines, 10) = std::string("F/A  :   ") + "차이 :   " + Num(df, "00.00") + "  ,  " +
                      "절대 :   " + Num(std::fabs(df), "00.00");
    // A result of exactly 0 is labelled L, because R needs a negative value.
    Line(lines, 11) = std::string("최종각도 : ") + (final < 0.0f ? " [ R ] " : " [ L ] ") +
                      Num(std::fabs(final), "00.00");
}

void SideAngleVariants::View05(Lines& lines, const Input& in) {
    const GolfQuatData& p = in.P;
    const float pitch = p.m_Next_PitchYawRoll.x;
    // The second estimate moves the travel angle by 15 degrees, with the direction mirrored for
    // the other batting side.
    const float offset = in.m_Batter_Right ? 15.0f : -15.0f;
    // The three angles share the impact x angle and differ in the second argument: relative y,
    // relative y with the offset, and the impact z angle for the club. This puts travel and club
    // on one scale before they are mixed.
    const float a1 = FaceLeftSigned(pitch, p.m_ReadyInfo_AngleNum.y);
    const float a2 = FaceLeftSigned(pitch, p.m_ReadyInfo_AngleNum.y + offset);
    const float c = FaceLeftSigned(pitch, p.m_Next_PitchYawRoll.z);
    const auto estimate = [c](float a) {
        // Both must lie strictly on the same side of 0. A zero on either side falls through to the
        // weighted mix, so a = 0 and c = 10 give 4.
        const bool oneSide = (a < 0.0f && c < 0.0f) || (a > 0.0f && c > 0.0f);
        if (oneSide) {
            // Takes 80 percent of the sum, not of the mean: a = 5 and c = 10 give 12.
            return std::string("[비율] 5:5 , [합계] 80% ") + "[ 출발각 ] " + F((a + c) * 0.8f);
        }
        // The travel angle weighs 60 and the club angle 40: a = -5 and c = 10 give (-300 + 400) *
        // 0.01 = 1.
        return std::string("[비율] 6:4 , [합계] 100% ") + "[ 출발각 ] " +
               F((60.0f * a + 40.0f * c) * 0.01f);
    };
    Line(lines, 7) = "[ 진행 & 클럽 공식 ]";
    Line(lines, 8) = "[ 진행 각도 1 ] [ 보정 00도 ] :  " + F(a1);
    Line(lines, 9) = "[ 진행 각도 2 ] [ 보정 15도 ] :  " + F(a2);
    Line(lines, 10) = "[ 클럽 각도 ]  :  " + F(c);
    Line(lines, 11) = "[예상 1] => " + estimate(a1);
    Line(lines, 12) = "[예상 2] => " + estimate(a2);
}

void SideAngleVariants::View06(Lines& lines, const Input& in) {
    const Vector3& a = in.P.m_ReadyInfo_AngleNum;
    // The relative z and y angles are each turned together with the relative x angle, and each
    // result takes its sign from the angle it started from. Their negated sum is the counterpart
    // of the plain F/A value.
    const float roll = GolfUtil::Angle_SignedBy(GolfUtil::Angle_FaceLeftAngle(a.x, a.z), a.z);
    const float yaw = GolfUtil::Angle_SignedBy(GolfUtil::Angle_FaceLeftAngle(a.x, a.y), a.y);
    Line(lines, 7) = "[ R/E의 값을 Patch의 값으로 회전후 F/A2 계산 ]";
    Line(lines, 8) = "[ ROOL ] " + F(roll);
    Line(lines, 9) = "[ YAW  ] " + F(yaw);
    Line(lines, 10) = "[ F/A2 ] " + F(-(yaw + roll));
    // This is fixed text and does not depend on the values computed above.
    Line(lines, 11) = "결론 : F/A보다는 약간 각도가 줄어드는것으로 파악됨";
}

void SideAngleVariants::View07(Lines& lines, const Input& in) {
    const auto level = [](const Vector3& e) {
        // The x angle is folded into the y and z angles and then set to 0, so neither levelled
        // pose carries a pitch of its own. Both comparisons below work on these reduced angles.
        return Vector3(0.0f, GolfUtil::Angle_SignedBy(GolfUtil::Angle_FaceLeftAngle(e.x, e.y), e.y),
                       GolfUtil::Angle_SignedBy(GolfUtil::Angle_FaceLeftAngle(e.x, e.z), e.z));
    };
    const Vector3 r = level(in.P.m_Ready_PitchYawRoll);
    const Vector3 i = level(in.P.m_Next_PitchYawRoll);
    // The rotations are rebuilt from the levelled angles, since the stored quaternions still
    // contain the pitch.
    const Vector3 rq = GolfUtil::Angle_QuaternionMove(Quaternion::Euler(r), Quaternion::Euler(i));
    const Vector3 d = GolfUtil::Angle_AxisMove(r, i);
    constexpr std::string_view kSep = "  ,  ";
    Line(lines, 7) = "[ 레디, 임팩 각도를 수평으로 계산후 처리 ]";
    Line(lines, 8) = "[ 변환 레디 오일러 ] : " + Triple(r, kSep);
    Line(lines, 9) = "[ 변환 임팩 오일러 ] : " + Triple(i, kSep);
    Line(lines, 10) = "[ 변환 R/Q ] : " + Triple(rq, kSep);
    Line(lines, 11) = "[ 변환 R/E ] : " + Triple(d, kSep);
    Line(lines, 12) = "[ 변환 좌우각 ] : " + ("[ R/Q ]  " + F(-rq.z) + std::string(kSep)) +
                      ("[ F/A ]  " + F(-(d.y + d.z)) + std::string(kSep));
}

void SideAngleVariants::View08(Lines& lines, const Input& in) {
    const Vector3& re = in.P.m_Ready_PitchYawRoll;
    const Vector3& ne = in.P.m_Next_PitchYawRoll;
    const float r = GolfUtil::ClubHeadAngle01(re.x, re.y, re.z);
    const float i = GolfUtil::ClubHeadAngle01(ne.x, ne.y, ne.z);
    Line(lines, 7) = "[ 클럽해드 처리 ]";
    Line(lines, 8) = "[ 레디 클럽해드 ] : " + F(r);
    Line(lines, 9) = "[ 임팩 클럽해드 ] : " + F(i);
    // Ready minus impact, the reverse of View10: 3 at ready and 5 at impact give -2 here, where
    // View10 would give 2.
    Line(lines, 10) = "[ 예상 출발각도 ] : " + F(r - i);
}

void SideAngleVariants::View09(Lines& lines, const Input& in) {
    const GolfQuatData& p = in.P;
    const Vector3 t1 = GolfUtil::Angle_EulerSigned(Raw(p.m_Ready_Vector4));
    const Vector3 t2 = GolfUtil::Angle_EulerSigned(RawSwapXZ(p.m_Ready_Vector4));
    const Vector3 i1 = GolfUtil::Angle_EulerSigned(Raw(p.m_Next_Vector4));
    const Vector3 i2 = GolfUtil::Angle_EulerSigned(RawSwapXZ(p.m_Next_Vector4));
    // Subtracts the angles axis by axis, which is not the same as the angles of the relative
    // rotation that the R/Q values of other views use.
    const auto difference = [](std::string_view head, const Vector3& i, const Vector3& t) {
        const Vector3 d = i - t;
        return XYZ(head, d) + " [합계 X,Z ] : " + F(d.x + d.z);
    };
    Line(lines, 7) = "[ 센서 사원수 작업 ][ 타입 1 : 사원수 입력 ][ 타입 2 : 사원수 X,Z 교체]";
    Line(lines, 8) = "[ 레디 정보 ]";
    Line(lines, 9) = XYZ("[ 타입 1 ] :  ", t1);
    Line(lines, 10) = XYZ("[ 타입 2 ] :  ", t2);
    Line(lines, 11) = "[ 임팩 정보 ]";
    Line(lines, 12) = XYZ("[ 타입 1 ] :  ", i1);
    Line(lines, 13) = XYZ("[ 타입 2 ] :  ", i2);
    Line(lines, 14) = "[ 레디 와 임팩트의 차이 ]";
    Line(lines, 15) = difference("[ 타입 1 ] :  ", i1, t1);
    Line(lines, 16) = difference("[ 타입 2 ] :  ", i2, t2);
}

void SideAngleVariants::View10(Lines& lines, const Input& in) {
    const Vector3& re = in.P.m_Ready_PitchYawRoll;
    const Vector3& ne = in.P.m_Next_PitchYawRoll;
    const float r2 = GolfUtil::ClubHeadAngle02(re.x, re.y, re.z);
    const float i2 = GolfUtil::ClubHeadAngle02(ne.x, ne.y, ne.z);
    const float a = i2 - r2;
    // The movement's y angle is offered as a correction in full and at half weight: a = 2 and m =
    // 3 give 2, 5 and 3.5 on the last three lines.
    const float m = in.P.m_Move_AngleNum.y;
    Line(lines, 7) = "[ 클럽 해드 공식 2 ]";
    Line(lines, 8) = "[ 레디 클럽 해드 ] :  " + F(r2);
    Line(lines, 9) = "[ 임팩 클럽 해드 ] :  " + F(i2);
    Line(lines, 10) = "[ 예상 각도 이동속도 N      ] :  " + F(a);
    Line(lines, 11) = "[ 예상 각도 이동속도 Y 1.00 ] :  " + F(a + m);
    Line(lines, 12) = "[ 예상 각도 이동속도 Y 0.50 ] :  " + F(a + 0.5f * m);
}

void SideAngleVariants::View11(Lines& lines, const Input& in) {
    // B, A, C of a raw quaternion: the x angle of (x, z, y, w), (y, z, x, w) and (z, y, x, w).
    const auto axes = [](const Vector4& v) {
        // The three calls put v.x, v.y and v.z in turn into the first slot and read just the x
        // angle of the result. The other components move as well, so the argument order is part of
        // the formula.
        return std::array<float, 3>{PitchOf(v.x, v.z, v.y, v.w), PitchOf(v.y, v.z, v.x, v.w),
                                    PitchOf(v.z, v.y, v.x, v.w)};
    };
    const std::array<float, 3> r = axes(in.P.m_Ready_Vector4);
    const std::array<float, 3> n = axes(in.P.m_Next_Vector4);
    const auto three = [](const std::array<float, 3>& v) {
        return "   " + F(v[0]) + "   " + F(v[1]) + "   " + F(v[2]);
    };
    const std::array<float, 3> d = {n[0] - r[0], n[1] - r[1], n[2] - r[2]};
    Line(lines, 7) = "[ 각축별 Patch로 계산 방식 ]";
    Line(lines, 8) = "[ 레디 ] :" + three(r);
    Line(lines, 9) = "[ 임팩 ] :" + three(n);
    Line(lines, 10) = "[ R/E ] :" + three(d);
    // Adds the last and first differences; the middle one, built from v.y first, is shown above
    // but not included.
    Line(lines, 11) = "[ F/A  ] :" + ("   " + F(d[2] + d[0]));
}

void SideAngleVariants::View12(Lines& lines, const Input& in) {
    std::vector<float> rq;
    std::vector<float> fa;
    for (const GolfQuatData* s : in.m_Around) {
        if (s == nullptr) {
            continue;
        }
        // The relative rotation is computed afresh for each sample from the one ready pose in the
        // Input, so the three values share a reference. They are not negated, unlike the R/Q line
        // of View00.
        rq.push_back(
            GolfUtil::Angle_EulerSigned(in.m_Ready_QuaternionInverse * s->m_Next_Quaternion).z);
        const Vector3 d = GolfUtil::Angle_AxisMove(in.m_Ready_PitchYawRoll, s->m_Next_PitchYawRoll);
        fa.push_back(d.y + d.z);
    }
    Line(lines, 7) = "[ 가장 큰것을 빼고 합계 or 평균 ]";
    // Each stage takes four lines, so the first ends at 11 and the second must start at 12.
    DropStage(lines, 8, "[ R/Q ]", rq);
    DropStage(lines, 12, "[ F/A ]", fa);
}
