/*
 * Pins how SetOutLine plans the shot that brings an out ball back into the court. The fixture puts
 * ten balls in play, moves them away, marks slot 1 as out and fixes the positions of gate 2, gate
 * 3 and the pole. Tests then place the obstacles or opponents they need, call Plan, which scripts
 * six random draws so that the result is exact, and read the target, distance and speed from the
 * static fields of GateBallAI. Two tests go around Plan: one calls the obstacle search directly,
 * the other enters through SetPlay.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GateBallAITestAccess.h"
#include "platform/core/Random.h"
#include "services/GolfUtil.h"

namespace {

using namespace gateball_ai_test;

// The computer's out ball is slot 1 (odd slots: the computer team); every other ball lies away.
class GateBallAIOutLine : public GateBallAIRecords {
  protected:
    void SetUp() override {
        InPlay(10);
        for (int s = 0; s < 10; ++s) {
            Away(s);
        }
        U(1).m_GateBall_OutLine1 = true;
        m_Hole.m_GateBall_GatePos[1] = m_Gate2;
        m_Hole.m_GateBall_GatePos[2] = {4.0f, 0.0f, 3.0f};
        m_Hole.m_GateBall_GatePos[3] = {0.0f, 0.0f, 0.0f};
    }
    // Plans from `ball` with the spot draws u, w, R and errors 0, speed factor 1.
    void Plan(const Vector3& ball, float u, float w, float r) {
        Place(1, ball);
        // The order matters: u and w move the spot, r only lengthens an escape, and 100 is the
        // scripted form of speed factor 1.
        h.ScriptRandom({u, w, r, 0, 0, 100});
        AIT::SetOutLine(m_Hole, U(1));
        EXPECT_EQ(Random::ScriptedLeft(), 0) << "three draws first, three in the leaf";
        EXPECT_EQ(GateBallAI::m_DecideNum, 301);
        EXPECT_EQ(GateBallAI::m_DecideStr, "아웃볼 : IN");
    }
    void ExpectAim(const Vector3& want, const std::string& what) {
        EXPECT_NEAR(GateBallAI::m_Shot_TagetPos.x, want.x, 1e-3f) << what;
        EXPECT_NEAR(GateBallAI::m_Shot_TagetPos.z, want.z, 1e-3f) << what;
    }
    const Vector3 m_Gate2 = {-2.0f, 0.0f, 1.0f};
};

TEST_F(GateBallAIOutLine, FiveMetresFromGateTwoTakesTheFarBandAndItsEscape) {
    // Exactly 5 m already belongs to the far band, whose spot is 3 m before the gate, so the shot
    // is 5 - 3 = 2 m long.
    const Vector3 ball = m_Gate2 + Vector3{-5.0f, 0.0f, 0.0f};
    Plan(ball, 0, 0, 1.5f);
    ExpectAim(m_Gate2 + Vector3{-3.0f, 0.0f, 0.0f}, "the far band's spot");
    EXPECT_NEAR(GateBallAI::m_Shot_Speed, AIT::GetDistToSpeed(2.0f), 1e-4f);
    // An obstacle on the line, ring 1: the escape covers R + 5.
    Place(2, ball + Vector3{0.2f, 0.0f, 0.0f});
    Plan(ball, 0, 0, 1.5f);
    EXPECT_NEAR(GateBallAI::m_Shot_TagetDist, 6.5f, 1e-4f);
    // Slot 2 stays where it is, now 0.19 m from the ball, so ring 1 still finds it and the escape
    // is 1.5 + 4 = 5.5 m.
    const Vector3 near = m_Gate2 + Vector3{-4.99f, 0.0f, 0.0f};
    Plan(near, 0, 0, 1.5f);
    EXPECT_NEAR(GateBallAI::m_Shot_TagetDist, 5.5f, 1e-4f) << "near band: R + 4";
}

TEST_F(GateBallAIOutLine, TheFirstRingDecidesTheEscape) {
    struct Case {
        float dist;
        float offset;  // degrees off the spot line
        float turn;    // the escape's turn, or NAN for the spot
        const char* what;
    };
    // A 6 m escape turned by 72 degrees ends at z of about 6.7 or -4.7, inside the line at 7.5, so
    // the court's limits play no part in these cases.
    const Vector3 ball = {-9.0f, 0.0f, 1.0f};
    const Vector3 spot = m_Gate2 + Vector3{-3.0f, 0.0f, 0.0f};  // far band, along +x
    // Turns go in steps of 2 degrees, + before -, and must leave more than the ring's clearance to
    // the ball found. With that ball at 70 degrees in ring 1, +2 leaves 68 and is blocked, while
    // -2 leaves 72 and is taken. In ring 2 with the ball at 5, -44 leaves 49 and fails, -46 leaves
    // 51 and passes.
    const std::vector<Case> cases = {
        {0.25f, 70.5f, NAN, "ring 1 beyond the clearance"},
        {0.25f, 70.0f, -2.0f, "exactly the clearance blocks"},
        {0.25f, 0.0f, 72.0f, "ring 1 on the line: +i first"},
        {0.5f, 5.0f, -46.0f, "ring 2"},
        {0.8f, -5.0f, 26.0f, "ring 3"},
        {1.5f, 0.0f, 12.0f, "ring 4"},
    };
    for (const Case& c : cases) {
        Place(2, ball + Turn({1, 0, 0}, c.offset) * c.dist);
        Plan(ball, 0, 0, 1.0f);
        ExpectAim(std::isnan(c.turn) ? spot : ball + Turn({1, 0, 0}, c.turn) * 6.0f, c.what);
    }
    // The ring-1 ball is clear: the ball in ring 4 right on the line is never looked at.
    Place(2, ball + Turn({1, 0, 0}, 80.0f) * 0.25f);
    Place(3, ball + Vector3{1.5f, 0.0f, 0.0f});
    Plan(ball, 0, 0, 1.0f);
    ExpectAim(spot, "outer ring ignored");
}

TEST_F(GateBallAIOutLine, EscapesOffTheCourtFallBackToTheSpot) {
    // Gate 3 near band: spot at gate + (2, 0, 0), straight toward line 3.
    U(1).m_GateBall_ScoreTable = {1, 1, 0, 0};
    m_Hole.m_GateBall_GatePos[2] = {5.0f, 0.0f, 0.0f};
    // The escape is 1 + 4 = 5 m long. At 12 degrees it would end at x = 6.5 + 4.9 = 11.4, past the
    // line at 10 but inside the large court's 12.5.
    const Vector3 ball = {6.5f, 0.0f, 0.0f};
    Place(2, ball + Vector3{1.5f, 0.0f, 0.0f});
    Plan(ball, 0, 0, 1.0f);
    ExpectAim({7.0f, 0.0f, 0.0f}, "every turn of ring 4 leaves the court");
    GolfDocment::gPlay.m_GateBall_CourtType = 1;
    Plan(ball, 0, 0, 1.0f);
    ExpectAim(ball + Turn({1, 0, 0}, 12.0f) * 5.0f, "inside the large court");
}

TEST_F(GateBallAIOutLine, AnOpponentNearTheSpotPullsFarPlansBack) {
    struct Case {
        int gates;  // gates passed
        Vector3 ball;
        Vector3 spot;    // at u = w = 0
        float opponent;  // m from the spot, 0 for none
        Vector3 aim;
        const char* what;
    };
    const Vector3 g2 = m_Gate2;
    // Pulling back moves the aim 3 m from the spot, away from the target. With the ball 8 m out it
    // goes from 3 m to 6 m before the gate; with the ball 5 m out the same 6 m lies 1 m behind the
    // ball. The pole's spot is 4 m from the pole on the ball's side, so a ball at 2 m is sent
    // outward.
    const std::vector<Case> cases = {
        {0, g2 + Vector3{-8, 0, 0}, g2 + Vector3{-3, 0, 0}, 2.4f, g2 + Vector3{-6, 0, 0},
         "far band, 2.4 m: 3 m short"},
        {0, g2 + Vector3{-8, 0, 0}, g2 + Vector3{-3, 0, 0}, 2.5f, g2 + Vector3{-3, 0, 0},
         "far band, 2.5 m: the spot"},
        {0, g2 + Vector3{-5, 0, 0}, g2 + Vector3{-3, 0, 0}, 2.4f, g2 + Vector3{-6, 0, 0},
         "spot within 3 m: beyond the ball"},
        {0, g2 + Vector3{-4, 0, 0}, g2 + Vector3{-2, 0, 0}, 2.0f, g2 + Vector3{-2, 0, 0},
         "near band never checks"},
        {2, {8, 0, 0}, {4, 0, 0}, 2.4f, {7, 0, 0}, "pole, 2.4 m"},
        {2, {2, 0, 0}, {4, 0, 0}, 0.0f, {4, 0, 0}, "pole within 4 m: the far side"},
        {1, {9, 0, 3}, {7, 0, 3}, 0.0f, {7, 0, 3}, "gate 3 far band, no other ball"},
    };
    for (const Case& c : cases) {
        for (int s = 0; s < 10; ++s) {
            Away(s);
        }
        // Entries 1 and 2 pick the target: both 0 gives gate 2, entry 1 alone gives gate 3, and
        // entry 2 gives the pole.
        U(1).m_GateBall_ScoreTable = {1, c.gates >= 1 ? 1 : 0, c.gates >= 2 ? 1 : 0, 0};
        if (c.opponent > 0.0f) {
            // Slot 4 is even and so an opponent. It is set off across the shot line, which makes
            // c.opponent its distance from the spot.
            Place(4, c.spot + Vector3{0.0f, 0.0f, c.opponent});
        }
        Plan(c.ball, 0, 0, 1.0f);
        ExpectAim(c.aim, c.what);
    }
}

TEST_F(GateBallAIOutLine, SpotShiftsFollowTheirDraws) {
    // From 4 m out the unshifted spot is 2 m before the gate; u = -1 makes that 3 m and w = 0.5
    // moves it sideways.
    Plan(m_Gate2 + Vector3{-4.0f, 0.0f, 0.0f}, -1.0f, 0.5f, 1.0f);
    ExpectAim(m_Gate2 + Vector3{-3.0f, 0.0f, 0.5f}, "gate 2 near band, u -1, w 0.5");
    U(1).m_GateBall_ScoreTable = {1, 0, 1, 0};
    Plan({6.0f, 0.0f, 0.0f}, 1.0f, -1.0f, 1.0f);
    ExpectAim({5.0f, 0.0f, -1.0f}, "pole: 4 m short, then shifted");
}

TEST_F(GateBallAIOutLine, ObstacleSearchCountsBothTeamsInTheCourtOnly) {
    struct Case {
        const char* what;
        void (*make)(GolfUser& u, GolfUser& self);
        bool found;
    };
    const std::vector<Case> cases = {
        {"own team", [](GolfUser&, GolfUser&) {}, true},
        {"pending spark still counts",
         [](GolfUser&, GolfUser& self) { self.GateBall_SparkListAdd1(3); }, true},
        {"not playing", [](GolfUser& u, GolfUser&) { u.m_Enable_Play = false; }, false},
        {"not started", [](GolfUser& u, GolfUser&) { u.m_GateBall_Start = true; }, false},
        {"finished", [](GolfUser& u, GolfUser&) { u.m_GateBall_Finish = true; }, false},
        {"out", [](GolfUser& u, GolfUser&) { u.m_GateBall_OutLine1 = true; }, false},
        {"out marked", [](GolfUser& u, GolfUser&) { u.m_GateBall_OutLine2 = true; }, false},
        {"beyond the line",
         [](GolfUser& u, GolfUser&) {
             u.m_BallData.m_Shot_Pos = {10.01f, 0.0f, 0.0f};
         },
         false},
    };
    for (const Case& c : cases) {
        // Each row starts over, since the row before may have left a flag on slot 3 or a pending
        // spark on slot 1.
        InPlay(10);
        for (int s = 0; s < 10; ++s) {
            Away(s);
        }
        U(1).GateBall_SparkListClear1();
        Fresh(U(3));
        // The striker lies past the line at 10, as an out ball may, and the search still runs.
        // Slot 3 lies right on the line and counts.
        Place(1, {10.1f, 0.0f, 0.0f});
        Place(3, {10.0f, 0.0f, 0.0f});
        c.make(U(3), U(1));
        const GolfReturn r = AIT::Impediments1(U(1), 0.3f, 1);
        EXPECT_EQ(r.m_Return, c.found) << c.what;
        EXPECT_EQ(r.m_Count1, c.found ? 1 : 0) << c.what;
    }
    InPlay(10);
    for (int s = 0; s < 10; ++s) {
        Away(s);
    }
    Fresh(U(3));
    Place(1, {9.0f, 0.0f, 0.0f});
    // Slot 5 is placed first, at the same 0.5 m as slot 2, so the tie is settled by slot number
    // and not by the order of placing.
    Place(5, {9.0f, 0.0f, 0.5f});
    Place(2, {9.0f, 0.0f, -0.5f});
    const GolfReturn r = AIT::Impediments1(U(1), 0.6f, 1);
    EXPECT_EQ(r.m_Count1, 2);
    EXPECT_EQ(r.m_Num1, 2) << "of equal distances the lower slot";
    GolfDocment::gPlay.m_GateBall_CourtType = 1;
    Place(1, {11.0f, 0.0f, 0.0f});
    Place(3, {11.2f, 0.0f, 0.0f});
    EXPECT_TRUE(AIT::Impediments1(U(1), 0.3f, 1).m_Return) << "the large court's bounds";
}

TEST_F(GateBallAIOutLine, ThePolesEscapeGrowsWithTheRing) {
    struct Case {
        float dist;
        float length;  // R = 1 plus the ring's escape
    };
    U(1).m_GateBall_ScoreTable = {1, 1, 1, 0};
    const Vector3 ball = {-6.0f, 0.0f, 0.0f};
    for (const Case& c :
         std::vector<Case>{{0.2f, 6.0f}, {0.5f, 6.0f}, {0.8f, 6.25f}, {1.5f, 6.5f}}) {
        for (int s = 0; s < 10; ++s) {
            Away(s);
        }
        // The obstacle is on the line to the spot, which is 2 m away; keeping the spot would give
        // a distance of 2, so the longer values prove an escape.
        Place(2, ball + Vector3{c.dist, 0.0f, 0.0f});
        Plan(ball, 0, 0, 1.0f);
        EXPECT_NEAR(GateBallAI::m_Shot_TagetDist, c.length, 1e-4f) << c.dist;
    }
}

TEST_F(GateBallAIOutLine, AnOutBallTurnDispatchesHere) {
    Place(1, m_Gate2 + Vector3{-4.0f, 0.0f, 0.0f});
    // SetPlay takes the first three draws itself; the other six are the ones Plan scripts, with r
    // = 1.
    h.ScriptRandom({1.6, 1.8, 3.0, 0, 0, 1, 0, 0, 100});
    GateBallAI::SetPlay(m_Hole, U(1));
    EXPECT_EQ(Random::ScriptedLeft(), 0);
    EXPECT_EQ(GateBallAI::m_DecideNum, 301);
    ExpectAim(m_Gate2 + Vector3{-2.0f, 0.0f, 0.0f}, "gate 2's near spot");
}

}  // namespace
