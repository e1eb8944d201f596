/*
 * Looks up fixed tables to tell how far a putt rolls for its launch speed on a slope and how far a
 * side slope bends it. An angle is first turned into a slope code by rounding to tenths, and the
 * code picks a table row. The roll lookup blends two neighbouring speeds of one row, while the
 * break lookup blends two rows and averages two lengths. Both pass through a checked lookup by
 * code, which replaces or rejects a bad code before it becomes an array index. Nothing is stored
 * between calls, so their order does not matter.
 */
#include "model/GolfTableMgr.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "model/GolfTableMgr_Rows.h"
#include "platform/core/NumberFormat.h"

namespace _GolfTemp {

namespace {

// Break in metres by slope (1 to 5 degrees) and whole putt length 1 to 30 m.
// clang-format off
constexpr std::array<std::array<float, 30>, 5> kSideRows = {{
    // 1 degree
    {{0.04f, 0.05f, 0.09f, 0.13f, 0.16f, 0.2f, 0.23f, 0.27f, 0.3f, 0.33f,
      0.36f, 0.4f, 0.43f, 0.46f, 0.49f, 0.51f, 0.54f, 0.57f, 0.59f, 0.62f,
      0.65f, 0.68f, 0.7f, 0.71f, 0.74f, 0.77f, 0.8f, 0.82f, 0.84f, 0.87f}},
    // 2 degrees
    {{0.07f, 0.1f, 0.17f, 0.25f, 0.33f, 0.39f, 0.46f, 0.53f, 0.59f, 0.66f,
      0.73f, 0.79f, 0.86f, 0.92f, 0.98f, 1.03f, 1.08f, 1.14f, 1.18f, 1.25f,
      1.29f, 1.35f, 1.39f, 1.43f, 1.49f, 1.54f, 1.59f, 1.64f, 1.68f, 1.73f}},
    // 3 degrees
    {{0.11f, 0.15f, 0.26f, 0.37f, 0.48f, 0.58f, 0.69f, 0.79f, 0.89f, 0.99f,
      1.08f, 1.19f, 1.25f, 1.37f, 1.46f, 1.53f, 1.63f, 1.71f, 1.77f, 1.87f,
      1.93f, 2.02f, 2.08f, 2.13f, 2.23f, 2.31f, 2.37f, 2.44f, 2.5f, 2.58f}},
    // 4 degrees
    {{0.14f, 0.2f, 0.35f, 0.49f, 0.64f, 0.78f, 0.92f, 1.05f, 1.18f, 1.32f,
      1.45f, 1.58f, 1.71f, 1.82f, 1.93f, 2.05f, 2.15f, 2.26f, 2.35f, 2.47f,
      2.55f, 2.67f, 2.76f, 2.82f, 2.95f, 3.06f, 3.15f, 3.24f, 3.32f, 3.42f}},
    // 5 degrees
    {{0.18f, 0.26f, 0.44f, 0.61f, 0.81f, 0.97f, 1.15f, 1.31f, 1.48f, 1.64f,
      1.79f, 1.96f, 2.12f, 2.26f, 2.41f, 2.55f, 2.66f, 2.82f, 2.93f, 3.08f,
      3.18f, 3.32f, 3.43f, 3.52f, 3.67f, 3.8f, 3.9f, 4.02f, 4.13f, 4.25f}},
}};
// clang-format on

// Inputs are limited to this before any whole-number conversion; every table saturates long
// before it.
constexpr float kSaturate = 1.0e6f;

// Casting a float that does not fit an int is undefined, hence the clamp. NaN passes through the
// clamp unchanged, so callers test for finite values first.
int Truncate(float v) {
    return static_cast<int>(std::clamp(v, -kSaturate, kSaturate));
}

// The angle in tenths of a degree, taken to one decimal by the number formatter.
int Tenths(float angle) {
    if (!std::isfinite(angle)) {
        return 0;
    }
    // Going through text takes over the formatter's rounding: 2.76 becomes "2.8" and then 28. The
    // value stays 0 if the text cannot be parsed.
    const std::string text = FormatNumber(std::clamp(angle, -kSaturate, kSaturate), "0.0");
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    // A number with one decimal, times 10, is a whole number up to the double's rounding.
    return static_cast<int>(std::lround(value * 10.0));
}

int SlopeCode(float angle, int step) {
    const int k = Tenths(angle);
    if (k > GolfTableMgr::kCodeMax) {
        return GolfTableMgr::kCodeMax;
    }
    if (k < -GolfTableMgr::kCodeMax) {
        return -GolfTableMgr::kCodeMax;
    }
    // Integer division truncates toward zero, so both signs move toward level: 2.76 degrees gives
    // k 28, then 25 with step 5 and 20 with step 10; -2.76 gives -25 and -20.
    return k / step * step;
}

// The code must be a multiple of 5 from -50 to 50, since it is not checked here. Rows run from
// steepest uphill to steepest downhill: code 50 is row 0, code 0 row 10 and code -50 row 20.
float RollRow(int code, int speedIndex) {
    const auto& row =
        kPutterRollRows[static_cast<std::size_t>((GolfTableMgr::kCodeMax - code) / 5)];
    // Putter_SpeedToDist clamps its indexes beforehand, so this fallback matters only to direct
    // callers of the lookups by slope.
    if (speedIndex < 0 || speedIndex > GolfTableMgr::kSpeedIndexMax) {
        return row[GolfTableMgr::kSpeedIndexMax];
    }
    return row[static_cast<std::size_t>(speedIndex)];
}

// The code must be 10, 20, 30, 40 or 50. Code 20 with length 12 reads row 1, column 11, which is
// 0.79 m.
float SideRow(int code, int lengthIndex) {
    if (lengthIndex < 1 || lengthIndex > GolfTableMgr::kLengthIndexMax) {
        return 0.0f;
    }
    return kSideRows[static_cast<std::size_t>(code / 10 - 1)]
                    [static_cast<std::size_t>(lengthIndex - 1)];
}

}  // namespace

int GolfTableMgr::AngleType01(float angle) {
    return SlopeCode(angle, 5);
}

int GolfTableMgr::AngleType02(float angle) {
    return SlopeCode(angle, 10);
}

float GolfTableMgr::Putter_SpeedToDist(float speed, float slopeAngle) {
    if (!std::isfinite(speed)) {
        return 0.0f;
    }
    const int code = AngleType01(slopeAngle);
    const int whole = Truncate(speed);
    const int i = std::clamp(whole, 0, kSpeedIndexMax);
    const int j = std::clamp(whole + 1, 0, kSpeedIndexMax);
    const float a = Putter_SpeedToDist_Angle(i, code);
    const float b = Putter_SpeedToDist_Angle(j, code);
    // Speed 7.4 gives i 7 and j 8, so the result is a plus 0.4 of the way to b. From 20 up both
    // indexes are 20, b - a is 0 and the extra speed adds nothing.
    return a + (speed - static_cast<float>(i)) * (b - a);
}

float GolfTableMgr::Putter_DistToSide(float length, float sideAngle) {
    if (!std::isfinite(length) || !std::isfinite(sideAngle)) {
        return 0.0f;
    }
    // The sign is dropped because the table holds sizes only, and 5 degrees is its last row.
    const float s = std::min(std::fabs(sideAngle), 5.0f);
    const int whole = Truncate(length);
    // For a length from 0 to below 1, d1 is 0 and its lookup gives 0, so the result is half the
    // break at 1 m. From 30 on both lengths are 30.
    const int d1 = std::clamp(whole, 0, kLengthIndexMax);
    const int d2 = std::clamp(whole + 1, 0, kLengthIndexMax);
    // For 2.5 degrees Tenths gives 25, so lo is 20, hi 30 and along 0.5. For 0.5 degrees lo is 0,
    // which looks up as 0, so the break grows from nothing.
    const int lo = std::clamp(Tenths(s) / 10 * 10, 0, kCodeMax);
    // The cap keeps hi on the 5-degree row; a code of 60 would look up as 0.
    const int hi = std::min(lo + 10, kCodeMax);
    const float along = s - static_cast<float>(lo / 10);
    const float p = Putter_DistToSide_Angle(d1, lo);
    const float q = Putter_DistToSide_Angle(d1, hi);
    const float r = Putter_DistToSide_Angle(d2, lo);
    const float t = Putter_DistToSide_Angle(d2, hi);
    // For 12.7 m at 2.5 degrees, 12 m blends 0.79 and 1.19 to 0.99, 13 m blends 0.86 and 1.25 to
    // 1.055, and the mean is 1.0225 m. The fraction .7 has no weight: 12.0 m gives the same.
    return ((p + along * (q - p)) + (r + along * (t - r))) / 2.0f;
}

float GolfTableMgr::Putter_SpeedToDist_Angle(int speedIndex, int code) {
    // RollRow indexes with the code unchecked, so a bad one must be replaced first. Negative codes
    // off the grid are caught too, as -7 % 5 is -2.
    if (code < -kCodeMax || code > kCodeMax || code % 5 != 0) {
        code = 0;
    }
    return RollRow(code, speedIndex);
}

// This and the other fixed-slope roll lookups skip the code check because their codes are valid
// constants.
float GolfTableMgr::Putter_SpeedToDist_AngleU050(int speedIndex) {
    return RollRow(50, speedIndex);
}

float GolfTableMgr::Putter_SpeedToDist_AngleU045(int speedIndex) {
    return RollRow(45, speedIndex);
}

float GolfTableMgr::Putter_SpeedToDist_AngleU040(int speedIndex) {
    return RollRow(40, speedIndex);
}

float GolfTableMgr::Putter_SpeedToDist_AngleU035(int speedIndex) {
    return RollRow(35, speedIndex);
}

float GolfTableMgr::Putter_SpeedToDist_AngleU030(int speedIndex) {
    return RollRow(30, speedIndex);
}

float GolfTableMgr::Putter_SpeedToDist_AngleU025(int speedIndex) {
    return RollRow(25, speedIndex);
}

float GolfTableMgr::Putter_SpeedToDist_AngleU020(int speedIndex) {
    return RollRow(20, speedIndex);
}

float GolfTableMgr::Putter_SpeedToDist_AngleU015(int speedIndex) {
    return RollRow(15, speedIndex);
}

float GolfTableMgr::Putter_SpeedToDist_AngleU010(int speedIndex) {
    return RollRow(10, speedIndex);
}

float GolfTableMgr::Putter_SpeedToDist_AngleU005(int speedIndex) {
    return RollRow(5, speedIndex);
}

float GolfTableMgr::Putter_SpeedToDist_Angle000(int speedIndex) {
    return RollRow(0, speedIndex);
}

float GolfTableMgr::Putter_SpeedToDist_AngleD005(int speedIndex) {
    return RollRow(-5, speedIndex);
}

float GolfTableMgr::Putter_SpeedToDist_AngleD010(int speedIndex) {
    return RollRow(-10, speedIndex);
}

float GolfTableMgr::Putter_SpeedToDist_AngleD015(int speedIndex) {
    return RollRow(-15, speedIndex);
}

float GolfTableMgr::Putter_SpeedToDist_AngleD020(int speedIndex) {
    return RollRow(-20, speedIndex);
}

float GolfTableMgr::Putter_SpeedToDist_AngleD025(int speedIndex) {
    return RollRow(-25, speedIndex);
}

float GolfTableMgr::Putter_SpeedToDist_AngleD030(int speedIndex) {
    return RollRow(-30, speedIndex);
}

float GolfTableMgr::Putter_SpeedToDist_AngleD035(int speedIndex) {
    return RollRow(-35, speedIndex);
}

float GolfTableMgr::Putter_SpeedToDist_AngleD040(int speedIndex) {
    return RollRow(-40, speedIndex);
}

float GolfTableMgr::Putter_SpeedToDist_AngleD045(int speedIndex) {
    return RollRow(-45, speedIndex);
}

float GolfTableMgr::Putter_SpeedToDist_AngleD050(int speedIndex) {
    return RollRow(-50, speedIndex);
}

float GolfTableMgr::Putter_DistToSide_Angle(int lengthIndex, int code) {
    // Level code 0 has to stop here, since SideRow would turn it into row -1.
    if (code < 10 || code > kCodeMax || code % 10 != 0) {
        return 0.0f;
    }
    return SideRow(code, lengthIndex);
}

float GolfTableMgr::Putter_DistToSide_Angle000(int) {
    return 0.0f;
}

float GolfTableMgr::Putter_DistToSide_Angle010(int lengthIndex) {
    return SideRow(10, lengthIndex);
}

float GolfTableMgr::Putter_DistToSide_Angle020(int lengthIndex) {
    return SideRow(20, lengthIndex);
}

float GolfTableMgr::Putter_DistToSide_Angle030(int lengthIndex) {
    return SideRow(30, lengthIndex);
}

float GolfTableMgr::Putter_DistToSide_Angle040(int lengthIndex) {
    return SideRow(40, lengthIndex);
}

float GolfTableMgr::Putter_DistToSide_Angle050(int lengthIndex) {
    return SideRow(50, lengthIndex);
}

}  // namespace _GolfTemp
