/*
 * Runs the side-angle view writers on hand-built swing samples and checks the text lines they
 * produce. Most tests make a sample with MakeSample, wrap it in an Input through InputOf, call one
 * writer and read its output back by line index, as exact text or as parsed numbers. Rotations are
 * checked against Eigen, so the expected values do not come from the quaternion code under test.
 * An Input keeps pointers to its samples, which therefore have to outlive it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "devtools/SideAngleFixture.h"
#include "devtools/SideAngleLab.h"
#include "devtools/SideAngleVariants.h"
#include "model/GolfSenData.h"

namespace {

using _GolfLib::GolfQuatData;
using _GolfLib::GolfSenData;
using _GolfLib::GolfUtil;
using side_fixture::EigenEuler;
using side_fixture::MakeSample;
using Lines = SideAngleVariants::Lines;

// A swing's impact sample with a turn away from the address pose on every axis.
GolfQuatData Impact() {
    // The triples are the address, previous and next poses in degrees as (x, y, z). From address
    // to next the angles change by 15, 14 and 7, so no axis drops out of the difference.
    return MakeSample({-40.0f, 30.0f, 5.0f}, {-28.0f, 41.0f, 9.0f}, {-25.0f, 44.0f, 12.0f});
}

// The address data comes from the sample itself. All three neighbours point at p, so no entry is
// null, and a temporary passed as p would leave them dangling after the call.
SideAngleVariants::Input InputOf(const GolfQuatData& p) {
    SideAngleVariants::Input in{p};
    in.m_Ready_PitchYawRoll = p.m_Ready_PitchYawRoll;
    in.m_Ready_QuaternionInverse = Quaternion::Inverse(p.m_Ready_Quaternion);
    // View00 levels the address pose to this angle negated, hence the pitch of -50 expected
    // further down.
    in.m_TestReadyAngle = 50.0f;
    in.m_Around = {&p, &p, &p};
    return in;
}

std::string Line(const Lines& lines, int i) {
    return lines[static_cast<std::size_t>(i)];
}

// Every view type writes exactly its own lines, from line 7 on.
TEST(SideAngleVariantsTest, EachViewWritesExactlyItsLines) {
    // Indexed by view type: the last line that view fills, so view 1 covers 7 to 9 and view 9
    // covers 7 to 16. A new view needs an entry here, because operator[] does not check the range.
    const std::vector<int> last = {11, 9, 11, 14, 11, 12, 11, 12, 10, 16, 12, 11, 15};
    const GolfQuatData p = Impact();
    for (int view = 0; view < SideAngleVariants::kViewCount; ++view) {
        // A fresh set for each view, otherwise text left by a longer view would count as written
        // by a shorter one.
        Lines lines;
        SideAngleVariants::Write(view, lines, InputOf(p));
        for (int i = 0; i < 20; ++i) {
            const bool written = i >= 7 && i <= last[static_cast<std::size_t>(view)];
            EXPECT_EQ(!Line(lines, i).empty(), written) << "view " << view << " line " << i;
        }
    }
    Lines lines;
    // Numbers just outside the range on both sides must leave the lines untouched, so one shared
    // set is enough for both calls.
    SideAngleVariants::Write(13, lines, InputOf(p));
    SideAngleVariants::Write(-1, lines, InputOf(p));
    for (const std::string& l : lines) {
        EXPECT_TRUE(l.empty());
    }
}

TEST(SideAngleVariantsTest, ViewNamesByType) {
    EXPECT_EQ(SideAngleVariants::ViewName(0), "실시간 가상 차이 ");
    EXPECT_EQ(SideAngleVariants::ViewName(12), "R/Q, F/Q 큰것 제외 합계 or 평균");
    EXPECT_EQ(SideAngleVariants::ViewName(13), "");
    EXPECT_EQ(SideAngleLab::ViewLabel(12), "뷰타입 [ 12 ] =>  R/Q, F/Q 큰것 제외 합계 or 평균");
    // An unknown type still gets the label's prefix, only with an empty name behind it. Trailing
    // spaces count, as the comparison is exact.
    EXPECT_EQ(SideAngleLab::ViewLabel(13), "뷰타입 [ 13 ] =>  ");
    EXPECT_EQ(SideAngleLab::FormulaLabel("IRON7", 7),
              "클럽 : IRON7  샷타입 [7] =>  L/A/T로 이용한 R/Q, F/A 작은값");
    EXPECT_EQ(SideAngleLab::FormulaLabel("DRIVER", 8), "클럽 : DRIVER  샷타입 [8] =>  ");
}

// An impact pose equal to the address pose: the levelled impact is the levelled address, and
// the turn and the differences between them are 0.
TEST(SideAngleVariantsTest, VirtualDifferenceOfTheAddressPoseIsZero) {
    const GolfQuatData p =
        MakeSample({-40.0f, 30.0f, 5.0f}, {-40.0f, 30.0f, 5.0f}, {-40.0f, 30.0f, 5.0f});
    ASSERT_EQ(p.m_ReadyInfo_AngleNum, Vector3::zero());
    Lines lines;
    SideAngleVariants::View00(lines, InputOf(p));
    // The two heads differ, so they are cut off and only the printed triples are compared.
    EXPECT_EQ(Line(lines, 7).substr(std::string("[가상] 래디 : ").size()),
              Line(lines, 8).substr(std::string("[가상] 임팩 : ").size()));
    EXPECT_EQ(Line(lines, 9), "[가상] R/Q : 0.00 , 0.00 , 0.00");
    EXPECT_EQ(Line(lines, 10), "[가상] R/E : 0.00 , 0.00 , 0.00");
    EXPECT_EQ(Line(lines, 11), "[가상] 좌우각 : R/Q 0.00  F/A  0.00  평균 0.00");
    // The levelled address pitch settles at the virtual pitch -T.
    const Vector3 e = side_fixture::ParseTriple(Line(lines, 7), "[가상] 래디 : ", " , ");
    EXPECT_NEAR(e.x, -50.0f, 0.1f);
}

// A tie between the two distances to the line angle goes to the F/A value.
TEST(SideAngleVariantsTest, SmallerByLineAngleTieGivesFA) {
    GolfQuatData p = MakeSample({0, 0, 0}, {0, 0, 0}, {0, 0, 0});
    p.m_Prev_PosEx = {0.0f, 0.0f, 0.0f};
    p.m_Next_PosEx = {-1.0f, -1.0f, 0.0f};
    // Taken from Angle_LineTop instead of being written as 45, so that F/A below is exactly twice
    // the line angle. R/Q is then off by 45 - 0 = 45 and F/A by 45 - 90 = -45; the absolute values
    // tie and the result is the F/A value, 90.
    const float lat = GolfUtil::Angle_LineTop(p.m_Prev_PosEx, p.m_Next_PosEx);
    p.m_ReadyInfo_Quaternion = Quaternion::identity();  // R/Q 0, so |LAT - 0| = |LAT - 2 LAT|
    p.m_ReadyInfo_AngleNum = {0.0f, 2.0f * lat, 0.0f};
    Lines lines;
    SideAngleVariants::View04(lines, InputOf(p));
    EXPECT_EQ(Line(lines, 8), "Line Angle Top : 45.00");
    EXPECT_EQ(Line(lines, 9), "R/Q  :   차이 :   45.00  ,  절대 :   45.00");
    EXPECT_EQ(Line(lines, 10), "F/A  :   차이 :   -45.00  ,  절대 :   45.00");
    EXPECT_EQ(Line(lines, 11), "최종각도 :  [ L ] 90.00");
}

// With the club angle exactly 0 both estimates use the 6:4 weighting; the second travel angle
// is turned by +15 degrees for a right-handed player and -15 for a left-handed one.
TEST(SideAngleVariantsTest, TravelAndClubAngleWeightsAndHandedness) {
    GolfQuatData p = MakeSample({0, 0, 0}, {0, 0, 0}, {0, 0, 0});
    p.m_Next_PitchYawRoll = {20.0f, 0.0f, 0.0f};  // pitch 20, roll 0: club angle 0
    p.m_ReadyInfo_AngleNum = {0.0f, 7.0f, 0.0f};
    const Eigen::Vector3d left(-1.0, 0.0, 0.0);
    // Rolls the left vector about Z, pitches it by 20 about X, drops the depth and measures the
    // angle from left, positive when the vector points up. A roll of 7 gives about -6.58. The
    // clamp keeps rounding from pushing the cosine past 1, where acos returns NaN.
    const auto eigenSigned = [&](double roll) {
        const Eigen::Vector3d h = side_fixture::About(20.0, Eigen::Vector3d::UnitX()) *
                                  (side_fixture::About(roll, Eigen::Vector3d::UnitZ()) * left);
        const Eigen::Vector3d flat(h.x(), h.y(), 0.0);
        const double a =
            std::acos(std::clamp(flat.normalized().dot(left), -1.0, 1.0)) / side_fixture::kDeg;
        return h.y() > 0.0 ? a : -a;
    };
    for (bool right : {true, false}) {
        SideAngleVariants::Input in = InputOf(p);
        in.m_Batter_Right = right;
        Lines lines;
        SideAngleVariants::View05(lines, in);
        EXPECT_EQ(Line(lines, 10), "[ 클럽 각도 ]  :  0.00");
        EXPECT_NE(Line(lines, 11).find("[비율] 6:4 , [합계] 100% [ 출발각 ] "), std::string::npos);
        EXPECT_NE(Line(lines, 12).find("[비율] 6:4 , [합계] 100% "), std::string::npos);
        const std::string head9 = "[ 진행 각도 2 ] [ 보정 15도 ] :  ";
        ASSERT_EQ(Line(lines, 9).substr(0, head9.size()), head9);
        const float a2 = std::stof(Line(lines, 9).substr(head9.size()));
        // The roll is 7 + 15 = 22 for the right hand and 7 - 15 = -8 for the left, so the expected
        // sign flips as well. The tolerance leaves room for rounding to two decimals, at most
        // 0.005.
        EXPECT_NEAR(a2, eigenSigned(right ? 22.0 : -8.0), 0.006) << right;
        const float a1 = std::stof(Line(lines, 8).substr(head9.size()));
        EXPECT_NEAR(a1, eigenSigned(7.0), 0.006);
    }
}

// Samples with R/Q and F/A values 3, -7, 2 keep 3 and 2 and take their mean; 3, -7, -2 keep 3
// and -2 and take their sum; a missing sample writes no stage.
TEST(SideAngleVariantsTest, DropTheLargestKeepsTwoAndReduces) {
    struct Case {
        std::array<float, 3> values;
        std::string list2;
        std::string final;
    };
    // In both cases -7 has the largest magnitude and goes. 3 and 2 share a sign: (3 + 2) / 2 =
    // 2.5. 3 and -2 do not: 3 - 2 = 1, where a mean would give 0.5.
    const std::vector<Case> cases = {
        {{3.0f, -7.0f, 2.0f}, "[ List 2 ] :   3.00  2.00", "[ 최종각도 ] : 2.50"},
        {{3.0f, -7.0f, -2.0f}, "[ List 2 ] :   3.00  -2.00", "[ 최종각도 ] : 1.00"},
    };
    for (const Case& c : cases) {
        std::array<GolfQuatData, 3> s;
        for (std::size_t i = 0; i < 3; ++i) {
            // Each value is stored both as the roll of the next pose and as the z of the next
            // angles, so the R/Q and F/A blocks must print the same list and result.
            s[i].m_Next_Quaternion = Quaternion::Euler(0.0f, 0.0f, c.values[i]);
            s[i].m_Next_PitchYawRoll = {0.0f, 0.0f, c.values[i]};
        }
        SideAngleVariants::Input in{s[1]};
        in.m_Around = {&s[0], &s[1], &s[2]};
        Lines lines;
        SideAngleVariants::View12(lines, in);
        EXPECT_EQ(Line(lines, 7), "[ 가장 큰것을 빼고 합계 or 평균 ]");
        EXPECT_EQ(Line(lines, 8), "[ R/Q ]");
        EXPECT_EQ(Line(lines, 10), c.list2);
        EXPECT_EQ(Line(lines, 11), c.final);
        EXPECT_EQ(Line(lines, 12), "[ F/A ]");
        EXPECT_EQ(Line(lines, 14), c.list2);
        EXPECT_EQ(Line(lines, 15), c.final);
        in.m_Around[2] = nullptr;
        Lines shorter;
        SideAngleVariants::View12(shorter, in);
        EXPECT_FALSE(Line(shorter, 7).empty());
        for (int i = 8; i < 20; ++i) {
            EXPECT_TRUE(Line(shorter, i).empty()) << i;
        }
    }
}

TEST(SideAngleVariantsTest, DropLargestTakesTheFirstOfEqualLargest) {
    float k0 = 0.0f;
    float k1 = 0.0f;
    float final = 0.0f;
    // -4 and 4 tie in magnitude. Dropping the first keeps 4 and 1 in input order, with mean 2.5;
    // dropping the second would keep -4 and 1.
    ASSERT_TRUE(SideAngleVariants::DropLargest({-4.0f, 4.0f, 1.0f}, k0, k1, final));
    EXPECT_EQ(k0, 4.0f);
    EXPECT_EQ(k1, 1.0f);
    EXPECT_EQ(final, 2.5f);
    ASSERT_TRUE(SideAngleVariants::DropLargest({0.0f, 0.0f, 0.0f}, k0, k1, final));
    EXPECT_EQ(final, 0.0f);
    // Two values are too few to drop one and keep two, which the return value reports.
    EXPECT_FALSE(SideAngleVariants::DropLargest({1.0f, 2.0f}, k0, k1, final));
}

// The levelled turn of view 7 and the raw R/Q of line 3 compose back, through Eigen, into the
// rotations they measure.
TEST(SideAngleVariantsTest, TurnsComposeBackThroughEigen) {
    const GolfQuatData p = Impact();
    Lines lines;
    SideAngleLab::RawLines(lines, DebugSenCopy{}, p);
    const Vector3 rq = side_fixture::ParseTriple(Line(lines, 3), "[원본] R/Q : ", " , ");
    const Eigen::Quaterniond want = side_fixture::ToEigen(p.m_Ready_Quaternion).inverse() *
                                    side_fixture::ToEigen(p.m_Next_Quaternion);
    // Comparing rotations instead of angles accepts any triple that names the same turn. Three
    // angles rounded to two decimals add up to at most 0.015 degrees of error, inside the limit.
    EXPECT_LT(want.angularDistance(EigenEuler(rq.x, rq.y, rq.z)) / side_fixture::kDeg, 0.02);

    SideAngleVariants::View07(lines, InputOf(p));
    const Vector3 r = side_fixture::ParseTriple(Line(lines, 8), "[ 변환 레디 오일러 ] : ", "  ,  ");
    const Vector3 i = side_fixture::ParseTriple(Line(lines, 9), "[ 변환 임팩 오일러 ] : ", "  ,  ");
    const Vector3 t = side_fixture::ParseTriple(Line(lines, 10), "[ 변환 R/Q ] : ", "  ,  ");
    EXPECT_EQ(r.x, 0.0f);
    // Both poses are rebuilt with pitch 0, as levelled poses. Seven parsed angles enter this
    // comparison instead of three, so its limit is wider.
    const Eigen::Quaterniond turn = EigenEuler(0.0, r.y, r.z).inverse() * EigenEuler(0.0, i.y, i.z);
    EXPECT_LT(turn.angularDistance(EigenEuler(t.x, t.y, t.z)) / side_fixture::kDeg, 0.05);
}

}  // namespace
