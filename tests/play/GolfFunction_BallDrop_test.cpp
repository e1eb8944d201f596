/*
 * Checks where a ball is placed after it stops, by building small terrain patches around the
 * origin and running the drop rules on them. The main test is a table: each row gives a game mode,
 * the surface the ball stopped on, a terrain builder and the expected spot, and the loop seeds the
 * ball with a previous shot before calling Setup. The remaining tests call the search and putting
 * helpers directly to pin down their probe order, step size and dependence on a selected hole.
 */
#include "play/GolfFunction_BallDrop.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TerrainWorld.h"
#include "model/GolfDocment.h"
#include "model/GolfHole.h"
#include "model/GolfTee.h"
#include "model/GolfUser.h"
#include "play/GolfAreaCode.h"
#include "support/Harness.h"

namespace {

using _GolfFunction::GolfFunction_BallDrop;
using _GolfLib::_GAME_MODE;
using _GolfLib::_GOLF_AREA;
using _GolfLib::GolfDocment;
using _GolfLib::GolfHole;
using _GolfLib::GolfUser;

// The ball stores its surface as an int, so the enum is converted once here.
constexpr int Code(_GOLF_AREA a) {
    return static_cast<int>(a);
}

// The previous shot was played 40 m behind the resting ball. Rows that expect this point expect a
// replay from the old spot.
const Vector3 kShot{0.0f, 0.0f, -40.0f};

// The ball rests at the origin on `stop`; the cup lies 50 m ahead along +z, so "left" (facing
// the cup) is -x.
struct DropCase {
    const char* name;
    _GAME_MODE mode;
    int stop;
    // Lays the terrain for one row and may also fill the hole's drop areas; it runs after the cup
    // is set and before the drop.
    std::function<void(GolfHole&)> world;
    Vector3 expected;
    int expectedArea;
};

// The shot position is compared with a tolerance, then the move and stop positions must equal it
// exactly, so that one drop leaves all three in agreement.
void ExpectBall(const GolfUser& user, const Vector3& pos, int area, const char* name) {
    const _GolfLib::GolfBall& ball = user.GetBallData();
    EXPECT_NEAR(ball.Shot_GetPos().x, pos.x, 1e-3f) << name;
    EXPECT_NEAR(ball.Shot_GetPos().y, pos.y, 1e-3f) << name;
    EXPECT_NEAR(ball.Shot_GetPos().z, pos.z, 1e-3f) << name;
    EXPECT_EQ(ball.Shot_GetArea(), area) << name;
    EXPECT_EQ(ball.Move_GetPos(), ball.Shot_GetPos()) << name;
    EXPECT_EQ(ball.Stop_GetPos(), ball.Shot_GetPos()) << name;
    EXPECT_EQ(ball.Stop_GetArea(), area) << name;
}

TEST(GolfFunctionBallDropTest, DropRules) {
    using namespace terrain_test;
    const int fair = Code(_GOLF_AREA::FAIR);
    const Vector3 origin = Vector3::zero();
    const auto road = [](GolfHole&) { Road(0.0f, 0.0f, 150.0f); };
    std::vector<DropCase> cases = {
        {"apron stays", _GAME_MODE::GAME_STROKE, Code(_GOLF_AREA::APRON), road, origin,
         Code(_GOLF_AREA::APRON)},
        {"bunker stays", _GAME_MODE::GAME_STROKE, Code(_GOLF_AREA::BUNKER1), road, origin,
         Code(_GOLF_AREA::BUNKER1)},
        {"road: fairway 1 m left",
         _GAME_MODE::GAME_STROKE,
         Code(_GOLF_AREA::ROAD),
         [&](GolfHole& h) {
             road(h);
             Fairway(-1.0f, 0.0f);
         },
         {-1.0f, 0.0f, 0.0f},
         fair},
        {"road: only towards the cup, second pass",
         _GAME_MODE::STROKE_APPROACH,
         Code(_GOLF_AREA::ROAD),
         [&](GolfHole& h) {
             road(h);
             // This patch lies straight ahead, where the first pass does not look; it is found
             // only once the search turns towards the cup.
             Fairway(0.0f, 1.0f);
         },
         {0.0f, 0.0f, 1.0f},
         fair},
        {"road: 12 degree fairway skipped",
         _GAME_MODE::GAME_STROKE,
         Code(_GOLF_AREA::ROAD),
         [&](GolfHole& h) {
             road(h);
             // At 12 degrees the nearer patch is over the 10 degree limit for flat ground, so the
             // search goes on to the level one at 3 m.
             Fairway(-1.0f, 0.0f, 0.3f, 12.0f);
             Fairway(-3.0f, 0.0f);
         },
         {-3.0f, 0.0f, 0.0f},
         fair},
        {"road: 9.5 degree fairway taken",
         _GAME_MODE::GAME_STROKE,
         Code(_GOLF_AREA::ROAD),
         [&](GolfHole& h) {
             road(h);
             Fairway(-1.0f, 0.0f, 0.3f, 9.5f);
             Fairway(-3.0f, 0.0f);
         },
         {-1.0f, 0.0f, 0.0f},
         fair},
        {"road: behind at 99 m",
         _GAME_MODE::GAME_STROKE,
         Code(_GOLF_AREA::ROAD),
         [&](GolfHole& h) {
             road(h);
             Fairway(0.0f, -99.0f);
         },
         {0.0f, 0.0f, -99.0f},
         fair},
        {"road: nothing within 99 m", _GAME_MODE::GAME_STROKE, Code(_GOLF_AREA::ROAD),
         [&](GolfHole& h) {
             road(h);
             // One metre past the reach of the search: nothing is found and the ball goes back to
             // the previous shot as a fairway lie.
             Fairway(0.0f, -100.0f);
         },
         kShot, fair},
        {"water without drop areas drops like a road",
         _GAME_MODE::GAME_STROKE,
         Code(_GOLF_AREA::WATER),
         [](GolfHole&) {
             Water(0.0f, 0.0f, 150.0f);
             Fairway(-1.0f, 0.0f);
         },
         {-1.0f, 0.0f, 0.0f},
         fair},
        {"water: nearest drop-area point",
         _GAME_MODE::GAME_STROKE,
         Code(_GOLF_AREA::WATER),
         [](GolfHole& h) {
             Water(0.0f, 0.0f, 150.0f);
             // This patch would win under the road rule. The expected result shows that drop areas
             // come first when the hole has them.
             Fairway(-1.0f, 0.0f);
             // The tied points get different surfaces, so the resulting area also tells which one
             // was taken. Counting the height of 9 would put the first point about 10.3 m away and
             // make it lose.
             Patch("Rough", "ROUGH", 3.0f, 4.0f, 0.3f);
             Patch("Fair2", "FAIR", -4.0f, 3.0f, 0.3f);
             // Equal ground distance 5 m: the first of equals wins.
             h.m_DropArea_DataList = {{{{10.0f, 0.0f, 0.0f}, {3.0f, 9.0f, 4.0f}}},
                                      {{{-4.0f, 0.0f, 3.0f}}}};
         },
         {3.0f, 0.0f, 4.0f},
         Code(_GOLF_AREA::ROUGH)},
        {"hazard: nearest point without ground",
         _GAME_MODE::GAME_STROKE,
         Code(_GOLF_AREA::HAZARD),
         [](GolfHole& h) {
             Fairway(-1.0f, 0.0f);
             // The nearest point, 2 m to the right, has no ground beneath it, so the drop falls
             // back to the search used for roads and finds the patch on the left.
             h.m_DropArea_DataList = {{{{300.0f, 0.0f, 0.0f}}}, {{{2.0f, 0.0f, 0.0f}}}};
         },
         {-1.0f, 0.0f, 0.0f},
         fair},
        {"long drive returns", _GAME_MODE::GAME_LONG, Code(_GOLF_AREA::ROAD),
         [&](GolfHole& h) {
             road(h);
             // Fairway lies within easy reach, yet this mode must still go back to the previous
             // shot.
             Fairway(-1.0f, 0.0f);
         },
         kShot, fair},
        {"mini short returns", _GAME_MODE::MINI_PUTSHORT, Code(_GOLF_AREA::GREEN), road, kShot,
         fair},
        {"mini long returns", _GAME_MODE::MINI_PUTLONG, Code(_GOLF_AREA::GREEN), road, kShot, fair},
        {"putting practice",
         _GAME_MODE::PUTTING_PRACTICE,
         Code(_GOLF_AREA::FAIR),
         road,
         {7.0f, 1.0f, 2.0f},
         Code(_GOLF_AREA::GREEN)},
        {"unknown stays", _GAME_MODE::GAME_STROKE, Code(_GOLF_AREA::HOLECUP), road, origin,
         Code(_GOLF_AREA::HOLECUP)},
    };
    // Walks the codes from OB to OB_OUT inclusive, adding one row for each value between them.
    for (int ob = Code(_GOLF_AREA::OB); ob <= Code(_GOLF_AREA::OB_OUT); ++ob) {
        cases.push_back({"out of bounds", _GAME_MODE::GAME_STROKE, ob,
                         [](GolfHole&) { OutOfBounds(0.0f, 0.0f, 150.0f); }, kShot, fair});
    }
    for (const DropCase& c : cases) {
        // A new harness for each row keeps the terrain of one case out of the probes of the next.
        Harness h;
        GolfHole hole;
        // The cup straight ahead on +z fixes the facing from which left and behind are derived.
        hole.HoleCup_SetAverage({0.0f, 0.0f, 50.0f});
        c.world(hole);
        GolfUser& user = *GolfDocment::gUser.UserData_GetSlot(0);
        _GolfLib::GolfBall& ball = user.GetBallData();
        // The three times differ and none is zero, so an untouched record can be told from one
        // that the drop has reset.
        ball.Shot_SetData(fair, kShot, 3.0f);
        ball.Move_SetData(c.stop, origin, 4.0f);
        ball.Stop_SetData(c.stop, origin, 5.0f);
        ball.m_PutPract_ShotPos = {7.0f, 1.0f, 2.0f};
        GolfFunction_BallDrop().Setup(c.mode, &hole, &user);
        // Staying put is recognised by an expected spot and area equal to where the ball already
        // lies; the other rows fall through to the full comparison.
        if (c.expected == origin && c.expectedArea == c.stop) {
            // Played as it lies: nothing is written.
            EXPECT_EQ(ball.Shot_GetPos(), kShot) << c.name;
            EXPECT_EQ(ball.Stop_GetArea(), c.stop) << c.name;
            EXPECT_EQ(ball.m_Stop_Time, 5.0f) << c.name;
            continue;
        }
        ExpectBall(user, c.expected, c.expectedArea, c.name);
        EXPECT_EQ(ball.m_Shot_Time, 0.0f) << c.name;
        EXPECT_EQ(ball.m_Stop_Time, 0.0f) << c.name;
    }
}

TEST(GolfFunctionBallDropTest, RingOrderIsSideThenBehind) {
    using namespace terrain_test;
    Harness h;
    Fairway(1.0f, 0.0f);          // right, -S
    Fairway(-0.7071f, -0.7071f);  // S - F
    GolfFunction_BallDrop drop;
    const Vector3 f{0.0f, 0.0f, 1.0f};
    const Vector3 s{-1.0f, 0.0f, 0.0f};
    // Both patches are 1 m from the centre, so only the order of the probes decides, and x = 1
    // shows that the right side comes before the diagonal behind.
    const auto ring = drop.SearchArea_FairRoughRadius(Vector3::zero(), f, s, 1.0f);
    ASSERT_TRUE(ring.has_value());
    EXPECT_NEAR(ring->m_Pos.x, 1.0f, 1e-3f);
    // At 2 m neither patch is reached, and the ring does not fall back to a smaller radius.
    EXPECT_FALSE(drop.SearchArea_FairRoughRadius(Vector3::zero(), f, s, 2.0f).has_value());
}

TEST(GolfFunctionBallDropTest, PuttingVariants) {
    using namespace terrain_test;
    Harness h;
    Patch("Green", "GREEN", 0.0f, 3.0f, 1.0f);
    GolfFunction_BallDrop drop;
    // No selected hole: the stroke and practice variants answer none.
    EXPECT_FALSE(drop.SetPutStroke({0.0f, 0.0f, 3.0f}).has_value());
    EXPECT_FALSE(drop.SetPutPractice().has_value());
    // From the ball away from the hole in 0.1 m steps: the first green probe.
    const auto match = drop.SetPutMatch({0.0f, 0.0f, 1.55f}, {0.0f, 0.0f, -3.0f});
    ASSERT_TRUE(match.has_value());
    EXPECT_NEAR(match->m_Pos.z, 2.05f, 1e-3f);
    EXPECT_TRUE(drop.SetPutMatch({0.0f, 0.0f, 3.0f}, {0.0f, 0.0f, 0.0f})->CheckArea_Green());
    // Here away from the hole is -z, so the steps lead off from the green and never meet it.
    EXPECT_FALSE(drop.SetPutMatch({0.0f, 0.0f, -1.0f}, {0.0f, 0.0f, 0.0f}).has_value());
}

// With a selected hole: the probe under a point, and the practice spot d metres from the cup
// towards the WHITE tee.
TEST(GolfFunctionBallDropTest, PuttingVariantsOnTheSelectedHole) {
    using namespace terrain_test;
    Harness h;
    // The course data must exist before course and hole can be selected, and the hole pointer is
    // fetched only after both selections.
    GolfDocment::gCourse.CourseData_MakeBuiltIn();
    GolfDocment::gCourse.Course_SetSelect(4000);
    GolfDocment::gCourse.Hole_SetSelect(0);
    GolfHole& hole = *GolfDocment::gCourse.CourseData_GetSelectHole();
    hole.HoleCup_SetAverage({0.0f, 0.0f, 0.0f});
    // The tee is 50 m from the cup in direction (0.6, 0.8), so a practice distance of 5 m puts the
    // spot at (3, 4).
    hole.m_ShotPos_Position[static_cast<int>(_GolfLib::_GOLF_TEE::WHITE)] = {30.0f, 0.0f, 40.0f};
    GolfDocment::gOption.m_PuttingPractice_Distance = 5.0f;
    Patch("Green", "GREEN", 0.0f, 0.0f, 10.0f);
    GolfFunction_BallDrop drop;
    const auto spot = drop.SetPutPractice();
    ASSERT_TRUE(spot.has_value());
    EXPECT_NEAR(spot->m_Pos.x, 3.0f, 1e-3f);
    EXPECT_NEAR(spot->m_Pos.z, 4.0f, 1e-3f);
    EXPECT_TRUE(spot->CheckArea_Green());
    const auto under = drop.SetPutStroke({2.0f, 0.0f, -1.0f});
    ASSERT_TRUE(under.has_value());
    EXPECT_NEAR(under->m_Pos.x, 2.0f, 1e-3f);
    EXPECT_FALSE(drop.SetPutStroke({50.0f, 0.0f, 0.0f}).has_value());
}

}  // namespace
