/*
 * Maps club codes to rows of the per-club option tables and averages two geometric readings over a
 * window of ring samples. ClubRow packs the scattered codes into 0 to 12, and ClubOption uses that
 * row to pick a member pointer and load the atomic option it names. SmallRollMean and TravelOffset
 * fetch samples through BT_Result::Sample, skip the missing ones and keep nothing between calls.
 * TravelOffset also reads the address position from the result's motion record, so that pointer
 * must be set first.
 */
#include "swing/BT_ResultDriverMeasure.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/GolfOption.h"
#include "model/GolfQuatData.h"
#include "model/GolfReturn.h"
#include "model/GolfReturnSort.h"
#include "model/GolfSenData.h"
#include "swing/BT_Result.h"

using _GolfLib::GolfOption;
using _GolfLib::GolfQuatData;

// The entries are member pointers, not values, so every lookup reads the option as it stands at
// that moment. The order here and in the three tables below must match ClubRow: code 27 gives row
// 7, which is the iron 7 entry.
const std::array<BT_ResultDriverMeasure::ClubTable, 13> BT_ResultDriverMeasure::kAngleFront = {
    &GolfOption::m_AngleFront_Driver, &GolfOption::m_AngleFront_Wood3,
    &GolfOption::m_AngleFront_Wood5,  &GolfOption::m_AngleFront_Iron3,
    &GolfOption::m_AngleFront_Iron4,  &GolfOption::m_AngleFront_Iron5,
    &GolfOption::m_AngleFront_Iron6,  &GolfOption::m_AngleFront_Iron7,
    &GolfOption::m_AngleFront_Iron8,  &GolfOption::m_AngleFront_Iron9,
    &GolfOption::m_AngleFront_WedgeP, &GolfOption::m_AngleFront_WedgeA,
    &GolfOption::m_AngleFront_WedgeS};

const std::array<BT_ResultDriverMeasure::ClubTable, 13> BT_ResultDriverMeasure::kBallRatio = {
    &GolfOption::m_BallRatio_Driver, &GolfOption::m_BallRatio_Wood3,
    &GolfOption::m_BallRatio_Wood5,  &GolfOption::m_BallRatio_Iron3,
    &GolfOption::m_BallRatio_Iron4,  &GolfOption::m_BallRatio_Iron5,
    &GolfOption::m_BallRatio_Iron6,  &GolfOption::m_BallRatio_Iron7,
    &GolfOption::m_BallRatio_Iron8,  &GolfOption::m_BallRatio_Iron9,
    &GolfOption::m_BallRatio_WedgeP, &GolfOption::m_BallRatio_WedgeA,
    &GolfOption::m_BallRatio_WedgeS};

const std::array<BT_ResultDriverMeasure::ClubTable, 13> BT_ResultDriverMeasure::kWorldRatio = {
    &GolfOption::m_WorldRatio_Driver, &GolfOption::m_WorldRatio_Wood3,
    &GolfOption::m_WorldRatio_Wood5,  &GolfOption::m_WorldRatio_Iron3,
    &GolfOption::m_WorldRatio_Iron4,  &GolfOption::m_WorldRatio_Iron5,
    &GolfOption::m_WorldRatio_Iron6,  &GolfOption::m_WorldRatio_Iron7,
    &GolfOption::m_WorldRatio_Iron8,  &GolfOption::m_WorldRatio_Iron9,
    &GolfOption::m_WorldRatio_WedgeP, &GolfOption::m_WorldRatio_WedgeA,
    &GolfOption::m_WorldRatio_WedgeS};

const std::array<BT_ResultDriverMeasure::ClubTable, 13> BT_ResultDriverMeasure::kSpinCheck = {
    &GolfOption::m_SpinCheck_Driver, &GolfOption::m_SpinCheck_Wood3,
    &GolfOption::m_SpinCheck_Wood5,  &GolfOption::m_SpinCheck_Iron3,
    &GolfOption::m_SpinCheck_Iron4,  &GolfOption::m_SpinCheck_Iron5,
    &GolfOption::m_SpinCheck_Iron6,  &GolfOption::m_SpinCheck_Iron7,
    &GolfOption::m_SpinCheck_Iron8,  &GolfOption::m_SpinCheck_Iron9,
    &GolfOption::m_SpinCheck_WedgeP, &GolfOption::m_SpinCheck_WedgeA,
    &GolfOption::m_SpinCheck_WedgeS};

int BT_ResultDriverMeasure::ClubRow(int club) {
    switch (club) {
        case 1:
            return 0;
        case 13:
            return 1;
        case 15:
            return 2;
        case 41:
        case 42:
        case 43:
            // The wedges follow the irons: 41 gives row 10 and 43 gives row 12, the last one.
            return club - 41 + 10;
        default:
            // Irons start after the driver and the two woods, so 23 gives row 3 and 29 gives row
            // 9.
            return club >= 23 && club <= 29 ? club - 23 + 3 : -1;
    }
}

float BT_ResultDriverMeasure::ClubOption(const GolfOption& option,
                                         const std::array<ClubTable, 13>& table, int club,
                                         float fallback) {
    // The row is tested before it is used as an index, because -1 cast to size_t would point far
    // outside the table.
    const int row = ClubRow(club);
    return row < 0 ? fallback : (option.*table[static_cast<std::size_t>(row)]).load();
}

float BT_ResultDriverMeasure::SmallRollMean(const BT_Result& result, int key, int from, int to) {
    std::vector<_GolfLib::GolfReturn> candidates;
    for (int k = from; k <= to; ++k) {
        const GolfQuatData* s = result.Sample(key + k);
        if (s == nullptr) {
            continue;
        }
        const float roll = BT_Result::EulerSinceAddress(*s).z;
        _GolfLib::GolfReturn c;
        // The magnitude is there for the ordering, while the signed roll beside it is what gets
        // averaged. Rolls of -1, 4 and 2 degrees select -1 and 2 and return 0.5; averaging the
        // magnitudes would return 1.5 and lose the direction.
        c.m_Pos1 = {std::fabs(roll), roll, 0.0f};
        c.m_Num1 = s->m_Slot;
        candidates.push_back(c);
    }
    _GolfLib::GolfReturnSort::SortList_Float1_Min(candidates);
    const std::size_t n = std::min<std::size_t>(candidates.size(), 2);
    float sum = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        sum += candidates[i].m_Pos1.y;
    }
    // Without the zero test an empty window would divide 0 by 0, and the NaN would pass through
    // the later clamp into the side angle.
    return n == 0 ? 0.0f : sum / static_cast<float>(n);
}

float BT_ResultDriverMeasure::TravelOffset(const BT_Result& result, int key, int from, int to) {
    const Vector3 address = result.m_SenData->m_Ready_Pos.Get();
    const Vector3 d0 = Vector3{address.x, 0.0f, address.z}.normalized();
    float sum = 0.0f;
    int count = 0;
    for (int k = from; k <= to; ++k) {
        const GolfQuatData* s = result.Sample(key + k);
        if (s == nullptr) {
            continue;
        }
        const Vector3 t =
            Vector3{s->m_Next_Pos.x - s->m_Prev_Pos.x, 0.0f, s->m_Next_Pos.z - s->m_Prev_Pos.z}
                .normalized();
        // Travel square to the address line measures 90 degrees and counts as 0. Angles of 97 and
        // 80 add 7 and -10, so their mean is -1.5; opposite deviations cancel.
        sum += Vector3::Angle(d0, t) - 90.0f;
        ++count;
    }
    return count == 0 ? 0.0f : sum / static_cast<float>(count);
}
