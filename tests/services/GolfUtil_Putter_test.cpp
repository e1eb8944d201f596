/*
 * Checks the predicted putting distance at three levels: the interpolating function that takes a
 * speed and a slope, the lookup by whole speed and slope code, and the single rows behind that
 * lookup. The level row and the caps are written out here as literals. The other rows are held to
 * rules instead: they rise with speed, shrink uphill, stay below their cap and follow the ratios
 * of GolfTableMgr's roll table. Slots 0 to 20 tie the arrays together, slot 0 being code 50 and
 * slot 20 code -50.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "model/GolfTableMgr.h"
#include "services/GolfUtil.h"

namespace {

using _GolfLib::GolfUtil;
using _GolfTemp::GolfTableMgr;

constexpr float kTol = 1e-4f;

// Distances on level ground, indexed by whole speed 0 to 20. The level cap of 50 is not part of
// this row; it sits in the middle of the caps below.
constexpr std::array<float, 21> kLevel = {0.25f,  0.51f,  1.17f,  2.33f,  4.1f,   6.48f,  8.62f,
                                          10.73f, 13.01f, 15.47f, 17.9f,  20.33f, 22.93f, 25.55f,
                                          28.31f, 31.04f, 33.7f,  36.55f, 39.32f, 42.27f, 45.02f};
// Cap by code from 50 down to -50.
constexpr std::array<float, 21> kCaps = {42, 43, 43, 44, 45, 45, 45, 45, 45, 45, 50,
                                         51, 53, 54, 55, 56, 58, 59, 61, 64, 67};

// Slot 0 gives 50, slot 10 gives 0 and slot 20 gives -50. The cast keeps the subtraction signed;
// in std::size_t the slots after 10 would wrap around.
int CodeAt(std::size_t slot) {
    return 50 - 5 * static_cast<int>(slot);
}

TEST(GolfUtilPutterTest, Figures) {
    // Speed 20 gives 45.02 and speed 21 already gives the cap of 50, so halfway is 45.02 + 0.5 *
    // 4.98 = 47.51.
    EXPECT_NEAR(GolfUtil::Predicted_PutterDistance(20.5f, 0.0f), 47.51f, kTol);
    EXPECT_NEAR(GolfUtil::Predicted_PutterDistance(10.5f, 0.0f), 17.9f + 0.5f * (20.33f - 17.9f),
                kTol);
    EXPECT_NEAR(GolfUtil::Predicted_PutterDistance(0.0f, 0.0f), 0.25f, kTol);
    // A slope of 0.04 still reads the level row, so the answer is its last entry.
    EXPECT_NEAR(GolfUtil::Predicted_PutterDistance(20.0f, 0.04f), 45.02f, kTol);
    EXPECT_NEAR(GolfUtil::Predicted_PutterDistance(21.0f, 0.0f), 50.0f, kTol);
    // Slopes beyond the table use its last row: -9 takes the cap of code -50, which is 67. The
    // huge speed must not break the conversion to a whole speed.
    EXPECT_NEAR(GolfUtil::Predicted_PutterDistance(1e30f, -9.0f), 67.0f, kTol);
    // Below 0 the caps hold too, negative speeds included.
    EXPECT_NEAR(GolfUtil::Predicted_PutterDistance(-3.5f, 0.0f), 50.0f, kTol);
    EXPECT_NEAR(GolfUtil::Predicted_PutterDistance(-1e30f, 5.0f), 42.0f, kTol);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A speed that is NaN or minus infinity answers exactly 0 instead of a cap.
    EXPECT_EQ(GolfUtil::Predicted_PutterDistance(nan, 0.0f), 0.0f);
    EXPECT_EQ(GolfUtil::Predicted_PutterDistance(-std::numeric_limits<float>::infinity(), 0.0f),
              0.0f);
    // A NaN slope counts as level, hence the same 47.51 as in the first check.
    EXPECT_NEAR(GolfUtil::Predicted_PutterDistance(20.5f, nan), 47.51f, kTol);
}

TEST(GolfUtilPutterTest, SlopeCodesAreTheTableManagers) {
    // The angles include values between the half-degree steps and values past 5 at both ends,
    // where two separate conversions could most easily disagree.
    for (const float angle : {0.04f, 0.26f, 0.5f, 2.47f, -0.49f, -7.2f, 9.0f, 5.06f}) {
        EXPECT_EQ(GolfUtil::Predicted_PutterDistance_SpeedToDist_AngleType(angle),
                  GolfTableMgr::AngleType01(angle))
            << angle;
    }
}

TEST(GolfUtilPutterTest, RowsCapsAndLookups) {
    using Row = float (*)(int);
    // The order must follow CodeAt and kCaps, from code 50 down to -50, because the loop below
    // uses one slot for all three.
    const std::array<Row, 21> rows = {
        GolfUtil::Predicted_PutterDistance_SpeedToDist_U050,
        GolfUtil::Predicted_PutterDistance_SpeedToDist_U045,
        GolfUtil::Predicted_PutterDistance_SpeedToDist_U040,
        GolfUtil::Predicted_PutterDistance_SpeedToDist_U035,
        GolfUtil::Predicted_PutterDistance_SpeedToDist_U030,
        GolfUtil::Predicted_PutterDistance_SpeedToDist_U025,
        GolfUtil::Predicted_PutterDistance_SpeedToDist_U020,
        GolfUtil::Predicted_PutterDistance_SpeedToDist_U015,
        GolfUtil::Predicted_PutterDistance_SpeedToDist_U010,
        GolfUtil::Predicted_PutterDistance_SpeedToDist_U005,
        GolfUtil::Predicted_PutterDistance_SpeedToDist_000,
        GolfUtil::Predicted_PutterDistance_SpeedToDist_D005,
        GolfUtil::Predicted_PutterDistance_SpeedToDist_D010,
        GolfUtil::Predicted_PutterDistance_SpeedToDist_D015,
        GolfUtil::Predicted_PutterDistance_SpeedToDist_D020,
        GolfUtil::Predicted_PutterDistance_SpeedToDist_D025,
        GolfUtil::Predicted_PutterDistance_SpeedToDist_D030,
        GolfUtil::Predicted_PutterDistance_SpeedToDist_D035,
        GolfUtil::Predicted_PutterDistance_SpeedToDist_D040,
        GolfUtil::Predicted_PutterDistance_SpeedToDist_D045,
        GolfUtil::Predicted_PutterDistance_SpeedToDist_D050,
    };
    for (std::size_t slot = 0; slot < rows.size(); ++slot) {
        const int code = CodeAt(slot);
        SCOPED_TRACE(code);
        // Whole speeds outside 0 to 20 give the row's cap on both sides, so -1 answers the cap and
        // not 0.
        for (const int s : {-1000, -1, 21, 5000}) {
            EXPECT_EQ(rows[slot](s), kCaps[slot]) << s;
        }
        // Running from -2 to 22 crosses both ends of the row, so the lookup by code must agree
        // with the row on the caps as well.
        for (int s = -2; s <= 22; ++s) {
            EXPECT_EQ(GolfUtil::Predicted_PutterDistance_SpeedToDist(s, code), rows[slot](s));
        }
        // The interpolating function takes the slope in tenths of the code: code 45 is passed as
        // 4.5.
        EXPECT_NEAR(GolfUtil::Predicted_PutterDistance(21.0f, static_cast<float>(code) / 10.0f),
                    kCaps[slot], kTol);
    }
    for (int s = 0; s <= 20; ++s) {
        EXPECT_FLOAT_EQ(GolfUtil::Predicted_PutterDistance_SpeedToDist_000(s),
                        kLevel[static_cast<std::size_t>(s)]);
    }
    // Codes that are no multiple of 5, or lie beyond 50 either way, fall back to the level row and
    // its cap.
    for (const int code : {1, 51, -51, 1000}) {
        EXPECT_EQ(GolfUtil::Predicted_PutterDistance_SpeedToDist(4, code), 4.1f) << code;
        EXPECT_EQ(GolfUtil::Predicted_PutterDistance_SpeedToDist(30, code), 50.0f) << code;
    }
}

TEST(GolfUtilPutterTest, EveryRowStartsAboveZeroRisesAndEndsBelowItsCap) {
    for (std::size_t slot = 0; slot < 21; ++slot) {
        const int code = CodeAt(slot);
        SCOPED_TRACE(code);
        EXPECT_GT(GolfUtil::Predicted_PutterDistance_SpeedToDist(0, code), 0.0f);
        // Strictly below the cap, so the stretch between speed 20 and 21 still rises when it is
        // interpolated.
        EXPECT_LT(GolfUtil::Predicted_PutterDistance_SpeedToDist(20, code), kCaps[slot]);
        for (int s = 0; s <= 20; ++s) {
            if (s > 0) {
                EXPECT_GT(GolfUtil::Predicted_PutterDistance_SpeedToDist(s, code),
                          GolfUtil::Predicted_PutterDistance_SpeedToDist(s - 1, code))
                    << s;
            }
            // A code higher by 5 is the slot before and must not roll further at the same speed.
            // Slot 0 is left out because code 55 has no row and would answer with the level one.
            if (slot > 0) {
                EXPECT_LE(GolfUtil::Predicted_PutterDistance_SpeedToDist(s, code + 5),
                          GolfUtil::Predicted_PutterDistance_SpeedToDist(s, code))
                    << s;
            }
            // The roll table's ratio of this code to level, speed by speed (speed 0 takes the
            // ratio at speed 1).
            const int r = s == 0 ? 1 : s;
            const float ratio = GolfTableMgr::Putter_SpeedToDist_Angle(r, code) /
                                GolfTableMgr::Putter_SpeedToDist_Angle000(r);
            // The 0.005 leaves room for row values rounded to two decimals, and kTol for the float
            // arithmetic on top.
            EXPECT_NEAR(GolfUtil::Predicted_PutterDistance_SpeedToDist(s, code),
                        kLevel[static_cast<std::size_t>(s)] * ratio, 0.005f + kTol)
                << s;
        }
    }
}

}  // namespace
