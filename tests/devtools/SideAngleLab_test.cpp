#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "devtools/SideAngleFixture.h"
#include "devtools/SideAngleLab.h"
#include "model/GolfSenData.h"
#include "platform/core/NumberFormat.h"

namespace {

using _GolfLib::GolfQuatData;
using _GolfLib::GolfSenData;
using side_fixture::MakeSample;
using Lines = SideAngleLab::Lines;

class SideAngleLabTest : public ::testing::Test {
  protected:
    // Puts a sample into the ring at a slot, keeping the slot's own number.
    void Put(int slot, GolfQuatData s) {
        s.m_Slot = slot;
        *m_Data->Move_GetData(slot) = s;
    }

    std::unique_ptr<GolfSenData> m_Data = std::make_unique<GolfSenData>();
};

TEST_F(SideAngleLabTest, RawLinesOfTheImpactSample) {
    m_Data->m_HitNum_Impact2 = 40;
    GolfQuatData p = MakeSample({0, 0, 0}, {0, 0, 0}, {0, 0, 0});
    p.m_Next_PitchYawRoll = {1.0f, 2.0f, 3.0f};
    p.m_ReadyInfo_Quaternion = Quaternion::identity();
    p.m_ReadyInfo_AngleNum = {-1.5f, 4.0f, -6.5f};
    Put(40, p);
    m_Data->m_Ready_PitchYawRoll.Set({-40.0f, 12.25f, 0.5f});
    Lines lines;
    lines.fill("old");
    SideAngleLab::Recompute(lines, SideAngleLab::TakePage0(*m_Data), 99, 50.0f, true);
    EXPECT_EQ(lines[0], "스윙 ");
    EXPECT_EQ(lines[1], "[원본] 래디 : 0.50 , -40.00 , 12.25");
    EXPECT_EQ(lines[2], "[원본] 임팩 : 3.00 , 1.00 , 2.00");
    EXPECT_EQ(lines[3], "[원본] R/Q : 0.00 , 0.00 , 0.00");
    EXPECT_EQ(lines[4], "[원본] R/E : -6.50 , -1.50 , 4.00");
    // R/Q exactly 0 reads " L "; F/A -2.5 on the right; the mean (2.5 - 0) / 2 on the right.
    EXPECT_EQ(lines[5], "[원본] 좌우각 :   [R/Q]  L 00.00 ,   [F/A]  R 02.50 ,   [평균]  R 01.25");
    for (int i = 6; i < 20; ++i) {
        EXPECT_EQ(lines[static_cast<std::size_t>(i)], "") << i;  // no variant for view 99
    }
}

TEST_F(SideAngleLabTest, MeanOfExactlyZeroReadsLeft) {
    m_Data->m_HitNum_Impact2 = 0;
    Put(0, MakeSample({0, 0, 0}, {0, 0, 0}, {0, 0, 0}));
    Lines lines;
    SideAngleLab::Recompute(lines, SideAngleLab::TakePage0(*m_Data), 99, 50.0f, true);
    EXPECT_EQ(lines[5], "[원본] 좌우각 :   [R/Q]  L 00.00 ,   [F/A]  L 00.00 ,   [평균]  L 00.00");
}

// Armed: all lines empty. No impact sample: the lines keep their text. Line 6 stays empty
// under every view type.
TEST_F(SideAngleLabTest, ArmedEmptiesMissingKeepsAndLineSixStaysEmpty) {
    m_Data->m_HitNum_Impact2 = 77;
    Put(76, MakeSample({-40, 30, 5}, {-30, 40, 8}, {-28, 42, 9}));
    Put(77, MakeSample({-40, 30, 5}, {-28, 42, 9}, {-25, 44, 12}));
    Put(78, MakeSample({-40, 30, 5}, {-25, 44, 12}, {-20, 47, 15}));
    for (int view = 0; view < SideAngleVariants::kViewCount; ++view) {
        Lines lines;
        SideAngleLab::Recompute(lines, SideAngleLab::TakePage0(*m_Data), view, 50.0f, true);
        EXPECT_FALSE(lines[5].empty()) << view;
        EXPECT_TRUE(lines[6].empty()) << view;
        EXPECT_FALSE(lines[7].empty()) << view;
    }
    m_Data->m_Ready_State = 1;
    Lines lines;
    lines.fill("old");
    SideAngleLab::Recompute(lines, SideAngleLab::TakePage0(*m_Data), 0, 50.0f, true);
    for (const std::string& l : lines) {
        EXPECT_EQ(l, "");
    }
    m_Data->m_Ready_State = 0;
    m_Data->m_HitNum_Impact2 = 30000;  // beyond one wrap of the ring: no sample
    lines.fill("old");
    SideAngleLab::Recompute(lines, SideAngleLab::TakePage0(*m_Data), 0, 50.0f, true);
    for (const std::string& l : lines) {
        EXPECT_EQ(l, "old");
    }
}

TEST_F(SideAngleLabTest, LineAngleRows) {
    m_Data->m_LineAngleTop[3] = 12.345f;
    m_Data->m_LineAngleTop[19] = -4.0f;
    const auto rows = SideAngleLab::LineAngleRows(SideAngleLab::TakePage0(*m_Data));
    EXPECT_EQ(rows[0], "[ 00 ]  :   00.00");
    EXPECT_EQ(rows[3], "[ 03 ]  :   12.35");
    EXPECT_EQ(rows[19], "[ 19 ]  :   -04.00");
}

// Counting back from slot 5 wraps the ring: 5 .. 0, then 9999 .. 9986.
TEST_F(SideAngleLabTest, CountBackWrapsTheRing) {
    m_Data->m_HitNum_Impact2 = 5;
    m_Data->m_HitNum_UpDown = 500;
    const auto rows = SideAngleLab::InclinationRows(SideAngleLab::TakeCountBack(*m_Data, true, 20));
    ASSERT_EQ(rows.size(), 20u);
    for (int n = 0; n < 20; ++n) {
        EXPECT_EQ(rows[static_cast<std::size_t>(n)].m_Slot, n <= 5 ? 5 - n : 10000 + 5 - n);
        EXPECT_TRUE(rows[static_cast<std::size_t>(n)].m_Text.has_value());
    }
    const auto empty = SideAngleLab::LeftRightRows(SideAngleLab::TakeCountBack(*m_Data, false, 12));
    ASSERT_EQ(empty.size(), 12u);
    EXPECT_EQ(empty[0].m_Slot, 500);
    EXPECT_EQ(empty[11].m_Slot, 489);
    // A base beyond one wrap leaves those rows out, in place.
    m_Data->m_HitNum_Impact2 = 20005;
    const auto partly =
        SideAngleLab::InclinationRows(SideAngleLab::TakeCountBack(*m_Data, true, 20));
    EXPECT_FALSE(partly[0].m_Text.has_value());
    EXPECT_FALSE(partly[5].m_Text.has_value());
    EXPECT_TRUE(partly[6].m_Text.has_value());
    EXPECT_EQ(partly[6].m_Slot, 9999);
}

TEST_F(SideAngleLabTest, InclinationAndLeftRightAngles) {
    m_Data->m_HitNum_Impact2 = 10;
    m_Data->m_Ready_PitchYawRoll.Set({10.0f, 20.0f, 0.0f});
    GolfQuatData s = MakeSample({0, 0, 0}, {0, 0, 0}, {0, 0, 0});
    s.m_Next_Quaternion = Quaternion::Euler(10.0f, 20.0f, 5.0f);
    s.m_Next_PitchYawRoll = {0.0f, 0.0f, 30.0f};
    s.m_ReadyInfo_Quaternion = Quaternion::Euler(0.0f, 0.0f, -8.0f);
    s.m_ReadyInfo_AngleNum = {0.0f, 2.0f, 3.0f};
    // The club direction 10 degrees further round than the address yaw.
    s.m_Next_Pos = Quaternion::Euler(0.0f, 30.0f, 0.0f) * Vector3::back();
    Put(10, s);
    const auto incline =
        SideAngleLab::InclinationRows(SideAngleLab::TakeCountBack(*m_Data, true, 20));
    // The left vector turned by the pose, against its horizontal projection, through Eigen.
    const Eigen::Vector3d v = side_fixture::EigenEuler(10.0, 20.0, 5.0) * Eigen::Vector3d(-1, 0, 0);
    const double flat =
        std::acos(v.normalized().dot(Eigen::Vector3d(v.x(), 0, v.z()).normalized())) /
        side_fixture::kDeg;
    const std::string want = FormatNumber(static_cast<float>(v.y() > 0 ? flat : -flat), "00.00");
    EXPECT_EQ(*incline[0].m_Text,
              std::string("[00] [절대각도]   30.00  00.00  00.00  [비행각도]   ") + want);
    const auto lr = SideAngleLab::LeftRightRows(SideAngleLab::TakeCountBack(*m_Data, true, 12));
    // R/Q[2]: the pose without the address pitch and yaw is a roll of 5; F/A[3]: the club tilt
    // of 30 to the right (-30) plus the direction 10 round from the address (-10).
    EXPECT_EQ(*lr[0].m_Text,
              "[00]  R/Q[1] 8.00  R/Q[2] -5.00  F/A[1] -5.00  F/A[2] -32.00  F/A[3] -40.00  ");
}

}  // namespace
