/*
 * Checks the analysis table as text and colours, without drawing it. Each test writes markers or
 * slot values into the sensor data, has Take turn that data into the input for Rows or Title, and
 * compares the result. The table has 14 rows and starts seven slots before m_HitNum_Impact2, so
 * that marker decides which slots a test must fill.
 */
#include <gtest/gtest.h>

#include <memory>

#include "devtools/AnalysisTable.h"
#include "devtools/SideAngleFixture.h"
#include "model/GolfSenData.h"

namespace {

using _GolfLib::GolfQuatData;
using _GolfLib::GolfSenData;

class AnalysisTableTest : public ::testing::Test {
  protected:
    // Gives a reference into m_Data, so values written through it count only for a Take made
    // afterwards.
    GolfQuatData& At(int slot) { return *m_Data->Move_GetData(slot); }
    std::unique_ptr<GolfSenData> m_Data = std::make_unique<GolfSenData>();
};

TEST_F(AnalysisTableTest, ColumnsAndTitle) {
    EXPECT_EQ(AnalysisTable::kColumnList[0].m_Title, "Slot");
    // Titles and m_Cells share one column order: index 7 here is the change column checked as
    // m_Cells[7] below.
    EXPECT_EQ(AnalysisTable::kColumnList[7].m_Title, "F/A변동");
    EXPECT_EQ(AnalysisTable::kColumnList[11].m_X, 1195);
    m_Data->m_HitNum_ImpactEx = 7;
    EXPECT_EQ(AnalysisTable::Title(AnalysisTable::Take(*m_Data)), "추가 분석 : 7");
}

// The putter puts all three markers on one slot: that row is green, none red or yellow.
TEST_F(AnalysisTableTest, PutterMarkersOnOneSlotColourOneRowGreen) {
    m_Data->m_HitNum_Impact1 = 100;
    m_Data->m_HitNum_Impact2 = 100;
    m_Data->m_HitNum_Impact3 = 100;
    const auto rows = AnalysisTable::Rows(AnalysisTable::Take(*m_Data));
    ASSERT_EQ(rows.size(), 14u);
    for (const auto& row : rows) {
        EXPECT_EQ(row.m_Color, row.m_Slot == 100 ? Color::green() : Color::white()) << row.m_Slot;
    }
    // Impact2 stays at 100, so the rows still start at slot 93 and the slots 98, 100 and 103 fall
    // on rows 5, 7 and 10.
    m_Data->m_HitNum_Impact1 = 98;
    m_Data->m_HitNum_Impact3 = 103;
    const auto three = AnalysisTable::Rows(AnalysisTable::Take(*m_Data));
    EXPECT_EQ(three[5].m_Color, Color::yellow());
    EXPECT_EQ(three[7].m_Color, Color::red());
    EXPECT_EQ(three[10].m_Color, Color::green());
}

TEST_F(AnalysisTableTest, RowsWrapTheRingAroundTheImpact) {
    // The first slot is 3 - 7 = -4, which wraps to 9996 in a ring of 10000; row 4 is then slot 0
    // and row 13 slot 9.
    m_Data->m_HitNum_Impact2 = 3;
    const auto rows = AnalysisTable::Rows(AnalysisTable::Take(*m_Data));
    ASSERT_EQ(rows.size(), 14u);
    EXPECT_EQ(rows.front().m_Cells[0], "09996");
    EXPECT_EQ(rows[4].m_Cells[0], "00000");
    EXPECT_EQ(rows.back().m_Cells[0], "00009");
    EXPECT_EQ(AnalysisTable::RowY(13), 122 + 32 * 13);
}

// The change columns: the first row against 0 and 1, a zero divisor replaced by 1, a missing
// row skipped so the next compares with the last row drawn.
TEST_F(AnalysisTableTest, ChangeColumnsCompareWithTheLastRowDrawn) {
    // 507 - 7 puts slot 500 on row 0, 501 on row 1 and 502 on row 2.
    m_Data->m_HitNum_Impact2 = 507;
    // Column 6 adds y and z: -2.0 + -1.5 = -3.5. Row 1 has 1.0 + 0.0, so its change is |1.0 -
    // (-3.5)| = 4.5.
    At(500).m_ReadyInfo_AngleNum = {0.0f, -2.0f, -1.5f};
    At(500).m_Move_AngleNum = {0.0f, -4.0f, 0.0f};
    At(500).m_ReadyQuat_AngleMove1 = {0.0f, 2.5f, 0.0f};
    At(501).m_ReadyInfo_AngleNum = {0.0f, 1.0f, 0.0f};
    At(501).m_Move_AngleNum = {0.0f, 0.0f, 0.0f};
    At(502).m_Move_AngleNum = {0.0f, 3.0f, 0.0f};
    auto rows = AnalysisTable::Rows(AnalysisTable::Take(*m_Data));
    EXPECT_EQ(rows[0].m_Cells[6], "-003.50");
    EXPECT_EQ(rows[0].m_Cells[7], "003.50");   // |fa - 0|
    EXPECT_EQ(rows[0].m_Cells[10], "04.000");  // |y| / 1
    EXPECT_EQ(rows[0].m_Cells[11], "02.500");
    EXPECT_EQ(rows[1].m_Cells[7], "004.50");
    EXPECT_EQ(rows[1].m_Cells[10], "00.000");  // 0 / 4
    EXPECT_EQ(rows[1].m_Cells[11], "00.000");
    EXPECT_EQ(rows[2].m_Cells[10], "03.000");  // 3 / 1: the zero divisor became 1
    EXPECT_EQ(rows[2].m_Cells[11], "00.000");
}

TEST_F(AnalysisTableTest, ArmedShowsNoRows) {
    m_Data->m_Ready_State = 2;
    EXPECT_TRUE(AnalysisTable::Rows(AnalysisTable::Take(*m_Data)).empty());
}

TEST_F(AnalysisTableTest, LineAngleOfAShortVectorIsZero) {
    // Slots 13 and 14 become rows 0 and 1.
    m_Data->m_HitNum_Impact2 = 20;
    At(13).m_Ready_Pos = {0.000005f, 0.3f, 0.0f};  // horizontal part below 1e-5
    At(13).m_Next_Pos = {1.0f, 0.0f, 0.0f};
    // Seen from m_Prev_Pos at the origin, one point lies along -z and the other along +x, hence 90
    // degrees.
    At(14).m_Ready_Pos = {0.0f, 0.0f, -1.0f};
    At(14).m_Prev_Pos = {0.0f, 0.0f, 0.0f};
    At(14).m_Next_Pos = {1.0f, 0.0f, 0.0f};
    const auto rows = AnalysisTable::Rows(AnalysisTable::Take(*m_Data));
    EXPECT_EQ(rows[0].m_Cells[8], "000.00");
    EXPECT_EQ(rows[1].m_Cells[8], "090.00");
}

}  // namespace
