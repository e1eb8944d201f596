/*
 * Finds the phases of a swing by walking through the recorded samples and derives the back-swing
 * picture and the club line from them. Each SwingTempo method goes back from the impact to the top
 * (m_SwingTempo_Slot1), then to the start of the back-swing (m_SwingTempo_Slot2), and sets a Check
 * flag for each one found. SwingBack_Driver and SwingClubLine walk forward from m_SwingTempo_Slot2
 * and do nothing useful without m_SwingTempo_Check2, so a tempo method has to run before them.
 * Samples live in a ring that is reused, so most walks stop where the shot number changes.
 */
#include <array>
#include <cmath>
#include <limits>

#include "model/GolfLineData1.h"
#include "model/GolfQuatData.h"
#include "model/GolfSenData.h"
#include "model/GolfUser.h"
#include "platform/core/Quaternion.h"
#include "swing/BT_Result.h"

using _GolfLib::GolfQuatData;
using _GolfLib::GolfSenData;

namespace {

// The sample of a walk at a slot: null ends the walk, at a sample of another swing (or one
// not written since this arming) or outside the ring.
const GolfQuatData* WalkSample(const BT_Result& r, int slot) {
    const GolfSenData& d = *r.m_SenData;
    // Callers simply add an offset, which can fall below 0 or pass the end, so the slot goes
    // through Move_GetRangeSlot before the lookup.
    const GolfQuatData* s = d.Move_GetData(GolfSenData::Move_GetRangeSlot(slot));
    if (s == nullptr || s->m_ShotState == -1 || s->m_ShotNum != d.m_ShotCount) {
        return nullptr;
    }
    return s;
}

// The sign a yaw step enters the direction table with; a still step enters as 0.
int YawDirection(const GolfQuatData& s) {
    const float y = s.m_Move_AngleNum.y;
    return y > 0.0f ? 1 : (y < 0.0f ? -1 : 0);
}

// The class of a ratio in a table of four thresholds: -2 above the first, then -1, 0, 1, and 2
// when none is exceeded (a NaN exceeds none).
int RatioClass(float ratio, const std::array<float, 4>& above) {
    // The first threshold exceeded wins, so tables must be in descending order. With {4.69, 4,
    // 2.8, 2} a ratio of 3 first exceeds 2.8 at index 2 and gives class 0.
    for (std::size_t i = 0; i < above.size(); ++i) {
        if (ratio > above[i]) {
            return static_cast<int>(i) - 2;
        }
    }
    return 2;
}

}  // namespace

void BT_Result::SwingTempo_TableSlotNext() {
    // The table is a ring of ten: slot 9 is followed by 0.
    m_SwingTempo_TableSlot = m_SwingTempo_TableSlot >= 9 ? 0 : m_SwingTempo_TableSlot + 1;
}

void BT_Result::SwingTempo_TableDataAdd(int n) {
    // Overwrites the current slot. The caller advances first, so the entry replaced is the oldest.
    m_SwingTempo_TableData[static_cast<std::size_t>(m_SwingTempo_TableSlot)] = n;
}

int BT_Result::SwingTempo_TableDataCount(int n) const {
    int count = 0;
    for (const int v : m_SwingTempo_TableData) {
        count += v == n ? 1 : 0;
    }
    return count;
}

void BT_Result::SwingTempo_Driver(GolfUser&) {
    m_SwingTempo_Check1 = false;
    m_SwingTempo_Check2 = false;
    // 0 is also a real slot, so only the Check flags tell whether a slot was found.
    m_SwingTempo_Slot1 = 0;
    m_SwingTempo_Slot2 = 0;
    // The counts start at 20, not 0, and grow with the samples passed. A top found at n = -40 has
    // passed 30 samples and leaves 50 before the next walk adds to it.
    m_SwingTempo_Count1 = 20;
    m_SwingTempo_Count2 = 20;
    const int impact = m_SenData->m_HitNum_Impact1;
    // Top of the swing: walking back, the first sample no further from the address direction
    // than the one after it.
    float best = 0.0f;
    // The angle grows on the way back to the top, so the first value that fails to grow ends the
    // walk: 80, 95, 94 stops at 94.
    for (int n = -10; n >= -999; --n) {
        const GolfQuatData* s = WalkSample(*this, impact + n);
        if (s == nullptr) {
            break;
        }
        if (s->m_ReadyInfo_Angle <= best) {
            m_SwingTempo_Slot1 = s->m_Slot;
            m_SwingTempo_Check1 = true;
            break;
        }
        ++m_SwingTempo_Count1;
        best = s->m_ReadyInfo_Angle;
    }
    // Without a top there is nothing to walk back from.
    if (!m_SwingTempo_Check1) {
        return;
    }
    // Then back to where the club stood still at the top.
    const int top = m_SwingTempo_Slot1;
    // Starts at n = 0 because the top sample may itself be still. If no still sample turns up,
    // m_SwingTempo_Slot1 keeps the slot from the first walk.
    for (int n = 0; n >= -999; --n) {
        const GolfQuatData* s = WalkSample(*this, top + n);
        if (s == nullptr) {
            break;
        }
        if (s->m_Move_Angle < 1.0f) {
            m_SwingTempo_Slot1 = s->m_Slot;
            break;
        }
        ++m_SwingTempo_Count1;
    }
    // Start of the back-swing: still and near the address direction.
    const int still = m_SwingTempo_Slot1;
    for (int n = -10; n >= -999; --n) {
        const GolfQuatData* s = WalkSample(*this, still + n);
        if (s == nullptr) {
            break;
        }
        // Stillness alone would also match a pause near the top; the angle limit restricts the
        // match to the address position.
        if (s->m_Move_Angle < 0.1f && s->m_ReadyInfo_Angle < 22.0f) {
            m_SwingTempo_Slot2 = s->m_Slot;
            m_SwingTempo_Check2 = true;
            break;
        }
        ++m_SwingTempo_Count2;
    }
}

void BT_Result::SwingTempo_Putter(GolfUser&) {
    m_SwingTempo_Check1 = false;
    m_SwingTempo_Check2 = false;
    m_SwingTempo_Slot1 = 0;
    m_SwingTempo_Slot2 = 0;
    m_SwingTempo_Count1 = 0;
    m_SwingTempo_Count2 = 0;
    const int impact = m_SenData->m_HitNum_Impact1;
    float best = 0.0f;
    int top = impact;
    int quiet = 0;
    // Stops after eleven samples in a row without a new maximum, so a short dip from sensor noise
    // does not end the search early.
    for (int n = -10; n >= -999 && quiet < 11; --n) {
        const GolfQuatData* s = WalkSample(*this, impact + n);
        if (s == nullptr) {
            break;
        }
        if (s->m_ReadyInfo_Angle > best) {
            best = s->m_ReadyInfo_Angle;
            top = s->m_Slot;
            m_SwingTempo_Check1 = true;
            quiet = 0;
        } else {
            ++quiet;
        }
    }
    m_SwingTempo_Slot1 = top;
    // Here the count is the slot distance from top to impact. If the ring wrapped between them the
    // difference is negative, and adding the ring size N repairs it: impact 5 and top N - 15 give
    // 20 - N, then 20.
    m_SwingTempo_Count1 = impact - top;
    if (m_SwingTempo_Count1 < 0) {
        m_SwingTempo_Count1 += GolfSenData::kMoveDataCount;
    }
    // Starts at 10 to match the first offset of the walk below, so a start found at n = -k leaves
    // a count of k.
    m_SwingTempo_Count2 = 10;
    if (!m_SwingTempo_Check1) {
        return;
    }
    for (int n = -10; n >= -1999; --n) {
        const GolfQuatData* s = WalkSample(*this, top + n);
        if (s == nullptr) {
            break;
        }
        // Putter strokes are short and slow, so both limits are much tighter than the driver's 0.1
        // and 22.
        if (s->m_Move_Angle < 0.03f && s->m_ReadyInfo_Angle < 4.0f) {
            m_SwingTempo_Slot2 = s->m_Slot;
            m_SwingTempo_Check2 = true;
            break;
        }
        ++m_SwingTempo_Count2;
    }
}

void BT_Result::SwingTempo_Putter2(GolfUser&) {
    m_SwingTempo_Check1 = false;
    m_SwingTempo_Check2 = false;
    m_SwingTempo_Slot1 = 0;
    m_SwingTempo_Slot2 = 0;
    m_SwingTempo_Count1 = 40;
    m_SwingTempo_Count2 = 40;
    const int impact = m_SenData->m_HitNum_Impact1;
    for (int n = -5; n >= -999; --n) {
        const GolfQuatData* s = WalkSample(*this, impact + n);
        if (s == nullptr) {
            break;
        }
        // Counted before the test, so the matching sample is included: a match at n = -5 leaves
        // 41.
        ++m_SwingTempo_Count1;
        // The top is the first still sample with a yaw more than 4 degrees from address, on either
        // side.
        if (s->m_Move_Angle < 0.03f && std::fabs(s->m_ReadyInfo_AngleNum.y) > 4.0f) {
            m_SwingTempo_Slot1 = s->m_Slot;
            m_SwingTempo_Check1 = true;
            break;
        }
    }
    if (!m_SwingTempo_Check1) {
        return;
    }
    const int top = m_SwingTempo_Slot1;
    for (int n = -5; n >= -999; --n) {
        const GolfQuatData* s = WalkSample(*this, top + n);
        if (s == nullptr) {
            break;
        }
        ++m_SwingTempo_Count2;
        // This range overlaps the one for the top, since a still yaw of 7 passes both. The walk
        // begins five samples earlier than the top so that it does not match that same sample at
        // once.
        if (s->m_Move_Angle < 0.03f && std::fabs(s->m_ReadyInfo_AngleNum.y) < 10.0f) {
            m_SwingTempo_Slot2 = s->m_Slot;
            m_SwingTempo_Check2 = true;
            break;
        }
    }
}

void BT_Result::SwingTempo_Putter3(GolfUser& user) {
    m_SwingTempo_Check1 = false;
    m_SwingTempo_Check2 = false;
    m_SwingTempo_Slot1 = 0;
    m_SwingTempo_Slot2 = 0;
    m_SwingTempo_Count1 = 20;
    m_SwingTempo_Count2 = 30;
    const int impact = m_SenData->m_HitNum_Impact1;
    float best = 0.0f;
    int quiet = 0;
    for (int n = -5; n >= -999; --n) {
        const GolfQuatData* s = WalkSample(*this, impact + n);
        if (s == nullptr) {
            break;
        }
        ++m_SwingTempo_Count1;
        if (s->m_ReadyInfo_Angle > best) {
            best = s->m_ReadyInfo_Angle;
            quiet = 0;
        } else if (++quiet == 21) {
            m_SwingTempo_Slot1 = GolfSenData::Move_GetRangeSlot(s->m_Slot + 10);
            m_SwingTempo_Check1 = true;
            break;
        }
    }
    if (!m_SwingTempo_Check1) {
        return;
    }
    // The back-swing walk of the direction table: armed by ten steps the back-swing way, it
    // ends near the address once fewer than nine of the last ten are.
    SwingTempo_TableDataClear();
    // Sign of the yaw step during the back-swing, which depends on the batter's handedness.
    const int back = user.m_Batter_Right ? -1 : 1;
    bool armed = false;
    for (int i = 5; i <= 999; ++i) {
        const GolfQuatData* s = WalkSample(*this, m_SwingTempo_Slot1 - i);
        if (s == nullptr) {
            break;
        }
        ++m_SwingTempo_Count2;
        SwingTempo_TableSlotNext();
        SwingTempo_TableDataAdd(YawDirection(*s));
        const int c = SwingTempo_TableDataCount(back);
        // The armed flag is needed because the table is still filling at first and its count is
        // then below 9. Once armed, the count may drop from 10 to 9; the next drop to 8 ends the
        // walk if the club is within 20 degrees of address.
        if (armed && c < 9 && s->m_ReadyInfo_Angle < 20.0f) {
            m_SwingTempo_Slot2 = s->m_Slot;
            m_SwingTempo_Check2 = true;
            break;
        }
        armed = armed || c == 10;
    }
}

void BT_Result::SwingBack_Putter(GolfUser&) {}

void BT_Result::SwingBack_Driver(GolfUser&) {
    if (!m_SwingTempo_Check2) {
        return;
    }
    // The first back-swing sample of each 5-degree band of the angle from the address
    // direction: bands 0 to 14 above 15 degrees, band 15 above 90.
    std::array<int, 20> bucket;
    // -1 marks an empty band, since 0 is a real slot.
    bucket.fill(-1);
    for (int j = 0; j <= 199; ++j) {
        const GolfQuatData* s = Sample(m_SwingTempo_Slot2 + j);
        // A missing sample is skipped here and does not end the scan.
        if (s == nullptr) {
            continue;
        }
        const float a = s->m_ReadyInfo_Angle;
        int k = -1;
        if (a > 90.0f) {
            k = 15;
        } else {
            for (int band = 0; band <= 14; ++band) {
                // Band b covers angles above 15 + 5b up to and including 20 + 5b, so band 3 is 30
                // to 35 and band 11 is 70 to 75. Angles up to 15 fall in no band.
                if (a > 15.0f + 5.0f * static_cast<float>(band) &&
                    a <= 20.0f + 5.0f * static_cast<float>(band)) {
                    k = band;
                    break;
                }
            }
        }
        if (k >= 0 && bucket[static_cast<std::size_t>(k)] < 0) {
            bucket[static_cast<std::size_t>(k)] = s->m_Slot;
        }
    }
    // A full swing prefers the band above 70 degrees and falls back to the one above 30; an
    // approach uses only the latter. With neither reached, the picture fields stay unchanged.
    int picked = -1;
    if (!m_RunApproach && bucket[11] >= 0) {
        picked = bucket[11];
    } else if (bucket[3] >= 0) {
        picked = bucket[3];
    } else {
        return;
    }
    const GolfQuatData* p = Sample(picked);
    if (p == nullptr) {
        return;
    }
    // Dropping y leaves the turn of the club as seen from above.
    const float a = Vector3::Angle(Vector3{p->m_Ready_Pos.x, 0.0f, p->m_Ready_Pos.z}.normalized(),
                                   Vector3{p->m_Next_Pos.x, 0.0f, p->m_Next_Pos.z}.normalized());
    const float h = p->m_Next_Pos.y - p->m_Ready_Pos.y;
    // Slope of the rise over a horizontal run of 1, sign ignored: a height change of 0.5 gives
    // about 26.6 degrees. With a turn of 60 the ratio is about 2.26, which is class 1 for club 1
    // in the full-swing table.
    const float b = Vector3::Angle({1.0f, std::fabs(h), 0.0f}, {1.0f, 0.0f, 0.0f});
    // A sample at the address height has no rise: infinitely flat when it turned, undefined
    // (no class threshold passed) when it did not.
    float ratio = 0.0f;
    if (b > 0.0f) {
        ratio = a / b;
    } else {
        ratio = a > 0.0f ? std::numeric_limits<float>::infinity()
                         : std::numeric_limits<float>::quiet_NaN();
    }
    m_SwingBack_ImgNum = m_RunApproach ? SwingBack_GetImgNum30_Ratio(m_ClubNum, ratio)
                                       : SwingBack_GetImgNum70_Ratio(m_ClubNum, ratio);
    m_SwingBack_Use = true;
}

// The same ratio means different things by club: 3.2 is class 0 for club 1, -1 for clubs 23 and
// 26, and -2 for club 41. An unlisted club gets the neutral 0.
int BT_Result::SwingBack_GetImgNum70_Ratio(int club, float ratio) {
    switch (club) {
        case 1:
        case 13:
        case 15:
            return RatioClass(ratio, {4.69f, 4.0f, 2.8f, 2.0f});
        case 23:
        case 24:
        case 25:
            return RatioClass(ratio, {3.5f, 3.18f, 2.25f, 1.75f});
        case 26:
        case 27:
        case 28:
        case 29:
            return RatioClass(ratio, {3.26f, 3.0f, 2.15f, 1.65f});
        case 41:
        case 42:
        case 43:
            return RatioClass(ratio, {3.05f, 2.68f, 1.75f, 1.25f});
        default:
            return 0;
    }
}

// Unlisted clubs share the last table here instead of returning 0. A ratio of 5.6 is class 1 for
// club 1 and -1 for club 23.
int BT_Result::SwingBack_GetImgNum30_Ratio(int club, float ratio) {
    switch (club) {
        case 1:
        case 13:
        case 15:
            return RatioClass(ratio, {11.0f, 8.0f, 6.0f, 4.0f});
        case 23:
        case 24:
        case 25:
            return RatioClass(ratio, {7.0f, 5.5f, 4.0f, 3.0f});
        default:
            return RatioClass(ratio, {6.0f, 5.0f, 4.0f, 3.0f});
    }
}

void BT_Result::SwingClubLine(GolfUser&) {
    GolfSenData& d = *m_SenData;
    d.m_LineUse = false;
    // Cleared before the check below, so a swing without a found start does not show the previous
    // line.
    d.m_LineList.clear();
    if (!m_SwingTempo_Check2) {
        return;
    }
    // Applied on the right of each orientation, this takes the address yaw out before the club's
    // own rotation.
    const Quaternion q0 = Quaternion::Euler(0.0f, -d.m_Ready_PitchYawRoll.Get().y, 0.0f);
    const int impact = d.m_HitNum_Impact3;
    for (int i = 0; i <= 1999; ++i) {
        const GolfQuatData* s = WalkSample(*this, m_SwingTempo_Slot2 + i);
        if (s == nullptr) {
            break;
        }
        const Quaternion q = s->m_Next_Quaternion * q0;
        _GolfLib::GolfLineData1 point;
        point.m_Angle1 = 0.0f;
        point.m_ArmSpace = 1.0f;
        // The backward unit vector turned by q, so each point is a direction of length 1, not a
        // measured position.
        point.m_Pos1 = q * Vector3::back();
        point.m_Quaternion1 = q;
        d.m_LineList.push_back(point);
        // The impact sample is stored before the walk ends. If the walk breaks off earlier, the
        // points stay in the list but m_LineUse remains false.
        if (s->m_Slot == impact) {
            d.m_LineUse = true;
            break;
        }
    }
}

float BT_Result::SwingClubLine_GetArmSpace(float angle) {
    if (angle < 60.0f) {
        return 1.0f;
    }
    if (angle > 270.0f) {
        return 0.2f;
    }
    return 0.2f + (angle - 60.0f) / 210.0f * 0.8f;
}
