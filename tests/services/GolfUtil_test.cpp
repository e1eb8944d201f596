/*
 * Tests GolfUtil's general helpers: angle steps, distances and directions, unit factors, clamped
 * steps, area tests, line and circle geometry, surface reflection, eased movement, score types and
 * club carries. Most tests walk a local table of cases, call one static function and compare with
 * values worked out by hand. Geometry queries return a result whose m_Ret tells success; the
 * helpers at the top unpack its points or check that a failed one is zero throughout. No state
 * passes between tests.
 */
#include "services/GolfUtil.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>

namespace {

using _GameLib::GameRetNum;
using _GameLib::GameRetPos;
using _GameLib::GameRetPos2;
using _GolfLib::_GOLF_CLUB;
using _GolfLib::_GOLF_SCORE;
using _GolfLib::GolfUtil;

// An absolute tolerance, meant for coordinates of a few units; checks on larger numbers pass a
// wider one.
constexpr float kTol = 1e-5f;

// Compares one component at a time, so a failure names the axis. The reported line is inside this
// helper, which is why looping callers add a SCOPED_TRACE.
void ExpectNear(const Vector3& got, const Vector3& want, float tol = kTol) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

// A failed query answers m_Ret false and every value 0.
void ExpectFailed(const GameRetPos& r) {
    EXPECT_FALSE(r.m_Ret);
    EXPECT_EQ(r.m_PosX, 0.0f);
    EXPECT_EQ(r.m_PosY, 0.0f);
    EXPECT_EQ(r.m_PosZ, 0.0f);
    EXPECT_EQ(r.m_PosW, 0.0f);
}

void ExpectFailed(const GameRetPos2& r) {
    // The cast selects the overload for the base type. Without it the call would match this
    // function again and recurse without end.
    ExpectFailed(static_cast<const GameRetPos&>(r));
    EXPECT_EQ(r.m_PosX2, 0.0f);
    EXPECT_EQ(r.m_PosY2, 0.0f);
    EXPECT_EQ(r.m_PosZ2, 0.0f);
}

// Also accepts a GameRetPos2 through its base part, so the first of two points is read the same
// way as a single one. m_PosW is left out and has its own checks.
Vector3 First(const GameRetPos& r) {
    return {r.m_PosX, r.m_PosY, r.m_PosZ};
}
Vector3 Second(const GameRetPos2& r) {
    return {r.m_PosX2, r.m_PosY2, r.m_PosZ2};
}

TEST(GolfUtilTest, AngleAxisMoveWrapsEachAxisOnce) {
    struct Case {
        float from, to, want;
    };
    // Only one full turn is added or removed: 170 to -170 is -340 + 360 = 20, but 0 to 720 is 720
    // - 360 = 360, still outside the half turn. Exactly 180 and -180 stay as they are, so both
    // signs can come back.
    const Case cases[] = {
        {170.0f, -170.0f, 20.0f}, {-170.0f, 170.0f, -20.0f}, {0.0f, 540.0f, 180.0f},
        {0.0f, 180.0f, 180.0f},   {0.0f, -180.0f, -180.0f},  {0.0f, 180.5f, -179.5f},
        {0.0f, -540.0f, -180.0f}, {10.0f, 30.0f, 20.0f},     {0.0f, 720.0f, 360.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        // The same case on each axis, the other axes still.
        EXPECT_EQ(GolfUtil::Angle_AxisMove({c.from, 0.0f, 0.0f}, {c.to, 0.0f, 0.0f}),
                  Vector3(c.want, 0.0f, 0.0f));
        // The still axes hold equal values other than 0 here, so their 0 has to come from a
        // difference and not from an input passed through.
        EXPECT_EQ(GolfUtil::Angle_AxisMove({0.0f, c.from, 5.0f}, {0.0f, c.to, 5.0f}),
                  Vector3(0.0f, c.want, 0.0f));
        EXPECT_EQ(GolfUtil::Angle_AxisMove({1.0f, 1.0f, c.from}, {1.0f, 1.0f, c.to}),
                  Vector3(0.0f, 0.0f, c.want));
    }
}

TEST(GolfUtilTest, DistancesOverChosenAxes) {
    const Vector3 p = {1.0f, 2.0f, 3.0f};
    const Vector3 q = {4.0f, 6.0f, 15.0f};  // deltas 3, 4, 12
    // 9 + 16 + 144 = 169, whose root is 13. The plane versions below leave one of these squares
    // out: XZ keeps 9 + 144 = 153 and YZ keeps 16 + 144 = 160.
    EXPECT_FLOAT_EQ(GolfUtil::Distance3D(p, q), 13.0f);
    EXPECT_FLOAT_EQ(GolfUtil::Distance3D_XY(p, q), 5.0f);
    EXPECT_FLOAT_EQ(GolfUtil::Distance3D_XZ(p, q), std::sqrt(153.0f));
    EXPECT_FLOAT_EQ(GolfUtil::Distance3D_YZ(p, q), std::sqrt(160.0f));
    // The heights differ by 150 and must not count; 3 and 4 alone give 5.
    EXPECT_FLOAT_EQ(GolfUtil::Distance3D_XZ({0.0f, 100.0f, 0.0f}, {3.0f, -50.0f, 4.0f}), 5.0f);
    EXPECT_FLOAT_EQ(GolfUtil::Distance2D({1.0f, 1.0f}, {4.0f, 5.0f}), 5.0f);
}

TEST(GolfUtilTest, Directions) {
    const Vector3 s = {1.0f, 2.0f, 3.0f};
    const Vector3 t = {2.0f, 4.0f, 6.0f};
    // The result is target minus start at its full length, not a unit vector. The plane versions
    // set the dropped axis to 0.
    EXPECT_EQ(GolfUtil::Direction3D(s, t), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(GolfUtil::Direction3D_XY(s, t), Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(GolfUtil::Direction3D_XZ(s, t), Vector3(1.0f, 0.0f, 3.0f));
    EXPECT_EQ(GolfUtil::Direction3D_YZ(s, t), Vector3(0.0f, 2.0f, 3.0f));
    EXPECT_EQ(GolfUtil::Direction2D({1.0f, 2.0f}, {0.0f, 5.0f}), Vector2(-1.0f, 3.0f));

    struct Case {
        Vector3 s, t, want;
    };
    // Height is dropped before the length is taken: 3 and -4 have length 5 and give 0.6 and -0.8.
    // A flat step of 0.00001 or less gives the zero vector, which callers have to expect when the
    // two points lie above each other.
    const Case cases[] = {
        {{1.0f, 5.0f, 1.0f}, {1.0f, -3.0f, 1.0f}, {0.0f, 0.0f, 0.0f}},  // straight down
        {{0.0f, 0.0f, 0.0f}, {3.0f, 7.0f, -4.0f}, {0.6f, 0.0f, -0.8f}},
        {{0.0f, 0.0f, 0.0f}, {0.00001f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},  // at the limit
        {{0.0f, 0.0f, 0.0f}, {0.00002f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        ExpectNear(GolfUtil::Direction3D_XZN(c.s, c.t), c.want);
    }
}

TEST(GolfUtilTest, UnitConversions) {
    // The conversions share one signature, so a row can hold the function itself next to its
    // factor.
    struct Case {
        float (*convert)(float);
        float factor;
    };
    const Case cases[] = {
        {GolfUtil::MeterToMile, 0.000621f},
        {GolfUtil::MeterToYard, 1.093613f},
        {GolfUtil::MeterToFeet, 3.28084f},
        {GolfUtil::MeterToInch, 39.37008f},
        {GolfUtil::MetersPerSecond_KilometresPerHour, 3.6f},
        {GolfUtil::MetersPerSecond_MilesPerHour, 2.236936f},
        {GolfUtil::MetersPerSecond_FootPerSecond, 3.28084f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factor);
        EXPECT_FLOAT_EQ(c.convert(1.0f), c.factor);
        // Together with the negative and the zero input this shows a plain multiplication, with no
        // offset and no clamp below 0.
        EXPECT_FLOAT_EQ(c.convert(250.0f), 250.0f * c.factor);
        EXPECT_FLOAT_EQ(c.convert(-2.0f), -2.0f * c.factor);
        EXPECT_EQ(c.convert(0.0f), 0.0f);
    }
    EXPECT_NEAR(GolfUtil::MeterToYard(100.0f), 109.3613f, 1e-3f);
    EXPECT_NEAR(GolfUtil::MetersPerSecond_KilometresPerHour(70.0f), 252.0f, 1e-3f);
}

TEST(GolfUtilTest, ClampedSteps) {
    // AddMin subtracts the step and stops at the floor: 3 - 5 = -2 becomes 0. AddMax adds it and
    // stops at the ceiling: 8 + 5 = 13 becomes 10.
    EXPECT_EQ(GolfUtil::AddMin(3, 5, 0), 0);
    EXPECT_EQ(GolfUtil::AddMin(8, 5, 3), 3);  // exactly at the floor
    EXPECT_EQ(GolfUtil::AddMin(9, 5, 3), 4);
    EXPECT_EQ(GolfUtil::AddMax(8, 5, 10), 10);
    EXPECT_EQ(GolfUtil::AddMax(5, 5, 10), 10);
    EXPECT_EQ(GolfUtil::AddMax(4, 5, 10), 9);
    // The float overloads follow the same rule; the inputs are sums of powers of two, so no
    // rounding enters.
    EXPECT_FLOAT_EQ(GolfUtil::AddMin(0.5f, 0.25f, 0.0f), 0.25f);
    EXPECT_FLOAT_EQ(GolfUtil::AddMin(0.5f, 0.75f, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(GolfUtil::AddMax(0.5f, 0.25f, 1.0f), 0.75f);
    EXPECT_FLOAT_EQ(GolfUtil::AddMax(0.5f, 0.75f, 1.0f), 1.0f);
}

TEST(GolfUtilTest, PointAndLineTests) {
    EXPECT_TRUE(GolfUtil::PointCheck1(1.5f, 1.5f));
    // 1.5000001f is the next float above 1.5, so the comparison allows no tolerance at all.
    EXPECT_FALSE(GolfUtil::PointCheck1(1.5f, 1.5000001f));
    EXPECT_TRUE(GolfUtil::PointCheck2({1.0f, 2.0f}, {1.0f, 2.0f}));
    EXPECT_FALSE(GolfUtil::PointCheck2({1.0f, 2.0f}, {1.0f, 2.001f}));
    EXPECT_TRUE(GolfUtil::PointCheck3({1.0f, 2.0f, 3.0f}, {1.0f, 2.0f, 3.0f}));
    EXPECT_FALSE(GolfUtil::PointCheck3({1.0f, 2.0f, 3.0f}, {1.0f, 2.0f, 3.001f}));

    struct Case {
        int a, b, x;
        bool in;
    };
    // Both ends belong to the range and may come in either order. Equal ends leave a range of one
    // value, which still contains itself.
    const Case cases[] = {{0, 10, 0, true},   {0, 10, 10, true},  {10, 0, 10, true},
                          {10, 0, 11, false}, {10, 0, -1, false}, {-3, -3, -3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.x);
        EXPECT_EQ(GolfUtil::CheckArea_Line(c.a, c.b, c.x), c.in);
        // Small whole numbers convert to float without loss, so the float overload must give the
        // same verdict on the same rows.
        EXPECT_EQ(GolfUtil::CheckArea_Line(static_cast<float>(c.a), static_cast<float>(c.b),
                                           static_cast<float>(c.x)),
                  c.in);
    }
    EXPECT_FALSE(GolfUtil::CheckArea_Line(0.0f, 1.0f, 1.01f));
}

TEST(GolfUtilTest, BoxesInEitherCornerOrder) {
    struct Case {
        Vector2 p;
        bool in;
    };
    // The first three points lie on a corner, inside and on another corner; the last two are 0.01
    // outside on one axis only.
    const Case cases[] = {{{2.0f, 0.0f}, true},
                          {{1.0f, 1.0f}, true},
                          {{0.0f, 2.0f}, true},
                          {{2.01f, 1.0f}, false},
                          {{1.0f, -0.01f}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y);
        EXPECT_EQ(GolfUtil::CheckArea_Box(Vector2{2.0f, 2.0f}, Vector2{0.0f, 0.0f}, c.p), c.in);
        // The same box given by its other diagonal: neither corner is the smaller one on both
        // axes, so the bounds must be sorted per axis.
        EXPECT_EQ(GolfUtil::CheckArea_Box(Vector2{0.0f, 2.0f}, Vector2{2.0f, 0.0f}, c.p), c.in);
        // The 3D form adds z; on its face and just beyond.
        const Vector3 c1 = {2.0f, 2.0f, -1.0f};
        // Against the first corner, x and y fall while z rises, which again needs a separate
        // sorting on each axis.
        const Vector3 c2 = {0.0f, 0.0f, 1.0f};
        EXPECT_EQ(GolfUtil::CheckArea_Box(c1, c2, Vector3{c.p.x, c.p.y, 1.0f}), c.in);
        EXPECT_FALSE(GolfUtil::CheckArea_Box(c1, c2, Vector3{c.p.x, c.p.y, 1.01f}));
    }
}

TEST(GolfUtilTest, RectTruncatesEdgesAndPoint) {
    // Edges truncate to left 10, right 15, top 20, bottom 25.
    const Rect kRect = {10.7f, 20.0f, 5.0f, 5.0f};
    struct Case {
        int x, y;
        bool in;
    };
    // The truncated edges count as inside: 10 and 15 are in, 9 and 16 are out.
    const Case cases[] = {{10, 22, true},  {9, 22, false},  {15, 25, true},
                          {16, 22, false}, {12, 19, false}, {12, 26, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(GolfUtil::CheckArea_Rect(kRect, c.x, c.y), c.in);
    }
    // The point is truncated too: 15.9 becomes 15 and counts as inside, although it lies beyond
    // the untruncated right edge of 15.7.
    EXPECT_TRUE(GolfUtil::CheckArea_Rect(kRect, Vector2{15.9f, 25.9f}));
    EXPECT_FALSE(GolfUtil::CheckArea_Rect(kRect, Vector2{9.9f, 22.0f}));
    // Only x and y are tested; the z of -99 has no effect.
    EXPECT_TRUE(GolfUtil::CheckArea_Rect(kRect, Vector3{10.1f, 20.5f, -99.0f}));
    // The same rectangle given from its other corner with negative extents.
    const Rect flipped = {15.7f, 25.0f, -5.0f, -5.0f};
    // 15.7 - 5 = 10.7 truncates to 10 and 25 - 5 is 20, so this point is the corner reached
    // through the negative extents.
    EXPECT_TRUE(GolfUtil::CheckArea_Rect(flipped, 10, 20));
    EXPECT_FALSE(GolfUtil::CheckArea_Rect(flipped, 16, 20));
}

TEST(GolfUtilTest, CircleMeasuresFromItsCentre) {
    // The centre is away from the origin, so a test that measured the point's own length would
    // accept (0, 0) and reject (11, 0). A point on the rim counts as inside.
    const Vector2 c2 = {10.0f, 0.0f};
    EXPECT_TRUE(GolfUtil::CheckArea_Circle(c2, 1.0f, Vector2{11.0f, 0.0f}));
    EXPECT_FALSE(GolfUtil::CheckArea_Circle(c2, 1.0f, Vector2{11.01f, 0.0f}));
    EXPECT_FALSE(GolfUtil::CheckArea_Circle(c2, 1.0f, Vector2{0.0f, 0.0f}));
    const Vector3 c3 = {0.0f, 10.0f, 0.0f};
    EXPECT_TRUE(GolfUtil::CheckArea_Circle(c3, 2.0f, Vector3{0.0f, 12.0f, 0.0f}));
    EXPECT_FALSE(GolfUtil::CheckArea_Circle(c3, 2.0f, Vector3{0.0f, 0.0f, 0.0f}));
}

TEST(GolfUtilTest, PerpendicularFoot2D) {
    struct Case {
        Vector2 p1, p2, x;
        bool ok;
        // Read only when ok is true, so the failing rows leave it empty.
        Vector2 want;
    };
    // The line has no ends: in the first row the foot (5, 0) lies past p2. In the second, the
    // projection is (0 * 2 + 2 * 2) / 8 = 0.5 of the way, giving (1, 1).
    const Case cases[] = {
        {{0.0f, 0.0f}, {2.0f, 0.0f}, {5.0f, 3.0f}, true, {5.0f, 0.0f}},
        {{0.0f, 0.0f}, {2.0f, 2.0f}, {0.0f, 2.0f}, true, {1.0f, 1.0f}},
        {{0.0f, 0.0f}, {2.0f, 0.0f}, {2.0f, 0.0f}, true, {2.0f, 0.0f}},  // x is p2
        {{0.0f, 0.0f}, {2.0f, 0.0f}, {0.0f, 0.0f}, true, {0.0f, 0.0f}},  // x is p1
        {{1.0f, 1.0f}, {1.0f, 1.0f}, {5.0f, 3.0f}, false, {}},           // no line
        {{1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x.x << "," << c.x.y);
        const GameRetPos r = GolfUtil::LineCross_VerticalPos2(c.p1, c.p2, c.x);
        if (!c.ok) {
            ExpectFailed(r);
            continue;
        }
        EXPECT_TRUE(r.m_Ret);
        ExpectNear(First(r), {c.want.x, c.want.y, 0.0f});
        // The fourth value stays 0 on success as well; the foot does not use it.
        EXPECT_EQ(r.m_PosW, 0.0f);
    }
}

TEST(GolfUtilTest, PerpendicularFoot3D) {
    // The line is the z axis, so the foot keeps the point's z of 3 and loses its x and y.
    const GameRetPos r = GolfUtil::LineCross_VerticalPos3({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 4.0f},
                                                          {1.0f, 2.0f, 3.0f});
    EXPECT_TRUE(r.m_Ret);
    ExpectNear(First(r), {0.0f, 0.0f, 3.0f});
    // A point of the line answers exactly itself, free of the rounding of the projection.
    const Vector3 p1 = {0.1f, 0.2f, 0.3f};
    const Vector3 p2 = {1.7f, -2.9f, 3.3f};
    for (const Vector3& x : {p1, p2}) {
        const GameRetPos on = GolfUtil::LineCross_VerticalPos3(p1, p2, x);
        EXPECT_TRUE(on.m_Ret);
        EXPECT_EQ(First(on), x);
    }
    // The same point twice gives no direction to project on, so the query fails even though the
    // third point is valid.
    ExpectFailed(GolfUtil::LineCross_VerticalPos3(p1, p1, p2));
}

TEST(GolfUtilTest, LineCrossing2D) {
    struct Case {
        Vector2 p11, p12, p21, p22;
        bool ok;
        Vector2 want;
    };
    // The inputs are endless lines, not segments: the third pair falls by 1 for each step in x and
    // reaches y = 0 at x = 5. Lines with the same start point answer as failed, while a second
    // line that merely starts on the first has a crossing.
    const Case cases[] = {
        {{0, 0}, {2, 0}, {1, -1}, {1, 3}, true, {1, 0}},
        {{0, 0}, {4, 4}, {0, 4}, {4, 0}, true, {2, 2}},
        {{0, 0}, {2, 0}, {3, 2}, {4, 1}, true, {5, 0}},  // beyond both segments
        {{0, 0}, {2, 0}, {1, 0}, {1, 5}, true, {1, 0}},  // second line starts on the first
        {{0, 0}, {2, 0}, {0, 1}, {2, 1}, false, {}},     // parallel
        {{0, 0}, {2, 0}, {0, 0}, {1, 5}, false, {}},     // shared point
        {{0, 0}, {0, 0}, {1, 1}, {1, 5}, false, {}},     // degenerate first line
        {{0, 0}, {2, 0}, {1, 1}, {1, 1}, false, {}},     // degenerate second line
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        const GameRetPos r = GolfUtil::LineCross_IntersectPos2(c.p11, c.p12, c.p21, c.p22);
        if (!c.ok) {
            ExpectFailed(r);
            continue;
        }
        EXPECT_TRUE(r.m_Ret);
        // Wider than the default, as the crossing goes through more arithmetic than a single
        // projection.
        ExpectNear(First(r), {c.want.x, c.want.y, 0.0f}, 1e-4f);
    }
}

TEST(GolfUtilTest, LineCrossing3D) {
    // The first line runs along z at x = 0, the second along x at z = 1. They meet at (0, 1, 1),
    // before the second line's given start at x = 1.
    const GameRetPos r = GolfUtil::LineCross_IntersectPos3({0.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 2.0f},
                                                           {1.0f, 1.0f, 1.0f}, {3.0f, 1.0f, 1.0f});
    EXPECT_TRUE(r.m_Ret);
    ExpectNear(First(r), {0.0f, 1.0f, 1.0f});
    ExpectFailed(GolfUtil::LineCross_IntersectPos3({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 2.0f},
                                                   {1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 2.0f}));
}

TEST(GolfUtilTest, DistanceToLine) {
    struct Case {
        Vector2 p1, p2, x;
        bool ok;
        float dist;
    };
    // (4, -3) is at right angles to (3, 4), since 12 - 12 = 0, so its distance from the line is
    // its own length of 5.
    const Case cases[] = {
        {{0, 0}, {2, 0}, {5, 3}, true, 3.0f},  {{0, 0}, {2, 0}, {0, 0}, true, 0.0f},  // x on p1
        {{0, 0}, {2, 0}, {2, 0}, true, 0.0f},                                         // x on p2
        {{0, 0}, {3, 4}, {4, -3}, true, 5.0f}, {{1, 1}, {1, 1}, {4, 5}, false, 0.0f},
    };
    for (const Case& c : cases) {
        const GameRetNum r = GolfUtil::LineLength_Pos2(c.p1, c.p2, c.x);
        // A distance of 0 alone is ambiguous: a point on the line gives true and 0, a line without
        // length gives false and 0. Callers must look at m_Ret first.
        EXPECT_EQ(r.m_Ret, c.ok);
        EXPECT_NEAR(r.m_Dist, c.dist, kTol);
        // The flat case is laid into the xz plane at the fixed height 7, so the 3D version must
        // find the same distance.
        const GameRetNum r3 = GolfUtil::LineLength_Pos3(
            {c.p1.x, 7.0f, c.p1.y}, {c.p2.x, 7.0f, c.p2.y}, {c.x.x, 7.0f, c.x.y});
        EXPECT_EQ(r3.m_Ret, c.ok);
        EXPECT_NEAR(r3.m_Dist, c.dist, kTol);
    }
}

TEST(GolfUtilTest, LineMeetsCircle) {
    struct Case {
        Vector2 centre;
        float radius;
        Vector2 from, dir;
        bool ok;
        Vector2 first, second;
    };
    // The direction need not have unit length, as the rows with (3, 0) and (0, 2) show. The line
    // also runs backwards from its start: from the centre it finds one point ahead and one behind.
    // A tangent succeeds and returns its single point twice.
    const Case cases[] = {
        {{0, 0}, 1.0f, {-5, 0}, {1, 0}, true, {1, 0}, {-1, 0}},
        {{0, 0}, 1.0f, {5, 0}, {-1, 0}, true, {-1, 0}, {1, 0}},  // first is further along dir
        {{0, 0}, 1.0f, {-5, 0}, {0, 1}, false, {}, {}},
        {{0, 0}, 1.0f, {-5, 1}, {3, 0}, true, {0, 1}, {0, 1}},  // tangent
        {{0, 0}, 1.0f, {0, 0}, {0, 2}, true, {0, 1}, {0, -1}},  // from the centre itself
        {{2, 3}, 5.0f, {2, 3}, {0, 0}, false, {}, {}},          // no direction
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        const GameRetPos2 r = GolfUtil::LineToCircle(c.centre, c.radius, c.from, c.dir);
        if (!c.ok) {
            ExpectFailed(r);
            continue;
        }
        EXPECT_TRUE(r.m_Ret);
        ExpectNear(First(r), {c.first.x, c.first.y, 0.0f});
        ExpectNear(Second(r), {c.second.x, c.second.y, 0.0f});
    }
}

TEST(GolfUtilTest, LineMeetsSphere) {
    // The line passes through the centre along z, so the points are 1 + 2 = 3 and 1 - 2 = -1, the
    // farther one first as with the circle.
    const GameRetPos2 r =
        GolfUtil::LineToSphere({1.0f, 1.0f, 1.0f}, 2.0f, {1.0f, 1.0f, -5.0f}, {0.0f, 0.0f, 1.0f});
    EXPECT_TRUE(r.m_Ret);
    ExpectNear(First(r), {1.0f, 1.0f, 3.0f});
    ExpectNear(Second(r), {1.0f, 1.0f, -1.0f});
    // At y = 3.5 the line passes 2.5 from the centre, more than the radius of 2.
    ExpectFailed(
        GolfUtil::LineToSphere({1.0f, 1.0f, 1.0f}, 2.0f, {1.0f, 3.5f, -5.0f}, {0.0f, 0.0f, 1.0f}));
}

TEST(GolfUtilTest, SurfaceParts) {
    const Vector3 up = {0.0f, 1.0f, 0.0f};
    // The vertical part is the normal times the dot product, here -1, and the parallel part is
    // what remains. Added together the two give the input again.
    EXPECT_EQ(GolfUtil::FaceVertical3({1.0f, -1.0f, 2.0f}, up), Vector3(0.0f, -1.0f, 0.0f));
    EXPECT_EQ(GolfUtil::FaceParallel3({1.0f, -1.0f, 2.0f}, up), Vector3(1.0f, 0.0f, 2.0f));
    EXPECT_EQ(GolfUtil::FaceVertical2({3.0f, -2.0f}, {1.0f, 0.0f}), Vector2(3.0f, 0.0f));
    EXPECT_EQ(GolfUtil::FaceParallel2({3.0f, -2.0f}, {1.0f, 0.0f}), Vector2(0.0f, -2.0f));

    // The reflection turns the vertical part round: (1, -1, 0) less twice (0, -1, 0) is (1, 1, 0).
    // It succeeds only for a movement against the normal.
    const GameRetPos bounce = GolfUtil::FaceReflect3({1.0f, -1.0f, 0.0f}, up);
    EXPECT_TRUE(bounce.m_Ret);
    EXPECT_EQ(First(bounce), Vector3(1.0f, 1.0f, 0.0f));
    ExpectFailed(GolfUtil::FaceReflect3({1.0f, 1.0f, 0.0f}, up));  // leaving the surface
    ExpectFailed(GolfUtil::FaceReflect3({1.0f, 0.0f, 0.0f}, up));  // grazing it
    // The dot product with the normal is -2, so x goes from 2 to 2 - 4 = -2 while the part along
    // the wall stays 1.
    const GameRetPos wall = GolfUtil::FaceReflect2({2.0f, 1.0f}, {-1.0f, 0.0f});
    EXPECT_TRUE(wall.m_Ret);
    EXPECT_EQ(First(wall), Vector3(-2.0f, 1.0f, 0.0f));
    ExpectFailed(GolfUtil::FaceReflect2({-2.0f, 1.0f}, {-1.0f, 0.0f}));
}

TEST(GolfUtilTest, TargetMoveEasesAndStopsShort) {
    const Vector3 from = {0.0f, 0.0f, 0.0f};
    struct Case {
        Vector3 target;
        float speed, minDist;
        Vector3 want;
    };
    // The speed is the fraction of the remaining way, after the minimum distance is taken off: (10
    // - 2) * 0.5 = 4. At 1.9 the way would be negative, and the mover must stay put and not back
    // off. A start on the target must not divide by a zero length.
    const Case cases[] = {
        {{10.0f, 0.0f, 0.0f}, 0.5f, 2.0f, {4.0f, 0.0f, 0.0f}},
        {{0.0f, 6.0f, 8.0f}, 1.0f, 0.0f, {0.0f, 6.0f, 8.0f}},
        {{1.9f, 0.0f, 0.0f}, 0.5f, 2.0f, {0.0f, 0.0f, 0.0f}},  // already near enough
        {{2.0f, 0.0f, 0.0f}, 0.5f, 2.0f, {0.0f, 0.0f, 0.0f}},  // at the minimum: no way left
        {{0.0f, 0.0f, 0.0f}, 0.5f, 0.0f, {0.0f, 0.0f, 0.0f}},  // on the target
    };
    for (const Case& c : cases) {
        ExpectNear(GolfUtil::Target_Move(from, c.target, c.speed, c.minDist), c.want);
    }
}

// Score types of the whole table: par 3, 4 and 5 over every d that has a name and one beyond
// each end, every other par, and stroke counts far out of range.
TEST(GolfUtilTest, ScoreTypes) {
    using S = _GOLF_SCORE;
    // The inner key is strokes minus par. The lowest key of a row is one stroke in total, the
    // highest is twice the par: for par 4 that is 1 - 4 = -3 and 8 - 4 = 4.
    const std::map<int, std::map<int, S>> named = {
        {3,
         {{-2, S::HOLEINONE},
          {-1, S::BIRDIE},
          {0, S::PAR},
          {1, S::BOGEY_1},
          {2, S::BOGEY_2},
          {3, S::DOUBLE_PAR}}},
        {4,
         {{-3, S::HOLEINONE},
          {-2, S::EAGLE},
          {-1, S::BIRDIE},
          {0, S::PAR},
          {1, S::BOGEY_1},
          {2, S::BOGEY_2},
          {3, S::BOGEY_3},
          {4, S::DOUBLE_PAR}}},
        {5,
         {{-4, S::HOLEINONE},
          {-3, S::ALBATROSS},
          {-2, S::EAGLE},
          {-1, S::BIRDIE},
          {0, S::PAR},
          {1, S::BOGEY_1},
          {2, S::BOGEY_2},
          {3, S::BOGEY_3},
          {4, S::BOGEY_4},
          {5, S::DOUBLE_PAR}}},
    };
    // Indexed by par - 3, so the order of the functions matters.
    int (*const byPar[])(int) = {GolfUtil::Score_GetType3, GolfUtil::Score_GetType4,
                                 GolfUtil::Score_GetType5};
    for (const auto& [par, row] : named) {
        for (int d = -7; d <= 7; ++d) {
            SCOPED_TRACE(testing::Message() << "par " << par << " d " << d);
            const auto it = row.find(d);
            // A difference without an entry in the row must give NO, which lets the loop run past
            // both ends of the names.
            const int want = static_cast<int>(it == row.end() ? S::NO : it->second);
            EXPECT_EQ(GolfUtil::Score_GetType(par, par + d), want);
            EXPECT_EQ(byPar[par - 3](d), want);
        }
    }
    struct Case {
        int par, strokes;
        S want;
    };
    // With INT_MIN as strokes or as par, strokes minus par does not fit an int, and signed
    // overflow is undefined. The expected answer is still NO.
    const Case cases[] = {
        {4, 1, S::HOLEINONE}, {4, 8, S::DOUBLE_PAR}, {4, 9, S::NO},        {5, 2, S::ALBATROSS},
        {3, 4, S::BOGEY_1},   {6, 6, S::NO},         {3, 1, S::HOLEINONE}, {5, 1, S::HOLEINONE},
        {2, 1, S::NO},        {0, 0, S::NO},         {5, 0, S::NO},        {4, INT_MIN, S::NO},
        {4, INT_MAX, S::NO},  {INT_MIN, 1, S::NO},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GolfUtil::Score_GetType(c.par, c.strokes), static_cast<int>(c.want))
            << c.par << " " << c.strokes;
    }
    // The functions for a single par take the difference directly, so extreme values reach them
    // without the check on par.
    EXPECT_EQ(GolfUtil::Score_GetType3(INT_MIN), static_cast<int>(S::NO));
    EXPECT_EQ(GolfUtil::Score_GetType5(INT_MAX), static_cast<int>(S::NO));
}

TEST(GolfUtilTest, NominalCarryByClub) {
    using C = _GOLF_CLUB;
    struct Case {
        int club;
        float man, lady;
    };
    // Codes without a row of their own, among them NO, 30 and negative ones, get 50 for both
    // tables. The lady values for WEDGE_A and WEDGE_S are 50 as well, so a result of 50 does not
    // prove that a code was unknown.
    const Case cases[] = {
        {static_cast<int>(C::DRIVER), 230, 170},
        {static_cast<int>(C::WOOD3), 200, 150},
        {static_cast<int>(C::WOOD5), 185, 140},
        {static_cast<int>(C::IRON3), 175, 135},
        {static_cast<int>(C::IRON4), 165, 130},
        {static_cast<int>(C::IRON5), 155, 120},
        {static_cast<int>(C::IRON6), 145, 110},
        {static_cast<int>(C::IRON7), 135, 100},
        {static_cast<int>(C::IRON8), 125, 90},
        {static_cast<int>(C::IRON9), 115, 80},
        {static_cast<int>(C::WEDGE_P), 105, 70},
        {static_cast<int>(C::WEDGE_A), 85, 50},
        {static_cast<int>(C::WEDGE_S), 70, 50},
        {static_cast<int>(C::PUTTER), 50, 50},
        {static_cast<int>(C::NO), 50, 50},
        {30, 50, 50},
        {-1, 50, 50},
        {1000, 50, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.club);
        // The flag chooses the table, true for man and false for lady; the two direct functions
        // below must match it on the same code.
        EXPECT_EQ(GolfUtil::Club_GetDistance(true, c.club), c.man);
        EXPECT_EQ(GolfUtil::Club_GetDistance(false, c.club), c.lady);
        EXPECT_EQ(GolfUtil::Club_GetDistance_Man(c.club), c.man);
        EXPECT_EQ(GolfUtil::Club_GetDistance_Lady(c.club), c.lady);
    }
    // Passes the enum value itself, where the rows above pass its int code.
    EXPECT_EQ(GolfUtil::Club_GetDistance(false, C::WEDGE_P), 70.0f);
}

}  // namespace
