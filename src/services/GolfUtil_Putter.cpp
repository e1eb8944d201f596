/*
 * Predicts a putt's distance from its speed and slope angle by blending between table entries for
 * neighbouring whole speeds. Predicted_PutterDistance turns the angle into a code, looks up two
 * adjacent whole speeds for that code and interpolates between them. Each lookup ends in Row,
 * which picks the code's row and returns a fixed cap when the speed lies outside the table. The
 * functions with a code in their name go straight to Row, without the code check.
 */
#include "services/GolfUtil.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/GolfTableMgr.h"
#include "services/GolfUtil_PutterRows.h"

namespace _GolfLib {

namespace {

using _GolfTemp::GolfTableMgr;

// Distance for a whole speed outside 0 to 20, by code from 50 down to -50.
constexpr std::array<float, 21> kCaps = {42.0f, 43.0f, 43.0f, 44.0f, 45.0f, 45.0f, 45.0f,
                                         45.0f, 45.0f, 45.0f, 50.0f, 51.0f, 53.0f, 54.0f,
                                         55.0f, 56.0f, 58.0f, 59.0f, 61.0f, 64.0f, 67.0f};

// Speeds are limited to this before the whole-number conversion; the table is at its cap long
// before it.
constexpr float kSaturate = 1.0e6f;

// Rows run from the highest code down in steps of 5: code 50 is slot 0, code 0 is slot 10 and code
// -50 is slot 20. The code is not checked here, so callers must pass a multiple of 5 within that
// range.
float Row(int code, int speedIndex) {
    const auto slot = static_cast<std::size_t>((GolfTableMgr::kCodeMax - code) / 5);
    // A negative speed gets the same cap as one past the end: code 0 gives 50 for both -1 and 21.
    if (speedIndex < 0 || speedIndex > GolfTableMgr::kSpeedIndexMax) {
        return kCaps[slot];
    }
    return kPredictedPutterRows[slot][static_cast<std::size_t>(speedIndex)];
}

}  // namespace

float GolfUtil::Predicted_PutterDistance(float speed, float slopeAngle) {
    // An infinite speed would make the blend below multiply infinity by zero and return NaN.
    if (!std::isfinite(speed)) {
        return 0.0f;
    }
    const int code = Predicted_PutterDistance_SpeedToDist_AngleType(slopeAngle);
    // Converting a float beyond the int range is undefined, hence the clamp. The cast drops the
    // fraction toward zero.
    const int i = static_cast<int>(std::clamp(speed, -kSaturate, kSaturate));
    const float a = Predicted_PutterDistance_SpeedToDist(i, code);
    const float b = Predicted_PutterDistance_SpeedToDist(i + 1, code);
    // A speed of 20.5 lands halfway between the entry for 20 and the cap. Far above the table a
    // and b are the same cap, so the unclamped speed is multiplied by zero.
    return a + (speed - static_cast<float>(i)) * (b - a);
}

int GolfUtil::Predicted_PutterDistance_SpeedToDist_AngleType(float angle) {
    return GolfTableMgr::AngleType01(angle);
}

// A code without a row, such as 12 or 55, is read as code 0 rather than refused.
float GolfUtil::Predicted_PutterDistance_SpeedToDist(int speedIndex, int code) {
    if (code < -GolfTableMgr::kCodeMax || code > GolfTableMgr::kCodeMax || code % 5 != 0) {
        code = 0;
    }
    return Row(code, speedIndex);
}

float GolfUtil::Predicted_PutterDistance_SpeedToDist_U050(int speedIndex) {
    return Row(50, speedIndex);
}

float GolfUtil::Predicted_PutterDistance_SpeedToDist_U045(int speedIndex) {
    return Row(45, speedIndex);
}

float GolfUtil::Predicted_PutterDistance_SpeedToDist_U040(int speedIndex) {
    return Row(40, speedIndex);
}

float GolfUtil::Predicted_PutterDistance_SpeedToDist_U035(int speedIndex) {
    return Row(35, speedIndex);
}

float GolfUtil::Predicted_PutterDistance_SpeedToDist_U030(int speedIndex) {
    return Row(30, speedIndex);
}

float GolfUtil::Predicted_PutterDistance_SpeedToDist_U025(int speedIndex) {
    return Row(25, speedIndex);
}

float GolfUtil::Predicted_PutterDistance_SpeedToDist_U020(int speedIndex) {
    return Row(20, speedIndex);
}

float GolfUtil::Predicted_PutterDistance_SpeedToDist_U015(int speedIndex) {
    return Row(15, speedIndex);
}

float GolfUtil::Predicted_PutterDistance_SpeedToDist_U010(int speedIndex) {
    return Row(10, speedIndex);
}

float GolfUtil::Predicted_PutterDistance_SpeedToDist_U005(int speedIndex) {
    return Row(5, speedIndex);
}

float GolfUtil::Predicted_PutterDistance_SpeedToDist_000(int speedIndex) {
    return Row(0, speedIndex);
}

// Negative codes follow code 0 in the table, so -5 reads slot 11.
float GolfUtil::Predicted_PutterDistance_SpeedToDist_D005(int speedIndex) {
    return Row(-5, speedIndex);
}

float GolfUtil::Predicted_PutterDistance_SpeedToDist_D010(int speedIndex) {
    return Row(-10, speedIndex);
}

float GolfUtil::Predicted_PutterDistance_SpeedToDist_D015(int speedIndex) {
    return Row(-15, speedIndex);
}

float GolfUtil::Predicted_PutterDistance_SpeedToDist_D020(int speedIndex) {
    return Row(-20, speedIndex);
}

float GolfUtil::Predicted_PutterDistance_SpeedToDist_D025(int speedIndex) {
    return Row(-25, speedIndex);
}

float GolfUtil::Predicted_PutterDistance_SpeedToDist_D030(int speedIndex) {
    return Row(-30, speedIndex);
}

float GolfUtil::Predicted_PutterDistance_SpeedToDist_D035(int speedIndex) {
    return Row(-35, speedIndex);
}

float GolfUtil::Predicted_PutterDistance_SpeedToDist_D040(int speedIndex) {
    return Row(-40, speedIndex);
}

float GolfUtil::Predicted_PutterDistance_SpeedToDist_D045(int speedIndex) {
    return Row(-45, speedIndex);
}

float GolfUtil::Predicted_PutterDistance_SpeedToDist_D050(int speedIndex) {
    return Row(-50, speedIndex);
}

}  // namespace _GolfLib
