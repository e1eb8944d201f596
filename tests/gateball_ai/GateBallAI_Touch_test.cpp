/*
 * Checks two parts of the in-ball play: the touch shot, which aims at a ball with speed to roll
 * past it, and the searches that look for a ball. The tests start from the same table, slot 1 at
 * the origin and the other balls away, and then move the balls they need. Touch results are read
 * from the static GateBallAI shot fields after scripted draws, while search results come back in a
 * GolfReturn. The searches depend on m_Team, the court type and the users' flags and spark lists,
 * so these must be in place before a search runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "GateBallAITestAccess.h"
#include "platform/core/Random.h"
#include "services/GolfUtil.h"

namespace {

using namespace gateball_ai_test;

// +x turned by `degrees` about the vertical (+z toward +x, so +x toward -z).
Vector3 PlusX(float degrees) {
    return {std::cos(degrees * kDeg), 0.0f, -std::sin(degrees * kDeg)};
}

class GateBallAITouch : public GateBallAIRecords {
  protected:
    void SetUp() override {
        InPlay(10);
        for (int s = 0; s < 10; ++s) {
            // Slot 1 is sent away with the rest and placed afterwards; in the other order it would
            // not end at the origin.
            Away(s);
        }
        Place(1, m_Ball);
    }
    const Vector3 m_Ball = {0.0f, 0.035f, 0.0f};
};

TEST_F(GateBallAITouch, TouchVariantsAimAtTheBallWithTheirOvershoot) {
    struct Case {
        int variant;
        float speed;  // for 3 m plus the overshoot
        int code;
        const char* label;
    };
    // The speed is looked up for the 3 m to the target plus the overshoot: variant 1 adds 1 m, so
    // 4 m gives 3.54, and the speed draw of 95 makes that 3.363. The reported distance and target
    // leave the overshoot out.
    const std::vector<Case> cases = {
        {1, 3.54f, 402, "인볼 : 터치 [1M]"},
        {2, 4.16f, 403, "인볼 : 터치 [2M]"},
        {3, 4.73f, 404, "인볼 : 터치 [3M]"},
        {4, 5.26f, 405, "인볼 : 터치 [4M]"},
    };
    GateBallAI::m_Level = 3;
    const Vector3 target = {3.0f, 0.035f, 0.0f};
    for (const Case& c : cases) {
        h.ScriptRandom({50, 0, 0, 95, 7});
        AIT::SetInBall_Touch(c.variant, m_Hole, U(1), target);
        const std::string what = c.label;
        EXPECT_EQ(Random::ScriptedLeft(), 1) << what << ": four draws";
        ExpectNear(GateBallAI::m_Shot_TagetDir, {1.0f, 0.0f, 0.0f}, what);
        ExpectNear(GateBallAI::m_Shot_TagetPos, target, what);
        EXPECT_FLOAT_EQ(GateBallAI::m_Shot_TagetDist, 3.0f) << what;
        EXPECT_NEAR(GateBallAI::m_Shot_Speed, c.speed * 0.95f, 1e-4f) << what;
        EXPECT_EQ(GateBallAI::m_Shot_Angle, 0.0f) << what;
        EXPECT_EQ(GateBallAI::m_DecideNum, c.code) << what;
        EXPECT_EQ(GateBallAI::m_DecideStr, c.label) << what;
        Random::ClearScript();
    }
    // This overload takes the overshoot in metres and has its own code, 401. Halfway between 2.88
    // at 3 m and 3.54 at 4 m, 3.5 m gives about 3.21.
    h.ScriptRandom({50, 0, 0, 100});
    AIT::SetInBall_Touch(m_Hole, U(1), target, 0.5f);
    EXPECT_EQ(GateBallAI::m_DecideNum, 401);
    EXPECT_EQ(GateBallAI::m_DecideStr, "인볼 : 터치 [Over]");
    EXPECT_NEAR(GateBallAI::m_Shot_Speed, AIT::GetDistToSpeed(3.5f), 1e-5f);
}

TEST_F(GateBallAITouch, PreciseRollShrinksBothAngleErrorsToAFifth) {
    struct Case {
        int level;
        double roll;
        float scale;
    };
    // A roll is precise below 5 times the level: 14 at level 3 and 24 at level 5 are, 5 at level 1
    // is not.
    const std::vector<Case> cases = {
        {3, 0, 0.2f}, {3, 14, 0.2f}, {3, 15, 1.0f}, {3, 98, 1.0f}, {5, 24, 0.2f}, {1, 5, 1.0f},
    };
    const Vector3 target = {3.0f, 0.0f, 0.0f};
    for (const Case& c : cases) {
        GateBallAI::m_Level = c.level;
        // The roll first, then direction, side and speed: any other order reads other values.
        h.ScriptRandom({c.roll, -1e6, 1e6, 100});
        AIT::SetInBall_Touch(2, m_Hole, U(1), target);
        const std::string what = std::to_string(c.level) + " " + std::to_string(c.roll);
        // The extreme draws are held at the level's bounds. At level 3 a precise roll shrinks -0.7
        // degrees to -0.14 and a side angle of 2.9 to 0.58.
        const float dirLow = c.level == 3 ? -0.7f : c.level == 5 ? -0.3f : -1.1f;
        const float sideHigh = c.level == 3 ? 2.9f : c.level == 5 ? 0.9f : 4.9f;
        ExpectNear(GateBallAI::m_Shot_TagetDir, PlusX(dirLow * c.scale), what, 1e-6f);
        ExpectNear(GateBallAI::m_Shot_TagetPos, m_Ball + PlusX(dirLow * c.scale) * 3.0f, what);
        EXPECT_NEAR(GateBallAI::m_Shot_Angle, sideHigh * c.scale, 1e-5f) << what;
        EXPECT_NEAR(GateBallAI::m_Shot_Speed, 4.16f, 1e-4f) << what << ": speed kept";
    }
}

TEST_F(GateBallAITouch, TouchOnTheBallsOwnPointRollsTheOvershoot) {
    h.ScriptRandom({50, 6, 6, 100});
    // The target lies straight above the ball, so the distance on the ground is zero. There is no
    // direction to turn, and the speed comes from the 3 m overshoot alone.
    AIT::SetInBall_Touch(3, m_Hole, U(1), {0.0f, 1.0f, 0.0f});
    EXPECT_EQ(GateBallAI::m_Shot_TagetDir, Vector3::zero());
    EXPECT_EQ(GateBallAI::m_Shot_TagetPos, m_Ball);
    EXPECT_EQ(GateBallAI::m_Shot_TagetDist, 0.0f);
    EXPECT_NEAR(GateBallAI::m_Shot_Speed, 2.88f, 1e-5f);
}

// MyNext and MyPlay look around the user's own ball, for opponents and for team mates; PosNext
// looks for opponents around a given point; Ray takes either team inside a cone from the ball.
enum class Search { MyNext, PosNext, MyPlay, Ray };

// One search on a freshly staged court. A miss is expected as slot 0, with a distance of 10000
// from the radius searches and 0 from the cone. Slot 0 is also a real ball, so only the found flag
// tells a miss from a find.
struct SearchCase {
    const char* name;
    std::function<void()> setup;  // the computer plays slot 1 at the origin, the rest away
    Search search;
    float param;  // radius or cone angle
    bool found;
    int slot;
    float dist;
    Vector3 point = {};                // centre of the point search
    Vector3 ray = {1.0f, 0.0f, 0.0f};  // axis of the cone search
    int court = 0;
    bool team = true;
};

class GateBallAISearch : public GateBallAITouch {
  protected:
    // Ray leaves the switch and is served by the last return. Only PosNext reads the point and
    // only Ray the axis.
    GolfReturn Run(const SearchCase& c) {
        switch (c.search) {
            case Search::MyNext:
                return AIT::My_TeamNext(m_Hole, U(1), c.param);
            case Search::PosNext:
                return AIT::Pos_TeamNext(m_Hole, U(1), c.param, c.point);
            case Search::MyPlay:
                return AIT::My_TeamPlay(m_Hole, U(1), c.param);
            case Search::Ray:
                break;
        }
        return AIT::RayAngle1(m_Hole, U(1), c.ray, c.param);
    }
};

// A ball at `dist` m from the origin, `degrees` from +x (toward -z).
Vector3 At(float dist, float degrees) {
    return PlusX(degrees) * dist + Vector3{0.0f, 0.035f, 0.0f};
}

TEST_F(GateBallAISearch, EdgeCases) {
    const auto place = [](int slot, const Vector3& p) {
        GolfDocment::gUser.UserData_GetSlot(slot)->m_BallData.m_Shot_Pos = p;
    };
    const auto user = [](int slot) -> GolfUser& {
        return *GolfDocment::gUser.UserData_GetSlot(slot);
    };
    // Radius limits are exclusive, while the court's lines and the cone angle are inclusive.
    const std::vector<SearchCase> cases = {
        {"2.0 m is not within 2", [&] { place(2, At(2.0f, 0.0f)); }, Search::MyNext, 2.0f, false, 0,
         10000.0f},
        {"1.99 m is", [&] { place(2, At(1.99f, 0.0f)); }, Search::MyNext, 2.0f, true, 2, 1.99f},
        {"opponents only",
         [&] {
             place(3, At(0.5f, 0.0f));
             place(2, At(1.5f, 90.0f));
         },
         Search::MyNext, 2.0f, true, 2, 1.5f},
        {"own team only",
         [&] {
             place(2, At(0.5f, 0.0f));
             place(3, At(1.5f, 90.0f));
         },
         Search::MyPlay, 2.0f, true, 3, 1.5f},
        {"own team with the even side",
         [&] {
             // The side comes from m_Team, not from the asking slot: with the even side chosen,
             // slot 1 finds slot 0 and passes over the nearer slot 3.
             place(0, At(1.0f, 0.0f));
             place(3, At(0.5f, 0.0f));
             place(5, At(1.2f, 0.0f));
         },
         Search::MyPlay,
         2.0f,
         true,
         0,
         1.0f,
         {},
         {1.0f, 0.0f, 0.0f},
         0,
         false},
        {"lower slot on a tie",
         [&] {
             // Equal distances go to the lower slot, whatever the order of placing or the bearing.
             place(6, At(1.0f, 30.0f));
             place(4, At(1.0f, 200.0f));
         },
         Search::MyNext, 2.0f, true, 4, 1.0f},
        {"nearest wins",
         [&] {
             place(2, At(1.5f, 30.0f));
             place(8, At(0.7f, 200.0f));
         },
         Search::MyNext, 2.0f, true, 8, 0.7f},
        {"pending spark invisible",
         [&] {
             place(2, At(0.5f, 0.0f));
             user(1).m_GateBall_SparkList1 = {2};
         },
         Search::MyNext, 2.0f, false, 0, 10000.0f},
        {"sparked invisible",
         [&] {
             place(3, At(0.5f, 0.0f));
             user(1).m_GateBall_SparkList2 = {3};
         },
         Search::MyPlay, 2.0f, false, 0, 10000.0f},
        {"spark lists hide from the cone",
         [&] {
             place(3, At(0.5f, 0.0f));
             place(2, At(1.5f, 0.0f));
             user(1).m_GateBall_SparkList1 = {3};
             user(1).m_GateBall_SparkList2 = {2};
         },
         Search::Ray, 5.0f, false, 0, 0.0f},
        {"not started yet",
         [&] {
             // From here five cases each change one flag of a ball that would otherwise be found
             // at 0.5 m, so any one of them is enough to hide it.
             place(2, At(0.5f, 0.0f));
             user(2).m_GateBall_Start = true;
         },
         Search::MyNext, 2.0f, false, 0, 10000.0f},
        {"finished",
         [&] {
             place(2, At(0.5f, 0.0f));
             user(2).m_GateBall_Finish = true;
         },
         Search::MyNext, 2.0f, false, 0, 10000.0f},
        {"out",
         [&] {
             place(2, At(0.5f, 0.0f));
             user(2).m_GateBall_OutLine1 = true;
         },
         Search::MyNext, 2.0f, false, 0, 10000.0f},
        {"out this shot",
         [&] {
             place(2, At(0.5f, 0.0f));
             user(2).m_GateBall_OutLine2 = true;
         },
         Search::MyNext, 2.0f, false, 0, 10000.0f},
        {"not in play",
         [&] {
             place(2, At(0.5f, 0.0f));
             user(2).m_Enable_Play = false;
         },
         Search::MyNext, 2.0f, false, 0, 10000.0f},
        {"on the line",
         [&] {
             // The asking ball moves to x = 9.5 so that the small court's line at 10 is well
             // inside the radius; in the next case only the court check can then reject a ball at
             // 10.01.
             place(1, {9.5f, 0.0f, 0.0f});
             place(2, {10.0f, 0.0f, 0.0f});
         },
         Search::MyNext, 2.0f, true, 2, 0.5f},
        {"beyond the line",
         [&] {
             place(1, {9.5f, 0.0f, 0.0f});
             place(2, {10.01f, 0.0f, 0.0f});
         },
         Search::MyNext, 2.0f, false, 0, 10000.0f},
        {"beyond the small court's line on the large court",
         [&] {
             place(1, {9.5f, 0.0f, 0.0f});
             place(2, {10.01f, 0.0f, 0.0f});
         },
         Search::MyNext,
         2.0f,
         true,
         2,
         0.51f,
         {},
         {1.0f, 0.0f, 0.0f},
         1},
        {"2.5 m from the point is not within 2.5",
         [&] {
             place(2, {3.0f, 0.035f, 2.5f});
         },
         Search::PosNext,
         2.5f,
         false,
         0,
         10000.0f,
         {3.0f, 0.0f, 0.0f}},
        {"2.49 m from the point is",
         [&] {
             // Height is left out of the distance: with the ball 0.035 above the point it would
             // come to 2.4902, outside the tolerance of 1e-4.
             place(2, {3.0f, 0.035f, 2.49f});
         },
         Search::PosNext,
         2.5f,
         true,
         2,
         2.49f,
         {3.0f, 0.0f, 0.0f}},
        {"own balls never near the point",
         [&] {
             place(1, {3.0f, 0.0f, 0.0f});
             place(3, {3.0f, 0.0f, 0.1f});
             place(4, {3.0f, 0.0f, 2.0f});
         },
         Search::PosNext,
         2.5f,
         true,
         4,
         2.0f,
         {3.0f, 0.0f, 0.0f}},
        {"cone 4.9 in", [&] { place(3, At(2.0f, 4.9f)); }, Search::Ray, 5.0f, true, 3, 2.0f},
        {"cone 5.1 out", [&] { place(2, At(2.0f, 5.1f)); }, Search::Ray, 5.0f, false, 0, 0.0f},
        {"cone nearer of either team",
         [&] {
             // Both signs of the angle count: slot 3 at -2 degrees is inside and nearer than slot
             // 2, while slot 4, nearest of all, is 20 degrees off.
             place(2, At(3.0f, 1.0f));
             place(3, At(2.0f, -2.0f));
             place(4, At(1.0f, 20.0f));
         },
         Search::Ray, 5.0f, true, 3, 2.0f},
        {"cone without a distance limit", [&] { place(2, At(9.0f, 0.0f)); }, Search::Ray, 5.0f,
         true, 2, 9.0f},
        {"zero axis takes every ball",
         [&] {
             // A zero axis gives each ball an angle of 0, which passes even a limit of 0, so the
             // nearest one wins whatever its bearing.
             place(2, At(3.0f, 170.0f));
             place(5, At(2.5f, -100.0f));
         },
         Search::Ray,
         0.0f,
         true,
         5,
         2.5f,
         {},
         {0.0f, 0.0f, 0.0f}},
    };
    for (const SearchCase& c : cases) {
        // The order matters: the reset drops the last case's state, SetUp places the balls again,
        // and the case's own setup goes last so that nothing overwrites it.
        GolfDocment::Reset();
        SetUp();
        GateBallAI::m_Team = c.team;
        GolfDocment::gPlay.m_GateBall_CourtType = c.court;
        c.setup();
        const GolfReturn r = Run(c);
        EXPECT_EQ(r.m_Return, c.found) << c.name;
        EXPECT_NEAR(r.m_Dist1, c.dist, 1e-4f) << c.name;
        if (c.found) {
            EXPECT_EQ(r.m_Num1, c.slot) << c.name;
            const Vector3 pos = U(c.slot).m_BallData.m_Shot_Pos;
            EXPECT_EQ(r.m_Pos1, pos) << c.name;
        } else {
            EXPECT_EQ(r.m_Num1, 0) << c.name;
            EXPECT_EQ(r.m_Pos1, Vector3::zero()) << c.name;
        }
    }
}

TEST_F(GateBallAISearch, AConeAngleExactlyAtTheLimitIsInside) {
    GateBallAI::m_Team = true;
    Place(2, At(2.0f, 5.0f));
    const Vector3 axis = {1.0f, 0.0f, 0.0f};
    // The angle is measured rather than written as 5, because float rounding may put it slightly
    // to either side. Used as the limit it must admit the ball, and the next smaller float must
    // not.
    const float angle =
        Vector3::Angle(axis, GolfUtil::Direction3D_XZN(m_Ball, U(2).m_BallData.m_Shot_Pos));
    ASSERT_NEAR(angle, 5.0f, 1e-3f);
    EXPECT_TRUE(AIT::RayAngle1(m_Hole, U(1), axis, angle).m_Return);
    EXPECT_FALSE(AIT::RayAngle1(m_Hole, U(1), axis, std::nextafter(angle, 0.0f)).m_Return);
    EXPECT_TRUE(AIT::RayAngle1(m_Hole, U(1), axis * 7.0f, angle).m_Return)
        << "the axis is normalised";
}

}  // namespace
