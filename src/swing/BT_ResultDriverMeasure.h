#pragma once

#include <array>
#include <atomic>

namespace _GolfLib {
struct GolfOption;
}

class BT_Result;

// Measures that several driver forms of the swing analysis share: the per-club tuning options,
// the roll of the two samples nearest the address face and the travel direction at the bottom.
class BT_ResultDriverMeasure {
  public:
    using ClubTable = std::atomic<float> _GolfLib::GolfOption::*;

    // The per-club option tables of the thirteen clubs that have one: driver, woods 3 and 5,
    // irons 3 to 9, wedges P, A and S (codes 1, 13, 15, 23 to 29, 41 to 43), in that order.
    static const std::array<ClubTable, 13> kAngleFront;
    static const std::array<ClubTable, 13> kBallRatio;
    static const std::array<ClubTable, 13> kWorldRatio;
    static const std::array<ClubTable, 13> kSpinCheck;

    // Row 0 to 12 of a club code in those tables, -1 for any other code (the putter included).
    static int ClubRow(int club);
    // The club's value in a table, or fallback for a code without a row.
    static float ClubOption(const _GolfLib::GolfOption& option,
                            const std::array<ClubTable, 13>& table, int club, float fallback);

    // Over the samples at key + from to key + to, the mean roll since the address of the two
    // whose roll is smallest in magnitude (one when only one exists, 0 with none). Candidates
    // sort by magnitude with GolfReturnSort, equal keys keeping their slot order.
    static float SmallRollMean(const BT_Result& result, int key, int from, int to);
    // Over the samples at key + from to key + to, the mean of the angle between the horizontal
    // address club direction and the sample's horizontal step, less 90 (0 with none): how far
    // the club travels off square to its address line.
    static float TravelOffset(const BT_Result& result, int key, int from, int to);
};
