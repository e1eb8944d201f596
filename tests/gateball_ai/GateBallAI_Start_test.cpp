/*
 * Checks the shot planned for a ball still waiting at the start point: straight at gate 1 (code
 * 101) or the sideways out shot (code 102). AtStart stages the balls; Plan scripts the random
 * draws and runs SetPlay, which leaves its plan in the static GateBallAI fields the assertions
 * read. The team must be set before AtStart and the level before Plan, since the own balls and the
 * error bounds depend on them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GateBallAITestAccess.h"
#include "platform/core/Random.h"

namespace {

using namespace gateball_ai_test;

constexpr double kNoDelay = 0.0;  // the three think delays at their lowest

// (0, 0, -1) turned by `degrees` about the vertical.
Vector3 Backward(float degrees) {
    return {-std::sin(degrees * kDeg), 0.0f, -std::cos(degrees * kDeg)};
}

class GateBallAIStart : public GateBallAIRecords {
  protected:
    // `slot` waits at the start point; `ownIn` further balls of its team are in the court.
    void AtStart(int slot, int ownIn) {
        // Every ball goes back to the start first, so only the own balls released below count as
        // in the court. With m_Team true, slot 1 and ownIn 3, the loop releases slots 3, 5 and 7.
        InPlay(10);
        for (int s = 0; s < 10; ++s) {
            U(s).m_GateBall_Start = true;
        }
        U(slot).m_GateBall_Start = true;
        Place(slot, m_Start);
        int placed = 0;
        for (int s = 0; s < 10 && placed < ownIn; ++s) {
            if (s != slot && GateBallAI::GetTeamPlay(s)) {
                U(s).m_GateBall_Start = false;
                ++placed;
            }
        }
    }
    void Plan(int slot, std::vector<double> draws) {
        std::vector<double> all = {kNoDelay, kNoDelay, kNoDelay};
        all.insert(all.end(), draws.begin(), draws.end());
        // SetPlay draws the delays before the shot, so they must lead the script; the test's draws
        // follow as out roll, direction, side and speed.
        h.ScriptRandom(all);
        GateBallAI::SetPlay(m_Hole, U(slot));
    }

    const Vector3 m_Start = {4.5f, 0.035f, 6.5f};
};

TEST_F(GateBallAIStart, FirstBallTowardGateOneTakesTheFullLevelError) {
    GateBallAI::m_Team = false;
    GateBallAI::m_Level = 1;
    struct Case {
        int court;
        float dist;
        float speed;
    };
    for (const Case& c : std::vector<Case>{{0, 11.0f, 7.22f}, {1, 16.0f, 9.45f}}) {
        GolfDocment::gPlay.m_GateBall_CourtType = c.court;
        AtStart(0, 0);
        // The roll of 50 leaves the gate-1 shot, -7 turns the aim by -0.7 degrees, -40 gives a
        // side angle of -4.0 and 82 scales the speed to 82 percent. The last value must stay
        // unread.
        Plan(0, {50, -7, -40, 82, 99});
        const std::string what = "court " + std::to_string(c.court);
        EXPECT_EQ(Random::ScriptedLeft(), 1) << what << ": seven draws a plan";
        ExpectNear(GateBallAI::m_Shot_TagetDir, {0.01222f, 0.0f, -0.99993f}, what);
        ExpectNear(GateBallAI::m_Shot_TagetPos, m_Start + GateBallAI::m_Shot_TagetDir * c.dist,
                   what);
        EXPECT_FLOAT_EQ(GateBallAI::m_Shot_TagetDist, c.dist) << what;
        EXPECT_NEAR(GateBallAI::m_Shot_Angle, -4.0f, 1e-5f) << what;
        EXPECT_NEAR(GateBallAI::m_Shot_Speed, c.speed * 0.82f, 1e-4f) << what;
        EXPECT_EQ(GateBallAI::m_DecideNum, 101) << what;
        EXPECT_EQ(GateBallAI::m_DecideStr, "스타트 Gate1") << what;
        Random::ClearScript();
    }
    EXPECT_NEAR(7.22f * 0.82f, 5.9204f, 1e-4f);
}

TEST_F(GateBallAIStart, ErrorScaleByOwnBallsInTheCourtAndSlot) {
    struct Case {
        bool team;
        int slot;
        int ownIn;
        float scale;
    };
    // Slots 0 and 1 keep the full error with no own ball in the court; slots 3 and 4 then get a
    // tenth of it, so -4.0 becomes -0.4. One own ball in the court brings slot 4 back to the full
    // error.
    const std::vector<Case> cases = {
        {false, 4, 0, 0.1f}, {false, 4, 1, 1.0f}, {false, 0, 0, 1.0f},
        {true, 1, 0, 1.0f},  {true, 3, 0, 0.1f},  {true, 9, 2, 1.0f},
    };
    GateBallAI::m_Level = 1;
    for (const Case& c : cases) {
        GolfDocment::Reset();
        GateBallAI::m_Team = c.team;
        AtStart(c.slot, c.ownIn);
        // A high roll keeps every count on the gate-1 shot.
        Plan(c.slot, {99, -7, -40, 100});
        const std::string what = "slot " + std::to_string(c.slot);
        ASSERT_EQ(GateBallAI::m_DecideNum, 101) << what;
        ExpectNear(GateBallAI::m_Shot_TagetDir, Backward(-0.7f * c.scale), what, 1e-6f);
        EXPECT_NEAR(GateBallAI::m_Shot_Angle, -4.0f * c.scale, 1e-5f) << what;
        EXPECT_NEAR(GateBallAI::m_Shot_Speed, 7.22f, 1e-4f) << what << ": speed never scaled";
    }
}

TEST_F(GateBallAIStart, OutShotChanceGrowsWithOwnBallsInTheCourt) {
    struct Case {
        int ownIn;
        double roll;
        bool out;
    };
    // The out shot needs a roll below 5 times the own balls in the court, held at 15 from three
    // balls on: with two, 9 goes out and 10 does not.
    const std::vector<Case> cases = {
        {0, 0, false}, {1, 4, true},   {1, 5, false}, {2, 9, true},   {2, 10, false},
        {3, 14, true}, {3, 15, false}, {4, 14, true}, {4, 15, false}, {3, 0, true},
    };
    GateBallAI::m_Team = true;
    GateBallAI::m_Level = 3;
    for (const Case& c : cases) {
        GolfDocment::Reset();
        AtStart(1, c.ownIn);
        ASSERT_EQ(AIT::GetTeamMy_FieldIn(m_Hole, U(1)), c.ownIn);
        Plan(1, {c.roll, 0, 0, 100});
        EXPECT_EQ(Random::ScriptedLeft(), 0) << "seven draws whichever the shot";
        EXPECT_EQ(GateBallAI::m_DecideNum, c.out ? 102 : 101) << c.ownIn << " " << c.roll;
    }
}

TEST_F(GateBallAIStart, OutShotTurnsEightyDegreesOverFourMetres) {
    GateBallAI::m_Team = true;
    struct Case {
        int level;
        std::vector<double> draws;
        float turn;
        float side;
        float speed;
    };
    // The base is 80 degrees, side 0 and a fixed speed of 3.5, not the table's 3.54 for 4 m. At
    // level 5 draws of -1e6 are held at the lower bounds: 80 - 0.3 = 79.7, side -2.0 and 3.5 *
    // 0.98 = 3.43.
    const std::vector<Case> cases = {
        {3, {0, 0, 0, 100}, 80.0f, 0.0f, 3.5f},
        {5, {0, -1e6, -1e6, -1e6}, 79.7f, -2.0f, 3.43f},
        {5, {0, 1e6, 1e6, 1e6}, 80.2f, 1.9f, 3.535f},
        {1, {0, -1e6, 1e6, 100}, 79.3f, 3.9f, 3.5f},
    };
    for (const Case& c : cases) {
        GolfDocment::Reset();
        GateBallAI::m_Level = c.level;
        AtStart(1, 3);
        Plan(1, c.draws);
        const std::string what = "level " + std::to_string(c.level);
        ASSERT_EQ(GateBallAI::m_DecideNum, 102) << what;
        EXPECT_EQ(GateBallAI::m_DecideStr, "스타트 아웃") << what;
        ExpectNear(GateBallAI::m_Shot_TagetDir, Backward(c.turn), what, 1e-5f);
        ExpectNear(GateBallAI::m_Shot_TagetPos, m_Start + Backward(c.turn) * 4.0f, what);
        EXPECT_FLOAT_EQ(GateBallAI::m_Shot_TagetDist, 4.0f) << what;
        EXPECT_NEAR(GateBallAI::m_Shot_Angle, c.side, 1e-5f) << what;
        EXPECT_NEAR(GateBallAI::m_Shot_Speed, c.speed, 1e-5f) << what;
    }
    ExpectNear(Backward(80.0f), {-0.9848f, 0.0f, -0.1736f}, "no error", 1e-4f);
}

}  // namespace
