/*
 * Finds the slots of the swing's key moments in the ring of motion samples and stores them in
 * m_SenData. The lowest, fastest and nearest-to-address samples are searched in windows around
 * m_HitNum. For a ball hit, SpeedBreak sets m_HitNum_Impact1 from a break in the step ratio; rules
 * then put candidate slots into the ImpactSub tables, and a vote over them gives m_HitNum_Impact2
 * and m_HitNum_Impact3. Impact1 must therefore be set before those rules run, and the empty-swing
 * search needs SearchUpDown_Driver first. Slots computed by an offset go through Ring before they
 * are stored.
 */
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "model/GolfQuatData.h"
#include "model/GolfSenData.h"
#include "model/GolfUser.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Quaternion.h"
#include "swing/BT_Result.h"

using _GolfLib::GolfQuatData;
using _GolfLib::GolfSenData;

namespace {

constexpr int kEmpty = -1;  // an empty candidate entry

int Ring(int slot) {
    return GolfSenData::Move_GetRangeSlot(slot);
}

bool WoodClub(int club) {
    return club == 1 || club == 13 || club == 15;
}

// Rounds through decimal text ("0.00", "0.000", "0.0000") and back, so equal inputs round
// alike whatever their binary neighbourhood; NaN stays NaN.
float Rounded(float v, const char* pattern) {
    if (std::isnan(v)) {
        return v;
    }
    // Read back without the C locale's say on the decimal point; "Infinity" stays infinite.
    const std::string text = FormatNumber(v, pattern);
    float out = 0.0f;
    const std::from_chars_result r = std::from_chars(text.data(), text.data() + text.size(), out);
    if (r.ec != std::errc()) {
        // Text that does not parse gives the unrounded value back.
        return v;
    }
    return out;
}

bool StrictExtremum(float a, float b, float c) {
    // Equal neighbours are no extremum: 5, 7, 6 and 7, 5, 6 pass, 5, 5, 6 does not. A NaN fails
    // the comparisons it takes part in, so it cannot pass either.
    return (a > b && b < c) || (a < b && b > c);
}

bool Monotone(float a, float b, float c) {
    return (a <= b && b <= c) || (a >= b && b >= c);
}

bool StrictMonotone(float a, float b, float c) {
    return (a < b && b < c) || (a > b && b > c);
}

// The vote of a candidate table: the value other than -1 counted most often; values are taken in
// the order of their first entry and a later one with an equal count replaces the best, so a tie
// goes to the value seen first latest. -1 when no entry counts.
int Vote(const std::array<int, 10>& table) {
    int best = kEmpty;
    int bestCount = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const int v = table[i];
        // Looking through the entries before i finds repeats, so each value is counted once, at
        // its first place.
        if (v == kEmpty || std::find(table.begin(), table.begin() + i, v) != table.begin() + i) {
            continue;
        }
        const int count = static_cast<int>(std::count(table.begin(), table.end(), v));
        // With 100, 101, 101, 100 and the rest -1, both slots count two. 101 is met second, so >=
        // lets it replace 100.
        if (count >= bestCount) {
            best = v;
            bestCount = count;
        }
    }
    return best;
}

using Quantity = float (*)(const GolfQuatData&);

float RollSpeed(const GolfQuatData& s) {
    return s.m_ReadyQuat_AngleMove1.z;
}
float PitchSpeed(const GolfQuatData& s) {
    return s.m_ReadyQuat_AngleMove1.x;
}
float YawSpeed(const GolfQuatData& s) {
    return s.m_ReadyQuat_AngleMove1.y;
}
float RollAcceleration(const GolfQuatData& s) {
    return s.m_ReadyQuat_AngleMove2.z;
}
float PitchAcceleration(const GolfQuatData& s) {
    return s.m_ReadyQuat_AngleMove2.x;
}
float YawAcceleration(const GolfQuatData& s) {
    return s.m_ReadyQuat_AngleMove2.y;
}
float MoveAngle(const GolfQuatData& s) {
    return s.m_Move_Angle;
}
float StepTurn(const GolfQuatData& s) {
    return Quaternion::Angle(s.m_Prev_Quaternion, s.m_Next_Quaternion);
}
float MoveRatio(const GolfQuatData& s) {
    return s.m_Move_AngleRatio;
}

// Bend rule: over the six triples centred on I1 - 3 to I1 + 2, the first whose curve of one
// angle since the address bends by more than 30 degrees names its first sample.
void BendRule(BT_Result& r, std::size_t entry, int axis) {
    GolfSenData& d = *r.m_SenData;
    const int i1 = d.m_HitNum_Impact1;
    const auto component = [axis](const GolfQuatData& s) {
        const Vector3 e = BT_Result::EulerSinceAddress(s);
        // Axis 0 is pitch, 1 is yaw and any other value is roll.
        return axis == 0 ? e.x : (axis == 1 ? e.y : e.z);
    };
    for (int centre = i1 - 3; centre <= i1 + 2; ++centre) {
        const GolfQuatData* a = r.Sample(centre - 1);
        const GolfQuatData* b = r.Sample(centre);
        const GolfQuatData* c = r.Sample(centre + 1);
        if (a == nullptr || b == nullptr || c == nullptr) {
            continue;
        }
        // The samples are points one unit apart with the angle as height. Values 0, 0, 1 give the
        // directions (1, 0) and (1, 1), which are 45 degrees apart and pass the limit of 30.
        const float angle = Vector3::Angle({1.0f, component(*b) - component(*a), 0.0f},
                                           {1.0f, component(*c) - component(*b), 0.0f});
        if (angle > 30.0f) {
            // The first bend ends the search. If none is found, both entries keep what they held
            // before.
            d.m_HitNum_ImpactSub1[entry] = Ring(centre - 1);
            d.m_HitNum_ImpactSub2[entry] = angle;
            return;
        }
    }
}

// Jump rule: over the triples ending at I1 and at I1 + 1, the first whose curve step after its
// middle is more than 1.2 times as long as the step before it names its middle sample.
void JumpRule(BT_Result& r, std::size_t entry, Quantity m) {
    GolfSenData& d = *r.m_SenData;
    const int i1 = d.m_HitNum_Impact1;
    for (int start = i1 - 2; start <= i1 - 1; ++start) {
        const GolfQuatData* s1 = r.Sample(start);
        const GolfQuatData* s2 = r.Sample(start + 1);
        const GolfQuatData* s3 = r.Sample(start + 2);
        if (s1 == nullptr || s2 == nullptr || s3 == nullptr) {
            continue;
        }
        const float after = m(*s3) - m(*s2);
        const float before = m(*s2) - m(*s1);
        // Step lengths with one unit between samples, so the divisor cannot be 0. Changes of 1 and
        // then 1.5 give 1.803 / 1.414 = 1.275, a jump; changes of 1 and then 1.1 give 1.05, none.
        const float ratio = std::sqrt(1.0f + after * after) / std::sqrt(1.0f + before * before);
        if (ratio > 1.2f) {
            d.m_HitNum_ImpactSub1[entry] = Ring(start + 1);
            d.m_HitNum_ImpactSub2[entry] = ratio;
            return;
        }
    }
    // Without a jump, or with samples missing, the entry still votes, for I1 itself; its
    // ImpactSub2 value is left alone.
    d.m_HitNum_ImpactSub1[entry] = i1;
}

// Extremum rule on three values at I1 - 2, I1 - 1, I1 rounded to four decimals: I1 - 1 for a
// strict extremum of the middle one, I1 otherwise; -1 (kept) when one is missing or NaN.
void ExtremumEntry(BT_Result& r, std::size_t entry, float a, float b, float c) {
    GolfSenData& d = *r.m_SenData;
    const int i1 = d.m_HitNum_Impact1;
    // Rounding comes first so that tiny differences make no extremum: 2.00001, 2, 2.00001 all
    // become 2 and the entry is I1, while 5, 7, 6 gives I1 - 1.
    a = Rounded(a, "0.0000");
    b = Rounded(b, "0.0000");
    c = Rounded(c, "0.0000");
    if (std::isnan(a) || std::isnan(b) || std::isnan(c)) {
        return;
    }
    d.m_HitNum_ImpactSub3[entry] = a != b && StrictExtremum(a, b, c) ? Ring(i1 - 1) : i1;
}

void ExtremumRule(BT_Result& r, std::size_t entry, Quantity m) {
    const int i1 = r.m_SenData->m_HitNum_Impact1;
    const GolfQuatData* a = r.Sample(i1 - 2);
    const GolfQuatData* b = r.Sample(i1 - 1);
    const GolfQuatData* c = r.Sample(i1);
    if (a != nullptr && b != nullptr && c != nullptr) {
        ExtremumEntry(r, entry, m(*a), m(*b), m(*c));
    }
}

// The three successive ratios of a quantity over slot - 3 to slot; false when a sample is
// missing.
bool Ratios(const BT_Result& r, int slot, Quantity m, std::array<float, 3>& out) {
    std::array<float, 4> v{};
    for (int k = 0; k < 4; ++k) {
        const GolfQuatData* s = r.Sample(slot - 3 + k);
        if (s == nullptr) {
            return false;
        }
        v[static_cast<std::size_t>(k)] = m(*s);
    }
    for (std::size_t k = 0; k < 3; ++k) {
        // Values 2, 4, 6, 3 give 2, 1.5 and 0.5, so for positive values a ratio below 1 is a fall.
        // 0 / 0 gives NaN, which ExtremumEntry turns away.
        out[k] = v[k + 1] / v[k];
    }
    return true;
}

float AbsYawSpeed(const GolfQuatData& s) {
    // Taking the size keeps a change of turning direction from making the ratios negative.
    return std::fabs(s.m_ReadyQuat_AngleMove1.y);
}

// Three values of a quantity at slot - 2, slot - 1, slot rounded by the pattern; false when a
// sample is missing.
bool Triple(const BT_Result& r, int slot, Quantity m, const char* pattern,
            std::array<float, 3>& out) {
    for (int k = 0; k < 3; ++k) {
        const GolfQuatData* s = r.Sample(slot - 2 + k);
        if (s == nullptr) {
            return false;
        }
        out[static_cast<std::size_t>(k)] = Rounded(m(*s), pattern);
    }
    return true;
}

// The ball-hit impact search of the other clubs: the first sample of the window -5 to +5
// around the hit, within 80 degrees of the address direction, whose step ratio breaks.
void SpeedBreak(BT_Result& r, bool speedUpCounts) {
    GolfSenData& d = *r.m_SenData;
    const int hit = d.m_HitNum;
    for (int k = -5; k <= 5; ++k) {
        const GolfQuatData* s = r.Sample(hit + k);
        // The negated <= also skips a sample whose angle is NaN, which a plain > 80 would let
        // through.
        if (s == nullptr || !(s->m_ReadyInfo_Angle <= 80.0f)) {
            continue;
        }
        const float ratio = s->m_Move_AngleRatio;
        if (ratio < 0.9f || (speedUpCounts && ratio > 1.1f)) {
            // The impact is the sample before the break: with the hit at 100 and a ratio of 0.85
            // first met at 102, Impact1 becomes 101 and m_ImpactRatio 0.85.
            d.m_HitNum_Impact1 = Ring(hit + k - 1);
            d.m_ImpactUse = true;
            d.m_ImpactRatio = ratio;
            return;
        }
    }
    // Without a break the hit slot itself is the impact, and m_ImpactUse tells the two cases
    // apart.
    d.m_HitNum_Impact1 = hit;
    d.m_ImpactUse = false;
    d.m_ImpactRatio = 1.0f;
}

// Signed ring offset of a slot from a base, -5000 to 5000.
int RingOffset(int slot, int base) {
    int off = slot - base;
    // Takes the short way round the ring: with 10000 slots, slot 9998 seen from base 2 is 9996
    // away and becomes -4.
    if (off > GolfSenData::kMoveDataCount / 2) {
        off -= GolfSenData::kMoveDataCount;
    } else if (off < -GolfSenData::kMoveDataCount / 2) {
        off += GolfSenData::kMoveDataCount;
    }
    return off;
}

}  // namespace

void BT_Result::SearchUpDown_Driver(GolfUser&) {
    GolfSenData& d = *m_SenData;
    const int hit = d.m_HitNum;
    // Only positions below 1 can win, and the strict < keeps the first of equal lows.
    float lowest = 1.0f;
    int found = hit;
    for (int k = -30; k <= 30; ++k) {
        const GolfQuatData* s = Sample(hit + k);
        if (s == nullptr || !(s->m_ReadyInfo_Angle <= 80.0f)) {
            continue;
        }
        if (s->m_Next_Pos.y < lowest) {
            lowest = s->m_Next_Pos.y;
            found = Ring(hit + k);
        }
    }
    // Stores the slot after the lowest sample: a low at 100 gives 101. If no sample qualifies, it
    // is the slot after the hit.
    d.m_HitNum_UpDown = Ring(found + 1);
}

void BT_Result::SearchSpeed_Driver(GolfUser&) {
    GolfSenData& d = *m_SenData;
    const int hit = d.m_HitNum;
    float fastest = 0.0f;
    int found = hit;
    for (int k = -40; k <= 40; ++k) {
        const GolfQuatData* s = Sample(hit + k);
        // A step of 13 degrees or more is a glitch, not the fastest sample.
        if (s == nullptr || !(s->m_Move_Angle < 13.0f)) {
            continue;
        }
        // Starting from 0, a sample without movement cannot win; if none qualifies, the hit slot
        // stays.
        if (s->m_Move_Angle > fastest) {
            fastest = s->m_Move_Angle;
            found = Ring(hit + k);
        }
    }
    d.m_HitNum_Speed = found;
}

void BT_Result::SearchAngle_Driver(GolfUser&) {
    GolfSenData& d = *m_SenData;
    const int hit = d.m_HitNum;
    float nearest = 360.0f;
    int found = hit;
    for (int k = -15; k <= 14; ++k) {
        const GolfQuatData* s = Sample(hit + k);
        // Of equal angles the earliest sample stays, and with no samples at all the hit slot does.
        if (s != nullptr && s->m_ReadyInfo_Angle < nearest) {
            nearest = s->m_ReadyInfo_Angle;
            found = Ring(hit + k);
        }
    }
    d.m_HitNum_Angle = found;
}

void BT_Result::SearchImpact1_Putter(GolfUser& user) {
    if (m_SenData->m_BallHit_Mode) {
        SearchImpact1_Putter_HitYes(user);
    } else {
        SearchImpact1_Putter_HitNo(user);
    }
}

void BT_Result::SearchImpact1_Driver(GolfUser& user) {
    if (m_SenData->m_BallHit_Mode) {
        SearchImpact1_Driver_HitYes(user);
    } else {
        SearchImpact1_Driver_HitNo(user);
    }
}

void BT_Result::SearchImpact1_Driver_HitYes(GolfUser& user) {
    // Clubs 1, 13 and 15 accept a break either way, a ratio below 0.9 or above 1.1; the others
    // accept only the slowing one. This choice goes by m_ClubNum, while
    // SearchImpact2_DriverHitYes1 goes by the ball's club class.
    if (WoodClub(m_ClubNum)) {
        SearchImpact1_Driver_HitYes_Wood(user);
    } else {
        SearchImpact1_Driver_HitYes_Iron(user);
    }
}

void BT_Result::SearchImpact1_Driver_HitYes_Wood(GolfUser&) {
    SpeedBreak(*this, true);
}

void BT_Result::SearchImpact1_Driver_HitYes_Iron(GolfUser&) {
    SpeedBreak(*this, false);
}

void BT_Result::SearchImpact1_Driver_HitNo(GolfUser&) {
    GolfSenData& d = *m_SenData;
    // The impact of an empty swing: near the lowest point, the sample whose pitch and yaw since
    // the address are nearest each other.
    const int base = d.m_HitNum_UpDown;
    float best = 1000.0f;
    int found = base;
    for (int k = -20; k <= 20; ++k) {
        const GolfQuatData* s = Sample(base + k);
        if (s == nullptr || s->m_ReadyInfo_Angle > 80.0f) {
            continue;
        }
        const Vector3 e = EulerSinceAddress(*s);
        // Pitch 12 and yaw 9 score 3 and beat pitch 20 and yaw 10, which score 10. On a tie the
        // earlier sample stays.
        if (std::fabs(e.x - e.y) < best) {
            best = std::fabs(e.x - e.y);
            found = Ring(base + k);
        }
    }
    d.m_HitNum_Impact1 = found;
    // Impact2 is filled here too, so an empty swing does not need the votes to get it.
    d.m_HitNum_Impact2 = found;
    d.m_ImpactUse = false;
    d.m_ImpactRatio = 1.0f;
}

void BT_Result::SearchImpact2_DriverHitYes1(GolfUser& user) {
    GolfSenData& d = *m_SenData;
    // Clears the candidates of the swing before. Entries that no rule writes stay -1 and do not
    // vote.
    d.m_HitNum_ImpactSub1.fill(kEmpty);
    d.m_HitNum_ImpactSub2.fill(-1.0f);
    d.m_HitNum_ImpactSub3.fill(kEmpty);
    SearchImpact2_DriverHitYes1_003(user);
    SearchImpact2_DriverHitYes1_004(user);
    SearchImpact2_DriverHitYes1_005(user);
    SearchImpact2_DriverHitYes1_006(user);
    SearchImpact2_DriverHitYes1_007(user);
    SearchImpact2_DriverHitYes1_008(user);
    SearchImpact2_DriverHitYes1_101(user);
    // Impact3 takes the jump vote for now; for drivers and woods SearchImpact2_DriverHitYes1_102
    // overwrites both slots and the code below.
    d.m_HitNum_Impact3 = d.m_HitNum_Impact2.load();
    d.m_HitNum_ImpactEx = 0;
    // The extremum vote replaces the jump vote for drivers and woods only; irons and wedges
    // keep the jump vote's sample.
    const _GolfLib::GolfBall& ball = user.m_BallData;
    if (!ball.ClubType_Driver() && !ball.ClubType_Wood()) {
        return;
    }
    SearchImpact2_DriverHitYes1_010(user);
    SearchImpact2_DriverHitYes1_011(user);
    SearchImpact2_DriverHitYes1_012(user);
    SearchImpact2_DriverHitYes1_013(user);
    SearchImpact2_DriverHitYes1_014(user);
    SearchImpact2_DriverHitYes1_015(user);
    SearchImpact2_DriverHitYes1_016(user);
    SearchImpact2_DriverHitYes1_102(user);
}

void BT_Result::SearchImpact2_DriverHitYes1_000(GolfUser&) {
    BendRule(*this, 0, 2);
}

void BT_Result::SearchImpact2_DriverHitYes1_001(GolfUser&) {
    BendRule(*this, 1, 0);
}

void BT_Result::SearchImpact2_DriverHitYes1_002(GolfUser&) {
    BendRule(*this, 2, 1);
}

void BT_Result::SearchImpact2_DriverHitYes1_003(GolfUser&) {
    JumpRule(*this, 3, RollSpeed);
}

void BT_Result::SearchImpact2_DriverHitYes1_004(GolfUser&) {
    JumpRule(*this, 4, PitchSpeed);
}

void BT_Result::SearchImpact2_DriverHitYes1_005(GolfUser&) {
    JumpRule(*this, 5, YawSpeed);
}

void BT_Result::SearchImpact2_DriverHitYes1_006(GolfUser&) {
    JumpRule(*this, 6, RollAcceleration);
}

void BT_Result::SearchImpact2_DriverHitYes1_007(GolfUser&) {
    JumpRule(*this, 7, PitchAcceleration);
}

void BT_Result::SearchImpact2_DriverHitYes1_008(GolfUser&) {
    JumpRule(*this, 8, YawAcceleration);
}

void BT_Result::SearchImpact2_DriverHitYes1_010(GolfUser&) {
    ExtremumRule(*this, 0, MoveAngle);
}

void BT_Result::SearchImpact2_DriverHitYes1_011(GolfUser&) {
    ExtremumRule(*this, 1, StepTurn);
}

void BT_Result::SearchImpact2_DriverHitYes1_012(GolfUser&) {
    ExtremumRule(*this, 2, RollSpeed);
}

void BT_Result::SearchImpact2_DriverHitYes1_013(GolfUser&) {
    ExtremumRule(*this, 3, PitchSpeed);
}

void BT_Result::SearchImpact2_DriverHitYes1_014(GolfUser&) {
    ExtremumRule(*this, 4, YawSpeed);
}

void BT_Result::SearchImpact2_DriverHitYes1_015(GolfUser&) {
    ExtremumRule(*this, 5, MoveRatio);
}

void BT_Result::SearchImpact2_DriverHitYes1_016(GolfUser&) {
    std::array<float, 3> ratios{};
    if (Ratios(*this, m_SenData->m_HitNum_Impact1, YawSpeed, ratios)) {
        ExtremumEntry(*this, 6, ratios[0], ratios[1], ratios[2]);
    }
}

void BT_Result::SearchImpact2_DriverHitYes1_100(GolfUser&) {
    GolfSenData& d = *m_SenData;
    const int i1 = d.m_HitNum_Impact1;
    // Entries 6 and 8 are the roll and yaw acceleration candidates, so rules 006 and 008 have to
    // run before this.
    const int a = d.m_HitNum_ImpactSub1[6];
    const int b = d.m_HitNum_ImpactSub1[8];
    int chosen = kEmpty;
    // Two empty entries also end up here: chosen stays -1 with code 1, and the last line turns it
    // into I1.
    if (a == kEmpty) {
        chosen = b;
        d.m_HitNum_ImpactEx = 1;
    } else if (b == kEmpty) {
        chosen = a;
        d.m_HitNum_ImpactEx = 2;
    } else if (a == b) {
        chosen = a;
        d.m_HitNum_ImpactEx = 3;
    } else {
        // The earlier slot wins. Offsets from I1 keep the order right across the end of the ring:
        // with I1 = 100, slots 99 and 98 lie at -1 and -2, so 98 is taken.
        chosen = RingOffset(a, i1) <= RingOffset(b, i1) ? a : b;
        d.m_HitNum_ImpactEx = 4;
    }
    d.m_HitNum_Impact2 = chosen == kEmpty ? i1 : chosen;
}

void BT_Result::SearchImpact2_DriverHitYes1_101(GolfUser&) {
    GolfSenData& d = *m_SenData;
    const int winner = Vote(d.m_HitNum_ImpactSub1);
    d.m_HitNum_Impact2 = winner == kEmpty ? d.m_HitNum_Impact1.load() : winner;
}

void BT_Result::SearchImpact2_DriverHitYes1_102(GolfUser&) {
    GolfSenData& d = *m_SenData;
    const int winner = Vote(d.m_HitNum_ImpactSub3);
    const int chosen = winner == kEmpty ? d.m_HitNum_Impact1.load() : winner;
    d.m_HitNum_Impact2 = chosen;
    d.m_HitNum_Impact3 = chosen;
    // Code 100 means the vote found a sample, 101 that it fell back to Impact1.
    d.m_HitNum_ImpactEx = winner == kEmpty ? 101 : 100;
}

int BT_Result::SearchImpact2_DriverHitYes1_201(int slot) {
    const GolfQuatData* key = Sample(slot);
    if (key == nullptr) {
        return kEmpty;
    }
    // A slowing key moves the triple back by one: from slot 50 with ratio 0.95 it covers 47 to 49,
    // and an extremum returns 48.
    if (Rounded(key->m_Move_AngleRatio, "0.000") < 1.0f) {
        slot -= 1;
    }
    std::array<float, 3> v{};
    if (!Triple(*this, slot, LineAngleTopOf, "0.00", v)) {
        return kEmpty;
    }
    return StrictExtremum(v[0], v[1], v[2]) ? Ring(slot - 1) : kEmpty;
}

int BT_Result::SearchImpact2_DriverHitYes1_202(int slot) {
    std::array<float, 3> v{};
    if (!Triple(*this, slot, MoveAngle, "0.00", v)) {
        return kEmpty;
    }
    return StrictExtremum(v[0], v[1], v[2]) ? Ring(slot - 1) : kEmpty;
}

int BT_Result::SearchImpact2_DriverHitYes1_203(int slot) {
    std::array<float, 3> r{};
    if (!Ratios(*this, slot, AbsYawSpeed, r)) {
        return kEmpty;
    }
    for (float& x : r) {
        x = Rounded(x, "0.000");
    }
    // Passes when the yaw speed fell on the first step, or fell on the second and then held or
    // grew. Ratios 1.1, 0.9, 1.05 give slot - 1; 1.1, 1.05, 0.9 give -1.
    return r[0] < 1.0f || (r[1] < 1.0f && r[2] >= 1.0f) ? Ring(slot - 1) : kEmpty;
}

int BT_Result::SearchImpact2_DriverHitYes1_204(int slot) {
    // Goes back over four neighbouring pairs, the latest first. The first pair whose step angles
    // agree to two decimals decides, even if its roll test then yields -1.
    for (int later = slot; later >= slot - 3; --later) {
        const GolfQuatData* b = Sample(later);
        const GolfQuatData* a = Sample(later - 1);
        if (a == nullptr || b == nullptr) {
            continue;
        }
        if (Rounded(a->m_Move_Angle, "0.00") != Rounded(b->m_Move_Angle, "0.00")) {
            continue;
        }
        const float rollA = a->m_ReadyInfo_AngleNum.z;
        const float rollB = b->m_ReadyInfo_AngleNum.z;
        // Rolls of -2 then 1 name the later sample, 2 then 1 the earlier one. A zero on either
        // side, or positive then negative, names none.
        if (rollA < 0.0f && rollB != 0.0f) {
            return Ring(later);
        }
        if (rollA > 0.0f && rollB > 0.0f) {
            return Ring(later - 1);
        }
        return kEmpty;
    }
    return kEmpty;
}

int BT_Result::SearchImpact2_DriverHitYes1_205(int slot) {
    std::array<float, 3> r{};
    if (!Ratios(*this, slot, AbsYawSpeed, r)) {
        return kEmpty;
    }
    for (float& x : r) {
        x = Rounded(x, "0.000");
    }
    // Growing and shrinking ratios both pass while the first two are at least 1: 1.3, 1.2, 0.9
    // returns slot, but 1.2, 1.3, 1.1 gives -1.
    return r[0] >= 1.0f && r[1] >= 1.0f && Monotone(r[0], r[1], r[2]) ? Ring(slot) : kEmpty;
}

int BT_Result::SearchImpact2_DriverHitYes1_206(int slot) {
    std::array<float, 3> v{};
    if (!Triple(*this, slot, MoveAngle, "0.00", v)) {
        return kEmpty;
    }
    // Unlike rule 202 this names a slot whenever the samples exist: 4, 5, 6 gives slot, while a
    // flat or turning triple such as 5, 5, 6 gives slot - 1.
    return StrictMonotone(v[0], v[1], v[2]) ? Ring(slot) : Ring(slot - 1);
}

int BT_Result::SearchImpact2_DriverHitYes1_300(int slot) {
    GolfSenData& d = *m_SenData;
    std::array<float, 3> angles{};
    std::array<float, 3> ratios{};
    std::array<float, 3> yaw{};
    if (!Triple(*this, slot, MoveAngle, "0.00", angles) ||
        !Triple(*this, slot, MoveRatio, "0.000", ratios) ||
        !Ratios(*this, slot, AbsYawSpeed, yaw)) {
        // Missing samples keep the given slot and leave m_HitNum_ImpactEx as it was.
        return Ring(slot);
    }
    for (float& x : yaw) {
        x = Rounded(x, "0.000");
    }
    struct Test {
        const std::array<float, 3>& v;
        int code;
    };
    // The order is the priority: step angle, then step ratio, then yaw speed ratio, and the first
    // with a strict extremum decides. A peak stores the base code and a trough the next one, so a
    // trough in the step ratios alone gives 312.
    for (const Test& t : {Test{angles, 301}, Test{ratios, 311}, Test{yaw, 321}}) {
        if (t.v[0] < t.v[1] && t.v[1] > t.v[2]) {
            d.m_HitNum_ImpactEx = t.code;
            return Ring(slot - 1);
        }
        if (t.v[0] > t.v[1] && t.v[1] < t.v[2]) {
            d.m_HitNum_ImpactEx = t.code + 1;
            return Ring(slot - 1);
        }
    }
    d.m_HitNum_ImpactEx = 300;
    return Ring(slot);
}

void BT_Result::SearchImpact2_DriverHitYes2(GolfUser&) {
    GolfSenData& d = *m_SenData;
    const int i1 = d.m_HitNum_Impact1;
    const GolfQuatData* s0 = Sample(i1);
    const GolfQuatData* s1 = Sample(i1 - 1);
    const GolfQuatData* s2 = Sample(i1 - 2);
    if (s0 == nullptr || s1 == nullptr || s2 == nullptr) {
        d.m_HitNum_Impact2 = i1;
        d.m_HitNum_ImpactEx = 100;
        return;
    }
    // Whole thousandths make the comparisons below exact: 1.0501 and 1.0499 both become 1050 and
    // count as equal.
    const auto milli = [](float r) { return std::lround(r * 1000.0f); };
    const long a = milli(s0->m_Move_AngleRatio);
    const long b = milli(s1->m_Move_AngleRatio);
    const long c = milli(s2->m_Move_AngleRatio);
    // Two equal latest ratios settle on I1 without a look at the third, and m_HitNum_ImpactEx is
    // not touched.
    if (a == b) {
        d.m_HitNum_Impact2 = i1;
        return;
    }
    const bool monotone = (a <= b && b <= c) || (a >= b && b >= c);
    // Ratios 1.05, 1.10, 1.02 in time order turn round, so the sample before I1 is taken. A steady
    // run also steps back when the latest ratio, compared unrounded here, is below 1.
    d.m_HitNum_Impact2 = !monotone || s0->m_Move_AngleRatio < 1.0f ? Ring(i1 - 1) : i1;
}
