/*
 * Collects the stateless arithmetic of the game: distances and directions, unit conversion, range
 * and area tests, line and circle geometry, score names and club carries. The public geometry
 * methods for 2D and 3D are thin wrappers around shared templates, which reach the right vector
 * type through small overloaded helpers. Operations that can fail return a result object whose
 * m_Ret must be checked before its position or distance is used. Scores and carries are read from
 * constant tables, with a fixed answer for codes that have no entry.
 */
#include "services/GolfUtil.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "platform/core/Mathf.h"

namespace _GolfLib {

using _GameLib::GameRetNum;
using _GameLib::GameRetPos;
using _GameLib::GameRetPos2;

namespace {

// Below this length a vector has no direction.
constexpr float kUnitMin = 0.00001f;
// Below this cosine two lines count as parallel: the crossing would be at a division by zero.
constexpr float kParallelCos = 0.000001f;

// Brings an angle difference in degrees back by at most one turn: 350 becomes -10 and -190 becomes
// 170. Exactly 180 and -180 stay as they are. Inputs beyond 540 either way remain out of range, so
// the angles compared should each lie within one turn.
float WrapOnce(float d) {
    if (d > 180.0f) {
        return d - 360.0f;
    }
    if (d < -180.0f) {
        return d + 360.0f;
    }
    return d;
}

// Answers with the zero vector when the input is too short to divide by its length. The templates
// test for that value to recognise a missing direction.
Vector2 Unit(const Vector2& v) {
    const float m = v.magnitude();
    return m > kUnitMin ? v / m : Vector2::zero();
}

Vector3 Unit(const Vector3& v) {
    const float m = v.magnitude();
    return m > kUnitMin ? v / m : Vector3::zero();
}

// The overloads let one template write either vector type. They fill in only the position; the
// caller sets m_Ret afterwards.
void Store(GameRetPos& r, const Vector2& p) {
    r.SetPos(p.x, p.y);
}
void Store(GameRetPos& r, const Vector3& p) {
    r.SetPos(p.x, p.y, p.z);
}
void Store2(GameRetPos2& r, const Vector2& p) {
    r.SetPos2(p.x, p.y);
}
void Store2(GameRetPos2& r, const Vector3& p) {
    r.SetPos2(p.x, p.y, p.z);
}

// The unnamed second argument is not read. Its type alone selects the overload, so the templates
// pass whichever vector is at hand.
Vector2 PosOf(const GameRetPos& r, const Vector2&) {
    return {r.m_PosX, r.m_PosY};
}
Vector3 PosOf(const GameRetPos& r, const Vector3&) {
    return {r.m_PosX, r.m_PosY, r.m_PosZ};
}

// No tolerance: points a hair apart count as different.
bool Same(const Vector2& p, const Vector2& q) {
    return Vector2::Distance(p, q) == 0.0f;
}
bool Same(const Vector3& p, const Vector3& q) {
    return Vector3::Distance(p, q) == 0.0f;
}

// Gives both vector types one name to call from the templates.
float Dot(const Vector2& a, const Vector2& b) {
    return Vector2::Dot(a, b);
}
float Dot(const Vector3& a, const Vector3& b) {
    return Vector3::Dot(a, b);
}

// Truncation toward zero as a whole number; saturates instead of overflowing.
int Trunc(float v) {
    // 2.9 becomes 2 and -2.9 becomes -2, so everything strictly between -1 and 1 lands on 0.
    return Mathf::ToIntSaturated(std::trunc(static_cast<double>(v)));
}

// The geometry below is the same in 2D and 3D; V is Vector2 or Vector3.

template <typename V>
GameRetPos VerticalPos(const V& p1, const V& p2, const V& x) {
    // Drops a perpendicular from x onto the endless line through p1 and p2. For p1 (0,0), p2
    // (10,0) and x (3,4) the unit direction is (1,0), t is 3 and the foot is (3,0). With x (-2,4)
    // the foot is (-2,0), outside the segment, and still a success.
    GameRetPos r;
    if (Same(p1, p2)) {
        // Equal points define no line; r goes back without m_Ret being set, which the other
        // templates read as failure.
        return r;
    }
    // The point on the line answers itself: exact, and no direction from it is needed.
    if (Same(x, p1) || Same(x, p2)) {
        Store(r, x);
        r.m_Ret = true;
        return r;
    }
    const V u = Unit(p2 - p1);
    const float t = Dot(x - p1, u);
    Store(r, p1 + u * t);
    r.m_Ret = true;
    return r;
}

// Finds the crossing from the foot f of p21 on the first line: a is the distance to that line, c
// the cosine between the perpendicular and the second line, and a / c the way to go along the
// second line. In 3D the lines must lie in one plane for the point to be on both.
template <typename V>
GameRetPos IntersectPos(const V& p11, const V& p12, const V& p21, const V& p22) {
    GameRetPos r;
    // Any two equal points end the search without a result, even where two lines share a given
    // point.
    if (Same(p11, p12) || Same(p11, p21) || Same(p11, p22) || Same(p12, p21) || Same(p12, p22) ||
        Same(p21, p22)) {
        return r;
    }
    const GameRetPos foot = VerticalPos(p11, p12, p21);
    if (!foot.m_Ret) {
        return r;
    }
    const V f = PosOf(foot, p21);
    const V v = Unit(f - p21);
    if (v == V{}) {
        // p21 lies on the first line: it is the crossing.
        Store(r, p21);
        r.m_Ret = true;
        return r;
    }
    const V w = Unit(p22 - p21);
    const float c = Dot(v, w);
    // A cosine near 0 means the second line runs along the first, and a / c would grow without
    // bound. The absolute value is needed since c is negative when p22 lies away from the first
    // line.
    if (std::fabs(c) <= kParallelCos) {
        return r;
    }
    const float a = (f - p21).magnitude();
    // First line along the x axis, p21 (2,3), p22 (5,0): a is 3, c about 0.707, the step about
    // 4.243 and the crossing (5,0). With p22 (5,6) c is negative, the step runs backwards and the
    // crossing is (-1,0).
    Store(r, p21 + w * (a / c));
    r.m_Ret = true;
    return r;
}

// Measures to the endless line, not to the segment: for a line along the x axis and x (3,4) the
// distance is 4. Fails only when VerticalPos does, that is for p1 equal to p2.
template <typename V>
GameRetNum LineLength(const V& p1, const V& p2, const V& x) {
    GameRetNum r;
    const GameRetPos foot = VerticalPos(p1, p2, x);
    if (!foot.m_Ret) {
        return r;
    }
    r.m_Dist = (PosOf(foot, x) - x).magnitude();
    r.m_Ret = true;
    return r;
}

// Finds the two crossings from the foot of the centre on the line and half the chord. Centre
// (0,0), radius 5, start (-10,3), direction (1,0): the foot is (0,3), e is 3, h is 4 and the
// points are (4,3) and (-4,3). The line counts in both directions, so points behind rayPos are
// reported too.
template <typename V>
GameRetPos2 LineToRound(const V& centre, float radius, const V& rayPos, const V& rayDir) {
    GameRetPos2 r;
    const V u = Unit(rayDir);
    if (u == V{}) {
        return r;
    }
    const GameRetPos foot = VerticalPos(rayPos, rayPos + rayDir, centre);
    // Adding a short direction to a large position can round back to the same point, which leaves
    // no line to work with.
    if (!foot.m_Ret) {
        return r;
    }
    const V f = PosOf(foot, centre);
    const float e = (f - centre).magnitude();
    // A line that just touches passes this test; h is then 0 and both points coincide.
    if (e > radius) {
        return r;
    }
    // The lower limit keeps a rounding error near the edge from giving sqrt a negative number.
    const float h = std::sqrt(std::max(0.0f, radius * radius - e * e));
    // The point further along rayDir goes into the first position and the one nearer its origin
    // side into the second, so the entry point is the second.
    Store(r, f + u * h);
    Store2(r, f - u * h);
    r.m_Ret = true;
    return r;
}

// Mirrors d at a face with normal n. For d (1,-1) and n (0,1) k is -1 and the result is (1,1). n
// must have length 1: with (0,2) the same d would give (1,7).
template <typename V>
GameRetPos Reflect(const V& d, const V& n) {
    GameRetPos r;
    const float k = Dot(d, n);
    // Only a direction heading into the face is reflected; one along it or away from it gives no
    // result. Written as a negation so that a NaN product is refused as well.
    if (!(k < 0.0f)) {
        return r;
    }
    Store(r, d - n * (2.0f * k));
    r.m_Ret = true;
    return r;
}

// Score names by strokes over par, from the lowest d that has a name upward. Par 3 and par 4
// skip the names that cannot occur there (no albatross; on par 3 no eagle and no third or
// fourth bogey); the last name of each row is the double par.
using S = _GOLF_SCORE;
// Starts at -2, one stroke on a par 3, and ends at +3, six strokes. The start is passed in by
// Score_GetType3, so adding a name at the front means changing that number too.
constexpr std::array kScorePar3 = {S::HOLEINONE, S::BIRDIE,  S::PAR,
                                   S::BOGEY_1,   S::BOGEY_2, S::DOUBLE_PAR};
constexpr std::array kScorePar4 = {S::HOLEINONE, S::EAGLE,   S::BIRDIE,  S::PAR,
                                   S::BOGEY_1,   S::BOGEY_2, S::BOGEY_3, S::DOUBLE_PAR};
constexpr std::array kScorePar5 = {S::HOLEINONE, S::ALBATROSS, S::EAGLE,   S::BIRDIE,
                                   S::PAR,       S::BOGEY_1,   S::BOGEY_2, S::BOGEY_3,
                                   S::BOGEY_4,   S::DOUBLE_PAR};

template <std::size_t N>
int ScoreFromRow(const std::array<S, N>& row, int firstD, int d) {
    // Widened before subtracting, because the Score_GetType methods for a single par can be called
    // with any int. On par 3, d of 3 gives slot 5, the double par, and d of 4 gives slot 6, which
    // has no name.
    const long long slot = static_cast<long long>(d) - firstD;
    if (slot < 0 || slot >= static_cast<long long>(N)) {
        return static_cast<int>(S::NO);
    }
    return static_cast<int>(row[static_cast<std::size_t>(slot)]);
}

// Nominal carry in metres per club.
struct Carry {
    _GOLF_CLUB club = _GOLF_CLUB::NO;
    float man = 0.0f;
    float lady = 0.0f;
};

// Rows are found by club code, not by position, so their order is free; if a club appeared twice
// the first row would win.
constexpr std::array kCarry = {
    Carry{_GOLF_CLUB::DRIVER, 230.0f, 170.0f}, Carry{_GOLF_CLUB::WOOD3, 200.0f, 150.0f},
    Carry{_GOLF_CLUB::WOOD5, 185.0f, 140.0f},  Carry{_GOLF_CLUB::IRON3, 175.0f, 135.0f},
    Carry{_GOLF_CLUB::IRON4, 165.0f, 130.0f},  Carry{_GOLF_CLUB::IRON5, 155.0f, 120.0f},
    Carry{_GOLF_CLUB::IRON6, 145.0f, 110.0f},  Carry{_GOLF_CLUB::IRON7, 135.0f, 100.0f},
    Carry{_GOLF_CLUB::IRON8, 125.0f, 90.0f},   Carry{_GOLF_CLUB::IRON9, 115.0f, 80.0f},
    Carry{_GOLF_CLUB::WEDGE_P, 105.0f, 70.0f}, Carry{_GOLF_CLUB::WEDGE_A, 85.0f, 50.0f},
    Carry{_GOLF_CLUB::WEDGE_S, 70.0f, 50.0f},
};
// The putter and every code without a row of its own.
constexpr Carry kCarryOther = {_GOLF_CLUB::PUTTER, 50.0f, 50.0f};

// Compares as plain ints so that any code can be asked for. The reference is to a constant table
// entry and stays valid after the call.
const Carry& FindCarry(int club) {
    for (const Carry& c : kCarry) {
        if (static_cast<int>(c.club) == club) {
            return c;
        }
    }
    return kCarryOther;
}

}  // namespace

// Signed shortest turn from a to b on each axis separately: from 350 to 10 the difference -340
// becomes 20.
Vector3 GolfUtil::Angle_AxisMove(const Vector3& a, const Vector3& b) {
    return {WrapOnce(b.x - a.x), WrapOnce(b.y - a.y), WrapOnce(b.z - a.z)};
}

float GolfUtil::Distance2D(const Vector2& p, const Vector2& q) {
    return Vector2::Distance(p, q);
}

float GolfUtil::Distance3D(const Vector3& p, const Vector3& q) {
    return Vector3::Distance(p, q);
}

// Ignores height: (0,5,0) and (3,9,4) are 5 apart.
float GolfUtil::Distance3D_XZ(const Vector3& p, const Vector3& q) {
    return Vector2::Distance({p.x, p.z}, {q.x, q.z});
}

float GolfUtil::Distance3D_YZ(const Vector3& p, const Vector3& q) {
    return Vector2::Distance({p.y, p.z}, {q.y, q.z});
}

float GolfUtil::Distance3D_XY(const Vector3& p, const Vector3& q) {
    return Vector2::Distance({p.x, p.y}, {q.x, q.y});
}

// Points from s to t and is not normalised, so its length is the distance between them. The plane
// variants below set the dropped axis to 0.
Vector2 GolfUtil::Direction2D(const Vector2& s, const Vector2& t) {
    return t - s;
}

Vector3 GolfUtil::Direction3D(const Vector3& s, const Vector3& t) {
    return t - s;
}

Vector3 GolfUtil::Direction3D_XY(const Vector3& s, const Vector3& t) {
    return {t.x - s.x, t.y - s.y, 0.0f};
}

Vector3 GolfUtil::Direction3D_XZ(const Vector3& s, const Vector3& t) {
    return {t.x - s.x, 0.0f, t.z - s.z};
}

Vector3 GolfUtil::Direction3D_YZ(const Vector3& s, const Vector3& t) {
    return {0.0f, t.y - s.y, t.z - s.z};
}

// Gives length 1, or the zero vector when one point is straight above the other and no level
// direction exists.
Vector3 GolfUtil::Direction3D_XZN(const Vector3& s, const Vector3& t) {
    return Unit(Direction3D_XZ(s, t));
}

float GolfUtil::MeterToMile(float meter) {
    return meter * 0.000621f;
}
float GolfUtil::MeterToYard(float meter) {
    return meter * 1.093613f;
}
float GolfUtil::MeterToFeet(float meter) {
    return meter * 3.28084f;
}
// Uses the unit codes of the spoken target distance: 1 yards, 2 feet, anything else metres. 100 m
// gives about 109.36 yards or 328.08 feet.
float GolfUtil::MeterToDistUnit(float meter, int unit) {
    if (unit == 1) {
        return MeterToYard(meter);
    }
    return unit == 2 ? MeterToFeet(meter) : meter;
}
float GolfUtil::MeterToInch(float meter) {
    return meter * 39.37008f;
}
float GolfUtil::MetersPerSecond_KilometresPerHour(float mps) {
    return mps * 3.6f;
}
float GolfUtil::MetersPerSecond_MilesPerHour(float mps) {
    return mps * 2.236936f;
}
float GolfUtil::MetersPerSecond_FootPerSecond(float mps) {
    return mps * 3.28084f;
}
// 10 m/s becomes 36 for code 0, about 22.37 for code 1 and about 32.81 for code 3; code 2 is
// already m/s and passes through.
float GolfUtil::MetersPerSecond_SpeedUnit(float mps, int unit) {
    switch (unit) {
        case 0:
            return MetersPerSecond_KilometresPerHour(mps);
        case 1:
            return MetersPerSecond_MilesPerHour(mps);
        case 3:
            return MetersPerSecond_FootPerSecond(mps);
        default:
            return mps;
    }
}

// Subtracts k despite the name and stops at min: AddMin(5, 3, 4) gives 4, not 2. AddMax is the
// counterpart that adds and stops at max.
int GolfUtil::AddMin(int n, int k, int min) {
    return std::max(n - k, min);
}
float GolfUtil::AddMin(float n, float k, float min) {
    return std::max(n - k, min);
}
int GolfUtil::AddMax(int n, int k, int max) {
    return std::min(n + k, max);
}
float GolfUtil::AddMax(float n, float k, float max) {
    return std::min(n + k, max);
}

bool GolfUtil::PointCheck1(float a, float b) {
    return a == b;
}
bool GolfUtil::PointCheck2(const Vector2& p, const Vector2& q) {
    return Same(p, q);
}
bool GolfUtil::PointCheck3(const Vector3& p, const Vector3& q) {
    return Same(p, q);
}

// The ends may come in either order and both count as inside, so the box tests accept any two
// opposite corners.
bool GolfUtil::CheckArea_Line(int a, int b, int x) {
    return std::min(a, b) <= x && x <= std::max(a, b);
}

bool GolfUtil::CheckArea_Line(float a, float b, float x) {
    return std::min(a, b) <= x && x <= std::max(a, b);
}

bool GolfUtil::CheckArea_Box(const Vector2& c1, const Vector2& c2, const Vector2& p) {
    return CheckArea_Line(c1.x, c2.x, p.x) && CheckArea_Line(c1.y, c2.y, p.y);
}

bool GolfUtil::CheckArea_Box(const Vector3& c1, const Vector3& c2, const Vector3& p) {
    return CheckArea_Line(c1.x, c2.x, p.x) && CheckArea_Line(c1.y, c2.y, p.y) &&
           CheckArea_Line(c1.z, c2.z, p.z);
}

bool GolfUtil::CheckArea_Rect(const Rect& rect, int x, int y) {
    // The edges are cut to whole numbers and both count as inside: from 0.5 to 10.9 accepts x from
    // 0 to 10.
    const int left = Trunc(rect.xMin());
    const int right = Trunc(rect.xMax());
    const int top = Trunc(rect.yMin());
    const int bottom = Trunc(rect.yMax());
    return left <= x && x <= right && top <= y && y <= bottom;
}

// The point is cut as well before the integer test, so with a left edge of 0 an x of -0.5 becomes
// 0 and is inside.
bool GolfUtil::CheckArea_Rect(const Rect& rect, const Vector2& point) {
    return CheckArea_Rect(rect, Trunc(point.x), Trunc(point.y));
}

// Only x and y are tested; z plays no part.
bool GolfUtil::CheckArea_Rect(const Rect& rect, const Vector3& point) {
    return CheckArea_Rect(rect, Trunc(point.x), Trunc(point.y));
}

// A point exactly on the edge is inside.
bool GolfUtil::CheckArea_Circle(const Vector2& centre, float radius, const Vector2& point) {
    return Vector2::Distance(centre, point) <= radius;
}

bool GolfUtil::CheckArea_Circle(const Vector3& centre, float radius, const Vector3& point) {
    return Vector3::Distance(centre, point) <= radius;
}

GameRetPos GolfUtil::LineCross_VerticalPos2(const Vector2& p1, const Vector2& p2,
                                            const Vector2& x) {
    return VerticalPos(p1, p2, x);
}

GameRetPos GolfUtil::LineCross_VerticalPos3(const Vector3& p1, const Vector3& p2,
                                            const Vector3& x) {
    return VerticalPos(p1, p2, x);
}

GameRetPos GolfUtil::LineCross_IntersectPos2(const Vector2& p11, const Vector2& p12,
                                             const Vector2& p21, const Vector2& p22) {
    return IntersectPos(p11, p12, p21, p22);
}

GameRetPos GolfUtil::LineCross_IntersectPos3(const Vector3& p11, const Vector3& p12,
                                             const Vector3& p21, const Vector3& p22) {
    return IntersectPos(p11, p12, p21, p22);
}

GameRetNum GolfUtil::LineLength_Pos2(const Vector2& p1, const Vector2& p2, const Vector2& x) {
    return LineLength(p1, p2, x);
}

GameRetNum GolfUtil::LineLength_Pos3(const Vector3& p1, const Vector3& p2, const Vector3& x) {
    return LineLength(p1, p2, x);
}

// rayDir may have any length, as the template normalises it; a direction that is too short gives
// no result.
GameRetPos2 GolfUtil::LineToCircle(const Vector2& centre, float radius, const Vector2& rayPos,
                                   const Vector2& rayDir) {
    return LineToRound(centre, radius, rayPos, rayDir);
}

GameRetPos2 GolfUtil::LineToSphere(const Vector3& centre, float radius, const Vector3& rayPos,
                                   const Vector3& rayDir) {
    return LineToRound(centre, radius, rayPos, rayDir);
}

// The share of d along n. For d (3,-4) and n (0,1) it is (0,-4), while FaceParallel2 gives the
// rest, (3,0); the two add up to d. Both need n to have length 1.
Vector2 GolfUtil::FaceVertical2(const Vector2& d, const Vector2& n) {
    return n * Dot(d, n);
}
Vector3 GolfUtil::FaceVertical3(const Vector3& d, const Vector3& n) {
    return n * Dot(d, n);
}
Vector2 GolfUtil::FaceParallel2(const Vector2& d, const Vector2& n) {
    return d - n * Dot(d, n);
}
Vector3 GolfUtil::FaceParallel3(const Vector3& d, const Vector3& n) {
    return d - n * Dot(d, n);
}
GameRetPos GolfUtil::FaceReflect2(const Vector2& d, const Vector2& n) {
    return Reflect(d, n);
}
GameRetPos GolfUtil::FaceReflect3(const Vector3& d, const Vector3& n) {
    return Reflect(d, n);
}

Vector3 GolfUtil::Target_Move(const Vector3& current, const Vector3& target, float speed,
                              float minDist) {
    const Vector3 way = target - current;
    const float e = way.magnitude();
    // Already closer than minDist: stay, as the step below would otherwise be negative and push
    // away from the target.
    if (e < minDist) {
        return current;
    }
    // speed is the fraction of the remaining gap covered per call, not a distance. From 0 to a
    // target at 10 with minDist 2 and speed 0.5 the first call moves 4 and the next 2, so the
    // steps shrink; a speed of 1 lands at minDist at once.
    return current + Unit(way) * ((e - minDist) * speed);
}

int GolfUtil::Score_GetType(int par, int strokes) {
    // Widened so that no stroke count can overflow the difference; beyond +-10 nothing is named.
    const long long wide = static_cast<long long>(strokes) - par;
    // 11 lies past the end of every row, the longest of which stops at 5, so the lookup answers NO
    // for it.
    const int d = wide < -10 || wide > 10 ? 11 : static_cast<int>(wide);
    switch (par) {
        case 3:
            return Score_GetType3(d);
        case 4:
            return Score_GetType4(d);
        case 5:
            return Score_GetType5(d);
        default:
            return static_cast<int>(_GOLF_SCORE::NO);
    }
}

int GolfUtil::Score_GetType3(int d) {
    // The second argument is 1 minus par, the difference for a single stroke, so slot 0 is the
    // hole in one. Par 4 and par 5 follow the same rule with -3 and -4.
    return ScoreFromRow(kScorePar3, -2, d);
}

int GolfUtil::Score_GetType4(int d) {
    return ScoreFromRow(kScorePar4, -3, d);
}

int GolfUtil::Score_GetType5(int d) {
    return ScoreFromRow(kScorePar5, -4, d);
}

// A club without a row, the putter included, gives 50 m for either choice.
float GolfUtil::Club_GetDistance(bool man, int club) {
    return man ? Club_GetDistance_Man(club) : Club_GetDistance_Lady(club);
}

float GolfUtil::Club_GetDistance_Man(int club) {
    return FindCarry(club).man;
}

float GolfUtil::Club_GetDistance_Lady(int club) {
    return FindCarry(club).lady;
}

}  // namespace _GolfLib
