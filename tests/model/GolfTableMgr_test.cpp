/*
 * Checks the lookups for how far a putt rolls and how far it breaks sideways. A roll query turns
 * the angle into a slope code, picks one of 21 rows and interpolates between whole speeds from 0
 * to 20. A break query blends rows by angle and averages two neighbouring distances. The integer
 * lookups beneath them treat input outside the tables differently, so both levels are tested.
 */
#include "model/GolfTableMgr.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "model/GolfDocment.h"

namespace {

using _GolfTemp::GolfTableMgr;

constexpr float kTol = 1e-4f;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Roll distances for code 50, the steepest uphill row; the index is the whole speed, 0 to 20.
constexpr std::array<float, 21> kUp50 = {0,      0.27f,  0.89f,  1.8f,   2.96f,  4.31f,  5.83f,
                                         7.49f,  9.26f,  11.13f, 13.1f,  15.14f, 17.25f, 19.43f,
                                         21.66f, 23.94f, 26.27f, 28.64f, 31.05f, 33.5f,  35.98f};
// The level row, code 0, which is also the fallback for a code that has no row.
constexpr std::array<float, 21> kLevel = {0,      0.79f,  1.76f,  3.11f,  4.75f,  6.59f, 8.59f,
                                          10.73f, 12.97f, 15.3f,  17.7f,  20.18f, 22.7f, 25.28f,
                                          27.9f,  30.55f, 33.24f, 35.97f, 38.72f, 41.5f, 44.31f};
// Roll distances for code -50, the steepest downhill row.
constexpr std::array<float, 21> kDown50 = {0,      1.5f,   3.71f,  6.27f,  9.0f,   11.85f, 14.77f,
                                           17.74f, 20.76f, 23.8f,  26.88f, 29.97f, 33.07f, 36.2f,
                                           39.34f, 42.5f,  45.65f, 49.0f,  52.0f,  55.0f,  58.0f};
// Last value (speed 20) by code from 50 down to -50.
constexpr std::array<float, 21> kLast = {35.98f, 36.64f, 37.34f, 38.05f, 38.81f, 39.6f,  40.43f,
                                         41.31f, 42.25f, 43.26f, 44.31f, 45.44f, 46.55f, 47.66f,
                                         48.0f,  50.1f,  51.0f,  54.0f,  56.0f,  57.0f,  58.0f};

// Turns a row position into its slope code: slot 0 is 50, slot 10 is 0 and slot 20 is -50.
int CodeAt(std::size_t slot) {
    return 50 - 5 * static_cast<int>(slot);
}

TEST(GolfTableMgrTest, SlopeCodesRoundToOneDecimalThenTowardLevel) {
    struct Case {
        float angle;
        int type01, type02;
    };
    // The first code drops to a multiple of 5 and the second to a multiple of 10, both toward 0
    // and within 50 either way. So 2.47 rounds to 2.5 and gives 25 and 20, while 4.94 rounds to
    // 4.9 and gives 45 and 40. Huge finite angles take the end code, but NaN and the infinities
    // count as level.
    const Case cases[] = {
        {0.0f, 0, 0},       {0.04f, 0, 0},     {0.26f, 0, 0},      {0.45f, 0, 0},  // 0.4499999...
        {0.5f, 5, 0},       {0.55f, 5, 0},     {0.96f, 10, 10},    {1.04f, 10, 10},
        {1.96f, 20, 20},    {2.44f, 20, 20},   {2.47f, 25, 20},    {4.94f, 45, 40},
        {4.96f, 50, 50},    {5.04f, 50, 50},   {5.06f, 50, 50},    {9.0f, 50, 50},
        {-0.04f, 0, 0},     {-0.49f, -5, 0},   {-0.96f, -10, -10}, {-2.47f, -25, -20},
        {-4.96f, -50, -50}, {-7.2f, -50, -50}, {1e30f, 50, 50},    {-1e30f, -50, -50},
        {kNaN, 0, 0},       {kInf, 0, 0},      {-kInf, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GolfTableMgr::AngleType01(c.angle), c.type01) << c.angle;
        EXPECT_EQ(GolfTableMgr::AngleType02(c.angle), c.type02) << c.angle;
    }
}

TEST(GolfTableMgrTest, RollDistanceFigures) {
    // Halfway between speeds 10 and 11: 17.7 + 0.5 * (20.18 - 17.7) = 18.94.
    EXPECT_NEAR(GolfTableMgr::Putter_SpeedToDist(10.5f, 0.0f), 18.94f, kTol);
    EXPECT_NEAR(GolfTableMgr::Putter_SpeedToDist(25.0f, 0.0f), 44.31f, kTol);
    EXPECT_NEAR(GolfTableMgr::Putter_SpeedToDist(3.0f, 0.04f), 3.11f, kTol);
    EXPECT_NEAR(GolfTableMgr::Putter_SpeedToDist(3.0f, 0.26f), 3.11f, kTol);
    // An angle of 0.5 is the first to leave the level row; 0.26 above still used it.
    EXPECT_NEAR(GolfTableMgr::Putter_SpeedToDist(3.0f, 0.5f),
                GolfTableMgr::Putter_SpeedToDist_AngleU005(3), kTol);
    EXPECT_NEAR(GolfTableMgr::Putter_SpeedToDist(3.0f, 9.0f), 1.8f, kTol);
    EXPECT_NEAR(GolfTableMgr::Putter_SpeedToDist(3.0f, -7.2f), 6.27f, kTol);
    EXPECT_NEAR(GolfTableMgr::Putter_SpeedToDist(3.25f, 0.0f), 3.11f + 0.25f * (4.75f - 3.11f),
                kTol);
    // Between the last two entries of the steepest downhill row: 55 + 0.5 * (58 - 55) = 56.5.
    EXPECT_NEAR(GolfTableMgr::Putter_SpeedToDist(19.5f, -5.0f), 55.0f + 0.5f * 3.0f, kTol);
    EXPECT_NEAR(GolfTableMgr::Putter_SpeedToDist(20.0f, 5.0f), 35.98f, kTol);
    // There is no entry after speed 20 to interpolate toward, so the distance stays at the last
    // value.
    EXPECT_NEAR(GolfTableMgr::Putter_SpeedToDist(20.99f, 5.0f), 35.98f, kTol);
    EXPECT_NEAR(GolfTableMgr::Putter_SpeedToDist(1e30f, 0.0f), 44.31f, kTol);
    // A negative or non-finite speed gives 0, whereas the huge finite speed above is held at 20.
    EXPECT_EQ(GolfTableMgr::Putter_SpeedToDist(-3.5f, 0.0f), 0.0f);
    EXPECT_EQ(GolfTableMgr::Putter_SpeedToDist(kNaN, 0.0f), 0.0f);
    EXPECT_EQ(GolfTableMgr::Putter_SpeedToDist(kInf, 0.0f), 0.0f);
    // A NaN angle still gives a distance, that of the level row.
    EXPECT_NEAR(GolfTableMgr::Putter_SpeedToDist(10.0f, kNaN), 17.7f, kTol);
    // The table service is also reached through the document.
    EXPECT_NEAR(_GolfLib::GolfDocment::gTableMgr.Putter_SpeedToDist(10.5f, 0.0f), 18.94f, kTol);
}

TEST(GolfTableMgrTest, GivenRowsAndLastValues) {
    for (int s = 0; s <= 20; ++s) {
        const auto i = static_cast<std::size_t>(s);
        EXPECT_FLOAT_EQ(GolfTableMgr::Putter_SpeedToDist_AngleU050(s), kUp50[i]) << s;
        EXPECT_FLOAT_EQ(GolfTableMgr::Putter_SpeedToDist_Angle000(s), kLevel[i]) << s;
        EXPECT_FLOAT_EQ(GolfTableMgr::Putter_SpeedToDist_AngleD050(s), kDown50[i]) << s;
    }
    for (std::size_t slot = 0; slot < 21; ++slot) {
        // Speed 20 is checked in every row, including those whose other values are not listed
        // here.
        EXPECT_FLOAT_EQ(GolfTableMgr::Putter_SpeedToDist_Angle(20, CodeAt(slot)), kLast[slot]);
    }
}

TEST(GolfTableMgrTest, RowFunctionsAreTheLookupsOfTheirCodes) {
    using Row = float (*)(int);
    // The order must follow CodeAt, from 50 down to -50, because the loop derives each row's code
    // from its position.
    const std::array<Row, 21> rows = {
        GolfTableMgr::Putter_SpeedToDist_AngleU050, GolfTableMgr::Putter_SpeedToDist_AngleU045,
        GolfTableMgr::Putter_SpeedToDist_AngleU040, GolfTableMgr::Putter_SpeedToDist_AngleU035,
        GolfTableMgr::Putter_SpeedToDist_AngleU030, GolfTableMgr::Putter_SpeedToDist_AngleU025,
        GolfTableMgr::Putter_SpeedToDist_AngleU020, GolfTableMgr::Putter_SpeedToDist_AngleU015,
        GolfTableMgr::Putter_SpeedToDist_AngleU010, GolfTableMgr::Putter_SpeedToDist_AngleU005,
        GolfTableMgr::Putter_SpeedToDist_Angle000,  GolfTableMgr::Putter_SpeedToDist_AngleD005,
        GolfTableMgr::Putter_SpeedToDist_AngleD010, GolfTableMgr::Putter_SpeedToDist_AngleD015,
        GolfTableMgr::Putter_SpeedToDist_AngleD020, GolfTableMgr::Putter_SpeedToDist_AngleD025,
        GolfTableMgr::Putter_SpeedToDist_AngleD030, GolfTableMgr::Putter_SpeedToDist_AngleD035,
        GolfTableMgr::Putter_SpeedToDist_AngleD040, GolfTableMgr::Putter_SpeedToDist_AngleD045,
        GolfTableMgr::Putter_SpeedToDist_AngleD050,
    };
    for (std::size_t slot = 0; slot < rows.size(); ++slot) {
        for (const int s : {-100, -1, 0, 1, 7, 19, 20, 21, 1000}) {
            // A whole speed outside 0 to 20 reads entry 20, and that includes negative ones. This
            // differs from the float query, which answers 0 for a negative speed.
            const float want = rows[slot](s < 0 || s > 20 ? 20 : s);
            EXPECT_EQ(rows[slot](s), want) << CodeAt(slot) << " " << s;
            EXPECT_EQ(GolfTableMgr::Putter_SpeedToDist_Angle(s, CodeAt(slot)), want);
        }
    }
    // Codes without a row use the level row, whose entry 9 is 15.3; even 51 and 55 are not pulled
    // back to 50 here. The last code is the smallest int, written as a subtraction because
    // 2147483648 does not fit an int.
    for (const int code : {3, -3, 51, -55, 55, 100, -2147483647 - 1}) {
        EXPECT_EQ(GolfTableMgr::Putter_SpeedToDist_Angle(9, code), 15.3f) << code;
    }
}

TEST(GolfTableMgrTest, EveryRowRisesAndLiesBetweenItsNeighbours) {
    for (std::size_t slot = 0; slot < 21; ++slot) {
        const int code = CodeAt(slot);
        SCOPED_TRACE(code);
        EXPECT_EQ(GolfTableMgr::Putter_SpeedToDist_Angle(0, code), 0.0f);
        for (int s = 1; s <= 20; ++s) {
            EXPECT_GT(GolfTableMgr::Putter_SpeedToDist_Angle(s, code),
                      GolfTableMgr::Putter_SpeedToDist_Angle(s - 1, code))
                << s;
            // Slot 0 is the steepest uphill row and has no steeper neighbour to compare with.
            if (slot > 0) {
                // Uphill rolls less than the code one step downhill of it.
                EXPECT_LE(GolfTableMgr::Putter_SpeedToDist_Angle(s, code + 5),
                          GolfTableMgr::Putter_SpeedToDist_Angle(s, code))
                    << s;
            }
        }
    }
}

TEST(GolfTableMgrTest, OpenRowsAreTheLevelRowMovedTowardTheEndRow) {
    for (std::size_t slot = 0; slot < 21; ++slot) {
        const int code = CodeAt(slot);
        const auto& end = code > 0 ? kUp50 : kDown50;
        // The weight is how far the row's last value lies from the level row toward the end row.
        // For code 45 it is (36.64 - 44.31) / (35.98 - 44.31), about 0.921, so speed 10 should
        // give about 17.7 - 0.921 * 4.6 = 13.46.
        const float w = code == 0 ? 0.0f : (kLast[slot] - kLevel[20]) / (end[20] - kLevel[20]);
        for (std::size_t s = 0; s <= 20; ++s) {
            // The tolerance of 0.005 is half of the second decimal, which allows for values
            // rounded to two decimals.
            EXPECT_NEAR(GolfTableMgr::Putter_SpeedToDist_Angle(static_cast<int>(s), code),
                        kLevel[s] + w * (end[s] - kLevel[s]), 0.005f + kTol)
                << code << " " << s;
        }
    }
}

TEST(GolfTableMgrTest, BreakFigures) {
    // The fraction of the distance carries no weight: 10.9 gives the plain average of entries 10
    // and 11, (0.33 + 0.36) / 2 = 0.345.
    EXPECT_NEAR(GolfTableMgr::Putter_DistToSide(10.9f, 1.0f), 0.345f, kTol);
    // Below 1 the lower entry counts as 0, so the result is (0 + 0.11) / 2 = 0.055.
    EXPECT_NEAR(GolfTableMgr::Putter_DistToSide(0.5f, 3.0f), 0.055f, kTol);
    EXPECT_NEAR(GolfTableMgr::Putter_DistToSide(40.0f, 2.0f), 1.73f, kTol);
    // The sign of the angle is dropped: the result is the size of the break, not its side.
    EXPECT_NEAR(GolfTableMgr::Putter_DistToSide(10.0f, -2.5f),
                GolfTableMgr::Putter_DistToSide(10.0f, 2.5f), kTol);
    // The angle, unlike the distance, is interpolated: halfway between rows 20 and 30 gives 0.825
    // and 0.905, and their average is 0.865.
    EXPECT_NEAR(GolfTableMgr::Putter_DistToSide(10.0f, 2.5f),
                ((0.66f + 0.5f * (0.99f - 0.66f)) + (0.73f + 0.5f * (1.08f - 0.73f))) / 2.0f, kTol);
    EXPECT_NEAR(GolfTableMgr::Putter_DistToSide(10.0f, 9.0f), (1.64f + 1.79f) / 2.0f, kTol);
    // Under an angle of 1 the break scales down from row 10 toward 0, here by half.
    EXPECT_NEAR(GolfTableMgr::Putter_DistToSide(10.0f, 0.5f), (0.5f * 0.33f + 0.5f * 0.36f) / 2.0f,
                kTol);
    EXPECT_NEAR(GolfTableMgr::Putter_DistToSide(30.5f, 1.0f), 0.87f, kTol);
    EXPECT_EQ(GolfTableMgr::Putter_DistToSide(10.0f, 0.0f), 0.0f);
    EXPECT_EQ(GolfTableMgr::Putter_DistToSide(-5.0f, 3.0f), 0.0f);
    EXPECT_EQ(GolfTableMgr::Putter_DistToSide(kNaN, 3.0f), 0.0f);
    EXPECT_EQ(GolfTableMgr::Putter_DistToSide(10.0f, kInf), 0.0f);
    EXPECT_NEAR(GolfTableMgr::Putter_DistToSide(1e30f, 1.0f), 0.87f, kTol);
}

TEST(GolfTableMgrTest, BreakIsNeverNegative) {
    // Integer counters keep rounding errors from adding up over the steps. The ranges reach past
    // the tables on purpose: distances from -2 to 35 and angles to about 7 either way.
    for (int l = -20; l <= 350; ++l) {
        for (int a = -700; a <= 700; a += 3) {
            const float length = static_cast<float>(l) * 0.1f;
            const float angle = static_cast<float>(a) * 0.01f;
            ASSERT_GE(GolfTableMgr::Putter_DistToSide(length, angle), 0.0f)
                << length << " " << angle;
        }
    }
}

TEST(GolfTableMgrTest, BreakLookups) {
    using Row = float (*)(int);
    const std::array<Row, 5> rows = {
        GolfTableMgr::Putter_DistToSide_Angle010, GolfTableMgr::Putter_DistToSide_Angle020,
        GolfTableMgr::Putter_DistToSide_Angle030, GolfTableMgr::Putter_DistToSide_Angle040,
        GolfTableMgr::Putter_DistToSide_Angle050};
    const std::array<float, 5> first = {0.04f, 0.07f, 0.11f, 0.14f, 0.18f};
    const std::array<float, 5> last = {0.87f, 1.73f, 2.58f, 3.42f, 4.25f};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int code = 10 * static_cast<int>(i + 1);
        EXPECT_FLOAT_EQ(rows[i](1), first[i]);
        EXPECT_FLOAT_EQ(rows[i](30), last[i]);
        // The row functions answer 0 outside 1 to 30, while the float query holds a long distance
        // at the last entry.
        EXPECT_EQ(rows[i](0), 0.0f);
        EXPECT_EQ(rows[i](31), 0.0f);
        for (int d = 1; d <= 30; ++d) {
            EXPECT_EQ(GolfTableMgr::Putter_DistToSide_Angle(d, code), rows[i](d));
            if (d > 1) {
                EXPECT_GT(rows[i](d), rows[i](d - 1)) << code << " " << d;
            }
            if (i > 0) {
                // At the same distance a steeper row must break more, which the blending between
                // rows relies on to rise with the angle.
                EXPECT_GT(rows[i](d), rows[i - 1](d)) << code << " " << d;
            }
        }
    }
    // A code without a row gives no break at all; it is neither rounded to a neighbour nor
    // stripped of its sign.
    for (const int code : {0, 5, 15, 60, -10}) {
        EXPECT_EQ(GolfTableMgr::Putter_DistToSide_Angle(10, code), 0.0f) << code;
    }
    EXPECT_EQ(GolfTableMgr::Putter_DistToSide_Angle000(10), 0.0f);
}

}  // namespace
