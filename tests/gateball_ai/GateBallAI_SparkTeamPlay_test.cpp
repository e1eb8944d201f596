/*
 * Pins how SetSpark_TeamPlay plans a spark on the computer's own ball. Depending on distance and
 * side, the plan shoots past the sparked ball's next target (code 201) or goes to a spot near it
 * (code 202), and a spot with an opponent close by gives way to a candidate turned about the
 * striker. Plan scripts the draw k, three draws for the shot and a sentinel. Several tests call
 * SetUp again for each row, so the fixture has to rebuild its state from whatever the row before
 * left. The last two tests go through SetPlay.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GateBallAITestAccess.h"
#include "platform/core/Random.h"
#include "services/GolfUtil.h"

namespace {

using namespace gateball_ai_test;

// Gate 2, gate 3 and the pole share this point, so the sparked ball's table alone tells the
// targets apart, and a ball's position is also its offset from the target.
constexpr Vector3 kGate = {0.0f, 0.0f, 0.0f};

// The computer strikes with slot 1 and sparks its own slot 3; only placed slots play.
class GateBallAISparkTeamPlay : public GateBallAIRecords {
  protected:
    void SetUp() override {
        GolfDocment::Reset();
        GateBallAI::m_Team = true;
        InPlay(10);
        for (int s = 0; s < 10; ++s) {
            U(s).m_Enable_Play = false;
        }
        // Index 1 is gate 2, index 2 is gate 3 and index 3 is the pole.
        m_Hole.m_GateBall_GatePos = {Vector3{5.0f, 0.0f, 5.0f}, kGate, kGate, kGate};
        Put(3, {9.0f, 0.0f, 7.0f});
        U(1).m_GateBall_SparkUse = true;
        U(1).m_GateBall_SparkNum = 3;
    }
    void Put(int slot, const Vector3& p) {
        U(slot).m_Enable_Play = true;
        Place(slot, p);
    }
    // The sparked ball's next target: 2, 3 or 4 for the pole.
    static void SparkedFor(int gate) {
        // Entry 1 makes gate 3 the next target, and entry 2 on top of it the pole. The striker's
        // own table is left alone.
        U(3).m_GateBall_ScoreTable = {1, gate >= 3 ? 1 : 0, gate >= 4 ? 1 : 0, 0};
    }
    // k, then the leaf's direction, side and speed draws, then a sentinel.
    void Plan(double k) {
        // The 77 must stay unread: one value left means exactly four draws, so an extra draw fails
        // the check as well as a missing one.
        h.ScriptRandom({k, 0, 0, 100, 77});
        AIT::SetSpark_TeamPlay(m_Hole, U(1));
        EXPECT_EQ(Random::ScriptedLeft(), 1) << "k and the leaf's three draws";
    }
    static Vector3 Aim() { return GateBallAI::m_Shot_TagetPos; }
};

// The candidate `degrees` turned about the striker from the spot.
Vector3 Turned(const Vector3& from, const Vector3& spot, float degrees) {
    // A positive angle turns +x toward -z. The unit direction is rotated and then scaled by d,
    // which keeps each candidate on the circle around the striker that passes through the spot.
    const float a = degrees * 3.14159265358979f / 180.0f;
    const Vector3 v = GolfUtil::Direction3D_XZN(from, spot);
    const float d = GolfUtil::Distance3D_XZ(from, spot);
    return from + Vector3{v.x * std::cos(a) + v.z * std::sin(a), 0.0f,
                          -v.x * std::sin(a) + v.z * std::cos(a)} *
                      d;
}

TEST_F(GateBallAISparkTeamPlay, BandsPassOrApproachWithTheirConstants) {
    struct Case {
        const char* name;
        int gate;
        Vector3 from;
        double k;
        int code;
        Vector3 aim;
    };
    // Gate 3 is passed toward -x, so adding k = 0.5 to x shortens the overshoot from 1.5 to 1.0.
    // Gate 2's side spot starts at -2 and k moves it to -1.5. At the pole k changes the overshoot
    // itself: 1.5 + 0.25 = 1.75 from 3 m, 2.5 - 1 = 1.5 from 4 m. A limit belongs to the farther
    // band, as the rows at 4.0, 6.0 and 8.0 m show.
    const std::vector<Case> cases = {
        {"gate 2 face-on, short overshoot", 2, {-3.0f, 0.0f, 0.0f}, 0.7, 201, {1.5f, 0.0f, 0.0f}},
        {"gate 2 from the side, spot with k",
         2,
         {0.0f, 0.0f, -3.0f},
         0.5,
         202,
         {-1.5f, 0.0f, 0.0f}},
        {"gate 2 at 4.0 m is band 2", 2, {-4.0f, 0.0f, 0.0f}, 0.0, 201, {2.0f, 0.0f, 0.0f}},
        {"gate 2 at 6.0 m is band 3, never passes",
         2,
         {-6.0f, 0.0f, 0.0f},
         0.0,
         202,
         {-3.0f, 0.0f, 0.0f}},
        {"gate 2 band 1 from the lateral side, long overshoot",
         2,
         {-2.0f, 0.0f, -1.0f},
         0.0,
         201,
         Vector3{-2.0f, 0.0f, -1.0f} +
             GolfUtil::Direction3D_XZN({-2.0f, 0.0f, -1.0f}, kGate) * (2.2360680f + 3.0f)},
        {"gate 3 face-on adds k to x", 3, {3.0f, 0.0f, 0.0f}, 0.5, 201, {-1.0f, 0.0f, 0.0f}},
        {"gate 3 at 6.0 m keeps its first spot",
         3,
         {6.0f, 0.0f, 0.0f},
         -0.5,
         202,
         {1.5f, 0.0f, 0.0f}},
        {"pole near pass", 4, {-3.0f, 0.0f, 0.0f}, 0.25, 201, {1.75f, 0.0f, 0.0f}},
        {"pole 4 m pass", 4, {-4.0f, 0.0f, 0.0f}, -1.0, 201, {1.5f, 0.0f, 0.0f}},
        {"pole 6 m approach", 4, {-6.0f, 0.0f, 0.0f}, 0.0, 202, {-2.0f, 0.0f, 0.0f}},
        {"pole 8.0 m is the far approach", 4, {-8.0f, 0.0f, 0.0f}, 0.0, 202, {-3.5f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SetUp();
        SparkedFor(c.gate);
        Put(1, c.from);
        Plan(c.k);
        EXPECT_EQ(GateBallAI::m_DecideNum, c.code) << c.name;
        EXPECT_EQ(GateBallAI::m_DecideStr,
                  c.code == 201 ? "스파크 : Gate Pass" : "스파크 : Gate Move")
            << c.name;
        ExpectNear(Aim(), c.aim, c.name, 1e-4f);
        // The sentinel is still in the script and must not reach the next row.
        Random::ClearScript();
    }
}

TEST_F(GateBallAISparkTeamPlay, TheSparkedBallsTableChoosesTheTarget) {
    // The striker will stand 3 m from both gate 2 and the pole, so distance cannot decide. Its own
    // table asks for gate 2, which from there would give (1.5, 0, 0).
    m_Hole.m_GateBall_GatePos = {Vector3{5.0f, 0.0f, 5.0f}, kGate, kGate, {-3.0f, 0.0f, 3.0f}};
    U(1).m_GateBall_ScoreTable = {1, 0, 0, 0};
    SparkedFor(4);
    Put(1, {-3.0f, 0.0f, 0.0f});
    Plan(0.0);
    EXPECT_EQ(GateBallAI::m_DecideNum, 201);
    ExpectNear(Aim(), {-3.0f, 0.0f, 4.5f}, "1.5 m beyond the pole");
}

TEST_F(GateBallAISparkTeamPlay, ABlockedSpotTurnsToTheFirstAcceptedCandidate) {
    const Vector3 from = {0.0f, 0.0f, -3.0f};
    const Vector3 spot = {-1.5f, 0.0f, 0.0f};
    const Vector3 v = GolfUtil::Direction3D_XZN(from, spot);
    struct Case {
        const char* name;
        Vector3 opponent;
        Vector3 aim;
    };
    // The striker is 3.35 m from the spot. An opponent 2.49 m behind the spot is 2.52 m from both
    // 5-degree candidates, so they clear. At 2.4 m behind, those are 2.43 m away and blocked, and
    // the 10-degree ones are 2.52 m away: +10 brings x to about -0.96 and is refused, -10 brings
    // it to about -2.0 and is taken.
    const std::vector<Case> cases = {
        {"exactly 2.5 m does not block", spot + Vector3{0.0f, 0.0f, 2.5f}, spot},
        {"2.49 m beyond: both 5-degree turns clear, + first", spot + v * 2.49f,
         Turned(from, spot, 5.0f)},
        {"2.4 m beyond: 5 blocked, +10 off gate 2's side, -10 taken", spot + v * 2.4f,
         Turned(from, spot, -10.0f)},
    };
    for (const Case& c : cases) {
        SetUp();
        SparkedFor(2);
        Put(1, from);
        Put(0, c.opponent);
        Plan(0.5);
        EXPECT_EQ(GateBallAI::m_DecideNum, 202) << c.name;
        ExpectNear(Aim(), c.aim, c.name, 1e-4f);
        Random::ClearScript();
    }
}

TEST_F(GateBallAISparkTeamPlay, GateThreeTakesOnlyCandidatesTurnedOffItsSpotsSide) {
    // Every +o candidate stays at x >= gate + 1 and fails gate 3's side test; the first -o
    // clear of the opponent is -45.
    const Vector3 from = {0.0f, 0.0f, -3.0f};
    const Vector3 spot = {2.0f, 0.0f, 0.0f};
    SparkedFor(3);
    Put(1, from);
    // Candidates come in 5-degree steps. The one at -40 is still 2.40 m from this opponent and
    // blocked; the one at -45 is 2.71 m away, at x of about -0.71.
    Put(0, {2.0f, 0.0f, 0.5f});
    Plan(0.0);
    EXPECT_EQ(GateBallAI::m_DecideNum, 202);
    ExpectNear(Aim(), Turned(from, spot, -45.0f), "-45");
    EXPECT_LT(Aim().x, 1.0f);
}

TEST_F(GateBallAISparkTeamPlay, EveryTurnBlockedKeepsTheSpot) {
    // Striker 2.24 m from the spot: an opponent on the striker reaches the spot and every
    // candidate on the circle through it.
    SparkedFor(2);
    Put(1, {-1.0f, 0.0f, -2.0f});
    // The circle's radius of 2.24 m is below the 2.5 m that blocks, so no angle can help.
    Put(0, {-1.0f, 0.0f, -2.0f});
    Plan(0.0);
    EXPECT_EQ(GateBallAI::m_DecideNum, 202);
    ExpectNear(Aim(), {-2.0f, 0.0f, 0.0f}, "the spot");
}

TEST_F(GateBallAISparkTeamPlay, BallsOutOfTheSearchNeverBlock) {
    const Vector3 from = {0.0f, 0.0f, -3.0f};
    const Vector3 spot = {-1.5f, 0.0f, 0.0f};
    struct Case {
        const char* name;
        std::function<void()> state;
        bool blocks;
    };
    const std::vector<Case> cases = {
        {"opponent in play", [] {}, true},
        {"own team", [] {}, false},
        {"at the start", [] { U(0).m_GateBall_Start = true; }, false},
        {"finished", [] { U(0).m_GateBall_Finish = true; }, false},
        {"out", [] { U(0).m_GateBall_OutLine1 = true; }, false},
        {"marked out in the last shot", [] { U(0).m_GateBall_OutLine2 = true; }, false},
        {"pending spark", [] { U(1).GateBall_SparkListAdd1(0); }, false},
        {"sparked", [] { U(1).GateBall_SparkListAdd2(0); }, false},
        {"disabled", [] { U(0).m_Enable_Play = false; }, false},
    };
    for (const Case& c : cases) {
        SetUp();
        SparkedFor(2);
        Put(1, from);
        // The row is recognised by its name. Under another name it would place slot 0, an opponent
        // in play, and fail.
        const bool ownTeam = std::string(c.name) == "own team";
        if (ownTeam) {
            Put(5, spot);
        } else {
            Put(0, spot + Vector3{0.0f, 0.0f, 0.5f});
        }
        // This has to run after Put, which enables the slot and would undo the disabled row.
        c.state();
        Plan(0.5);
        const bool moved = GolfUtil::Distance3D_XZ(Aim(), spot) > 1e-3f;
        EXPECT_EQ(moved, c.blocks) << c.name;
        // Both spark lists belong to slot 1; a mark left in either could hide slot 0 in a later
        // row.
        U(1).GateBall_SparkListClear1();
        U(1).GateBall_SparkListClear2();
        Random::ClearScript();
    }
}

TEST_F(GateBallAISparkTeamPlay, PoleNearBandsAlsoStandAlone) {
    const Vector3 from = {-3.0f, 0.0f, 0.0f};
    const Vector3 dir = {1.0f, 0.0f, 0.0f};
    Put(1, from);
    // The value 9 is beyond both clamps: band 1 gives 1.5 + 0.5 = 2.0 m past the pole and band 2
    // gives 2.5 + 1 = 3.5 m. The band is the first argument, so both can be run from 3 m.
    h.ScriptRandom({9, 0, 0, 100});
    AIT::SparkPoleNear(1, m_Hole, U(1), from, dir, 3.0f);
    ExpectNear(Aim(), {2.0f, 0.0f, 0.0f}, "k clamped to 0.5");
    h.ScriptRandom({9, 0, 0, 100});
    AIT::SparkPoleNear(2, m_Hole, U(1), from, dir, 3.0f);
    ExpectNear(Aim(), {3.5f, 0.0f, 0.0f}, "k clamped to 1");
}

TEST_F(GateBallAISparkTeamPlay, SparkNumberWithoutARecordPlansTheInBallShot) {
    // With m_Team false the computer plays the even slots, so slot 0 strikes here.
    GateBallAI::m_Team = false;
    U(0).m_GateBall_ScoreTable = {1, 0, 0, 0};
    Put(0, {-3.0f, 0.0f, 0.0f});
    U(0).m_GateBall_SparkUse = true;
    U(0).m_GateBall_SparkNum = 10;
    // Three draws go to SetPlay and three to the in-ball shot, which leaves the sentinel.
    h.ScriptRandom({1.6, 1.8, 3.0, 0, 0, 100, 77});
    GateBallAI::SetPlay(m_Hole, U(0));
    EXPECT_EQ(Random::ScriptedLeft(), 1);
    EXPECT_EQ(GateBallAI::m_DecideNum, 406) << "face-on 3 m from gate 2";
    ExpectNear(Aim(), {4.0f, 0.0f, 0.0f}, "4 m beyond the gate");
}

TEST_F(GateBallAISparkTeamPlay, DispatchSendsAnEvenSlotSparkHereWhenTheComputerIsEven) {
    for (const bool out : {false, true}) {
        SetUp();
        // SetUp puts m_Team back to true, so this line has to follow it.
        GateBallAI::m_Team = false;
        Put(0, {-3.0f, 0.0f, 0.0f});
        Put(4, {9.0f, 0.0f, 7.0f});
        U(4).m_GateBall_ScoreTable = {1, 0, 0, 0};
        U(0).m_GateBall_SparkUse = true;
        U(0).m_GateBall_SparkNum = 4;
        U(0).m_GateBall_OutLine1 = out;
        // SetPlay's three draws are followed by k and the three for the shot, seven in all before
        // the sentinel.
        h.ScriptRandom({1.6, 1.8, 3.0, 0, 0, 0, 100, 77});
        GateBallAI::SetPlay(m_Hole, U(0));
        EXPECT_EQ(Random::ScriptedLeft(), 1) << out;
        EXPECT_EQ(GateBallAI::m_DecideNum, 201) << out;
        ExpectNear(Aim(), {1.5f, 0.0f, 0.0f}, out ? "spark before out" : "own spark");
        Random::ClearScript();
    }
}

}  // namespace
