/*
 * Plans one computer stroke and supplies the arithmetic its planners share. SetPlay arms the turn
 * state and think delays, then hands over to one planner picked by the ball's flags. A planner
 * that ends in SetShot gets its distance turned into a launch speed, blurred by errors drawn for
 * the current level, and stored through SetPlan. The result lives in static fields, so a new plan
 * overwrites the last one. Changing the number or order of random draws changes what a scripted
 * source replays.
 */
#include "gateball_ai/GateBallAI.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "model/GolfDef.h"
#include "model/GolfDocment.h"
#include "model/GolfHole.h"
#include "model/GolfUser.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "play/GateBallCourt.h"
#include "services/GolfUtil.h"

namespace _GolfLib {

namespace {

// Launch speed in m/s for each whole metre 0 to 40; beyond the table the last speed holds.
constexpr std::array<float, 41> kDistToSpeed = {
    0.1f,   1.01f,  2.1f,   2.88f,  3.54f,  4.16f,  4.73f,  5.26f,  5.79f,  6.28f,  6.78f,
    7.22f,  7.69f,  8.14f,  8.58f,  9.2f,   9.45f,  9.88f,  10.28f, 10.69f, 11.09f, 11.51f,
    11.92f, 12.32f, 12.72f, 13.12f, 13.52f, 13.92f, 14.32f, 14.72f, 15.12f, 15.52f, 15.92f,
    16.32f, 16.72f, 17.12f, 17.52f, 17.92f, 18.32f, 18.72f, 19.12f,
};
// Must equal the table's final entry, or the speed would jump where interpolation ends at 40 m.
constexpr float kDistToSpeedLast = 19.12f;

// Inclusive integer bounds of one level randomiser, by level 1 to 5, then any other level.
struct LevelBounds {
    int lo;
    int hi;
};
using LevelTable = std::array<LevelBounds, 6>;

// Angle rows are in tenths of a degree: level 1 here draws -0.7 to 0.6 degrees.
constexpr LevelTable kDirAngle1 = {{{-7, 6}, {-6, 5}, {-5, 4}, {-4, 3}, {-3, 2}, {-3, 2}}};
constexpr LevelTable kShotAngle1 = {
    {{-40, 39}, {-35, 34}, {-30, 29}, {-25, 24}, {-20, 19}, {-20, 19}}};
constexpr LevelTable kDirAngle2 = {{{-25, 24}, {-20, 19}, {-15, 14}, {-10, 9}, {-5, 4}, {-15, 14}}};
constexpr LevelTable kShotAngle2 = {
    {{-30, 29}, {-25, 24}, {-20, 19}, {-15, 14}, {-10, 9}, {-10, 9}}};
// The sixth column need not copy level 5: here it is narrower, -0.3 to 0.2 degrees against -1.0 to
// 0.9.
constexpr LevelTable kDirAngle3 = {{{-50, 49}, {-40, 39}, {-30, 29}, {-20, 19}, {-10, 9}, {-3, 2}}};
constexpr LevelTable kShotAngle3 = {
    {{-30, 29}, {-25, 24}, {-20, 19}, {-15, 14}, {-10, 9}, {-10, 9}}};
constexpr LevelTable kDirAngle4 = {{{-11, 10}, {-9, 8}, {-7, 6}, {-5, 4}, {-3, 2}, {-3, 2}}};
constexpr LevelTable kShotAngle4 = {
    {{-50, 49}, {-40, 39}, {-30, 29}, {-20, 19}, {-10, 9}, {-10, 9}}};
// Percent of the nominal speed, so level 1 multiplies it by 0.82 to 1.17 and level 5 by 0.98 to
// 1.01.
constexpr LevelTable kShotSpeed = {
    {{82, 117}, {86, 113}, {90, 109}, {94, 105}, {98, 101}, {98, 101}}};
constexpr LevelTable kSearchRadius1 = {
    {{25, 29}, {30, 34}, {35, 39}, {40, 44}, {45, 49}, {45, 49}}};

// One draw from the current level's row, both bounds included, times `scale`.
float LevelDraw(const LevelTable& table, float scale) {
    const int level = GateBallAI::m_Level;
    // Level 1 reads index 0 and level 5 index 4; a level such as 0 or 9 falls to index 5 instead
    // of reading outside the table.
    const LevelBounds& b =
        table[level >= 1 && level <= 5 ? static_cast<std::size_t>(level - 1) : table.size() - 1];
    // The integer range leaves out its upper end, hence the + 1 that lets `hi` itself be drawn.
    return static_cast<float>(Random::Range(b.lo, b.hi + 1)) * scale;
}

}  // namespace

void GateBallAI::SetPlay(const GolfHole& hole, GolfUser& player) {
    m_Play_State = 1;
    // Cleared before the dispatch, so a planner that writes nothing leaves 0 here while the aim
    // and speed fields still hold the previous plan.
    m_DecideNum = 0;
    // Drawn in this order so that a scripted random source plays the same turn every run.
    m_Play_TimeCheck1 = Random::Range(1.5f, 2.0f);
    m_Play_TimeCheck2 = Random::Range(1.5f, 2.0f);
    m_Play_TimeCheck3 = Random::Range(2.0f, 4.0f);
    m_Play_TimeCount = 0.0f;
    // The order is a priority: a start flag wins over a pending spark, and a spark over an out
    // ball. In-court play is what remains.
    if (player.m_GateBall_Start) {
        SetStart(hole, player);
    } else if (player.m_GateBall_SparkUse) {
        SetSpark(hole, player);
    } else if (player.m_GateBall_OutLine1) {
        SetOutLine(hole, player);
    } else {
        SetInBall(hole, player);
    }
}

void GateBallAI::SetSpark(const GolfHole& hole, const GolfUser& player) {
    // The side is judged by the slot of the sparked ball, not by the striker's own slot.
    if (GetTeamPlay(player.m_GateBall_SparkNum)) {
        SetSpark_TeamPlay(hole, player);
    } else {
        SetSpark_TeamNext(hole, player);
    }
}

int GateBallAI::GetNextGate(const GolfUser& player) {
    const auto& score = player.m_GateBall_ScoreTable;
    // Tested from the later entry down, so a set score[2] gives 4 whatever score[1] holds; with
    // both zero the answer is 2.
    if (score[2] != 0) {
        return 4;
    }
    if (score[1] != 0) {
        return 3;
    }
    return 2;
}

void GateBallAI::SetShot(const GolfUser& player, int family, const Vector3& target, int code,
                         const char* label, float overDist, float errorScale) {
    const Vector3 from = player.m_BallData.m_Shot_Pos;
    const float dist = GolfUtil::Distance3D_XZ(from, target);
    // Only the speed sees `overDist`: a ball 10 m away with 2 m extra gets the 12 m speed, 7.69
    // m/s, while the planned distance stays 10 m.
    const float speed = GetDistToSpeed(dist + overDist);
    const Vector3 aim = GolfUtil::Direction3D_XZN(from, target);
    // The three draws are separate statements because C++ leaves the evaluation order of call
    // arguments open; inlined below, they could come in a different order. They are also taken
    // when `errorScale` is 0, which keeps the sequence the same.
    const float dirError = GetDirAngle(family);
    const float sideError = GetShotAngle(family);
    const float factor = LevelRandom_ShotSpeed();
    SetPlan(from, GetDirTurn(aim, errorScale * dirError), dist, speed * factor,
            errorScale * sideError, code, label);
}

void GateBallAI::SetPlan(const Vector3& from, const Vector3& dir, float dist, float speed,
                         float angle, int code, const char* label) {
    m_Shot_TagetDir = dir;
    // Rebuilt from the turned direction, so it is generally not the target itself: a 0.5 degree
    // error at 10 m moves it about 9 cm sideways. SetShot passes a direction with y 0, so the
    // point keeps the ball's height.
    m_Shot_TagetPos = from + dir * dist;
    m_Shot_TagetDist = dist;
    m_Shot_Speed = speed;
    m_Shot_Angle = angle;
    m_DecideNum = code;
    m_DecideStr = label;
}

Vector3 GateBallAI::GetDirTurn(const Vector3& dir, float degrees) {
    const float a = degrees * Mathf::Deg2Rad;
    const float c = std::cos(a);
    const float s = std::sin(a);
    // At 90 degrees (0, 0, 1) becomes (1, 0, 0). Any y in the input is dropped, so the length is
    // kept only for a ground direction.
    return {dir.x * c + dir.z * s, 0.0f, -dir.x * s + dir.z * c};
}

float GateBallAI::GetDistToSpeedTable(int metres) {
    // A negative index also yields the top speed; GetDistToSpeed therefore catches negative
    // distances before it looks anything up.
    if (metres < 0 || metres >= static_cast<int>(kDistToSpeed.size())) {
        return kDistToSpeedLast;
    }
    return kDistToSpeed[static_cast<std::size_t>(metres)];
}

float GateBallAI::GetDistToSpeed(float dist) {
    // Whole metres are taken only inside the table, so no distance overflows the conversion;
    // a negative or not-a-number distance counts as 0 m.
    if (dist >= 40.0f) {
        return kDistToSpeedLast;
    }
    if (!(dist > 0.0f)) {
        return GetDistToSpeedTable(0);
    }
    // The distance is now between 0 and 40, so n is at most 39 and n + 1 stays in the table. For
    // 2.5 m, n is 2 and the result is 2.1 + 0.5 * (2.88 - 2.1) = 2.49 m/s.
    const int n = static_cast<int>(dist);
    const float lo = GetDistToSpeedTable(n);
    const float hi = GetDistToSpeedTable(n + 1);
    return lo + (dist - static_cast<float>(n)) * (hi - lo);
}

float GateBallAI::LevelRandom_DirAngle1() {
    return LevelDraw(kDirAngle1, 0.1f);
}
float GateBallAI::LevelRandom_ShotAngle1() {
    return LevelDraw(kShotAngle1, 0.1f);
}
float GateBallAI::LevelRandom_DirAngle2() {
    return LevelDraw(kDirAngle2, 0.1f);
}
float GateBallAI::LevelRandom_ShotAngle2() {
    return LevelDraw(kShotAngle2, 0.1f);
}
float GateBallAI::LevelRandom_DirAngle3() {
    return LevelDraw(kDirAngle3, 0.1f);
}
float GateBallAI::LevelRandom_ShotAngle3() {
    return LevelDraw(kShotAngle3, 0.1f);
}
float GateBallAI::LevelRandom_DirAngle4() {
    return LevelDraw(kDirAngle4, 0.1f);
}
float GateBallAI::LevelRandom_ShotAngle4() {
    return LevelDraw(kShotAngle4, 0.1f);
}
float GateBallAI::LevelRandom_ShotSpeed() {
    return LevelDraw(kShotSpeed, 0.01f);
}
float GateBallAI::LevelRandom_SearchRadius1() {
    return LevelDraw(kSearchRadius1, 0.1f);
}

bool GateBallAI::LevelRandom_Accuracy() {
    const int roll = Random::Range(0, 99);
    // Level 3 gives a limit of 15, so rolls 0 to 14 count as precise. Levels outside 1 to 5 share
    // level 5's limit of 25.
    const int limit = m_Level >= 1 && m_Level <= 5 ? 5 * m_Level : 25;
    return roll < limit;
}

// Must pair its families with tables the same way as GetShotAngle, since SetShot passes one family
// to both. An unknown family gets the in-court errors.
float GateBallAI::GetDirAngle(int family) {
    switch (family) {
        case kFamilyStart:
            return LevelRandom_DirAngle1();
        case kFamilySpark:
            return LevelRandom_DirAngle2();
        case kFamilyOutBall:
            return LevelRandom_DirAngle3();
        default:
            return LevelRandom_DirAngle4();
    }
}

float GateBallAI::GetShotAngle(int family) {
    switch (family) {
        case kFamilyStart:
            return LevelRandom_ShotAngle1();
        case kFamilySpark:
            return LevelRandom_ShotAngle2();
        case kFamilyOutBall:
            return LevelRandom_ShotAngle3();
        default:
            return LevelRandom_ShotAngle4();
    }
}

int GateBallAI::GetTeamMy_FieldIn(const GolfHole& /*hole*/, const GolfUser& player) {
    int count = 0;
    for (int slot = 0; slot < GolfDef::USER_MAX; ++slot) {
        const GolfUser* other = GolfDocment::gUser.UserData_GetSlot(slot);
        // The null test has to precede the member reads. The player's own slot is skipped, so the
        // count covers teammates only.
        if (slot == player.m_Slot || other == nullptr || !other->m_Enable_Play ||
            other->m_GateBall_Start || other->m_GateBall_Finish || other->m_GateBall_OutLine1 ||
            other->m_GateBall_OutLine2 || !GetTeamPlay(slot) ||
            !GetBall_FieldIn(other->m_BallData.m_Shot_Pos)) {
            continue;
        }
        ++count;
    }
    return count;
}

bool GateBallAI::GetBall_FieldIn(const Vector3& point) {
    const GateBallCourt court =
        GateBallCourt::ForCourtType(GolfDocment::gPlay.m_GateBall_CourtType);
    // Height is ignored, and the test takes the court to be centred on the world origin.
    return std::abs(point.x) <= court.m_HalfX && std::abs(point.z) <= court.m_HalfZ;
}

bool GateBallAI::GetPos_GateIn2(const Vector3& gate, const Vector3& point, float margin) {
    // The margin tightens this test and loosens GetPos_GateIn3: with the gate at x 5 and a margin
    // of 1, points below 4 pass here and points below 6 pass there. z plays no part in either.
    return point.x < gate.x - margin;
}

bool GateBallAI::GetPos_GateIn3(const Vector3& gate, const Vector3& point, float margin) {
    return point.x < gate.x + margin;
}

bool GateBallAI::GetTeamPlay(int slot) {
    // Comparing with 0 rather than 1 matters for negative slots: -1 % 2 is -1 in C++, which still
    // counts as odd.
    return m_Team ? (slot % 2) != 0 : (slot % 2) == 0;
}

// This also wipes the menu's switches (active, team and level), so calling it between matches
// would lose the chosen setup.
void GateBallAI::Reset() {
    m_Active = false;
    m_Team = true;
    m_Level = 1;
    m_DecideNum = 0;
    m_DecideStr.clear();
    m_Play_State = 0;
    m_Play_TimeCheck1 = 0.0f;
    m_Play_TimeCheck2 = 0.0f;
    m_Play_TimeCheck3 = 0.0f;
    m_Play_TimeCount = 0.0f;
    m_Shot_Angle = 0.0f;
    m_Shot_Speed = 0.0f;
    m_Shot_TagetPos = {};
    m_Shot_TagetDir = {};
    m_Shot_TagetDist = 0.0f;
}

}  // namespace _GolfLib
