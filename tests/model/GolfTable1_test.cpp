/*
 * Checks the putter speed limits at the edges of their ranges, and that the table records keep
 * their constructor values.
 */
#include "model/GolfTable1.h"

#include <gtest/gtest.h>

#include <limits>

#include "model/GolfTableData.h"

namespace {

using _GolfTemp::GolfTable1;

TEST(GolfTable1Test, SpeedMinAtItsBounds) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float speed;
        int want;
    };
    // The result is the whole part of the speed held between 1 and 18: 17.99 gives 17 and 18.5
    // gives 18. Infinities end at the nearer bound and NaN at 1. The bounds must apply before the
    // conversion, since turning such a float into an int is undefined.
    const Case cases[] = {
        {-5.0f, 1},  {0.0f, 1},    {1.99f, 1},  {2.0f, 2},
        {2.99f, 2},  {17.99f, 17}, {18.0f, 18}, {18.5f, 18},
        {1e30f, 18}, {inf, 18},    {-inf, 1},   {std::numeric_limits<float>::quiet_NaN(), 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GolfTable1::Putter_SpeedMin(c.speed), c.want) << c.speed;
    }
}

TEST(GolfTable1Test, GetSpeedMinAtTheLevelRowsLastDistance) {
    EXPECT_EQ(GolfTable1::Putter_GetSpeedMin(-1.0f), 1);
    // The limit lies between 45.01 and 45.02; beyond it the answer is 0.
    EXPECT_EQ(GolfTable1::Putter_GetSpeedMin(45.01f), 1);
    EXPECT_EQ(GolfTable1::Putter_GetSpeedMin(45.02f), 0);
    EXPECT_EQ(GolfTable1::Putter_GetSpeedMin(100.0f), 0);
    EXPECT_EQ(GolfTable1::Putter_Dist(10.0f, 3.0f), 0.0f);
    EXPECT_EQ(GolfTable1::Putter_SpeedMax(30.0f), 0.0f);
}

TEST(GolfTable1Test, TableRecordsHoldWhatTheyAreGiven) {
    _GolfTemp::GolfTableData data(-25);
    // The arguments are speed, distance, height and side, in that order.
    data.m_InfoList.emplace_back(3, 4.5f, 0.25f, -0.75f);
    EXPECT_EQ(data.m_Angle, -25);
    ASSERT_EQ(data.m_InfoList.size(), 1u);
    EXPECT_EQ(data.m_InfoList[0].m_Speed, 3);
    EXPECT_EQ(data.m_InfoList[0].m_Distance, 4.5f);
    EXPECT_EQ(data.m_InfoList[0].m_Height, 0.25f);
    EXPECT_EQ(data.m_InfoList[0].m_Side, -0.75f);
}

}  // namespace
