/*
 * Checks which leaf SetInBall chooses for a ball in the court, where it aims and how many random
 * draws it takes. A case places the balls, selects the target through the score table, scripts the
 * draws and reads the planner's static results. One table covers the branches, and separate tests
 * look closely at the band edges. With the computer on slot 1, odd slots are its own team and even
 * slots the opponents. Spare draws at the end of a script are what make the draw count testable.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "GateBallAITestAccess.h"
#include "platform/core/Random.h"
#include "services/GolfUtil.h"

namespace {

using namespace gateball_ai_test;

// Every target sits at the origin; the score table picks gate 2, gate 3 or the pole.
constexpr Vector3 kGate = {0.0f, 0.0f, 0.0f};
// Approach and lateral axes of gate 2; gate 3 mirrors both.
constexpr Vector3 kE = {-1.0f, 0.0f, 0.0f};
// With the gate at the origin, gate 2 is approached from -x: kGate + kE * 5 is (-5, 0, 0), and a
// straight pass travels toward +x. Gate 3 cases negate these positions.
constexpr Vector3 kN = {0.0f, 0.0f, 1.0f};

// The point `dist` from the gate at gate angle `a` on gate 2's +n side.
Vector3 AtAngle(float a, float dist) {
    // Angle 0 is straight in front of the gate and 90 is beside it: AtAngle(0, 5) is (-5, 0, 0)
    // and AtAngle(90, 3) is (0, 0, 3).
    return kGate + (kE * std::cos(a * kDeg) + kN * std::sin(a * kDeg)) * dist;
}

// Serves as a unit vector in the expected aims: kGate + Dir(ball, kGate) * 2 is the point 2 m
// beyond the gate on the ball's line.
Vector3 Dir(const Vector3& from, const Vector3& to) {
    return GolfUtil::Direction3D_XZN(from, to);
}

// The computer plays slot 1 (odd slots with the default team); only placed slots play.
class GateBallAIInBall : public GateBallAIRecords {
  protected:
    // Also called between cases. InPlay clears the start flags, then play is switched off for the
    // ten slots, so balls from the previous case drop out and only those given to Put take part.
    // Gate 1 stands apart at (5, 5), while the other three entries share the origin; the target
    // thus changes the rules applied but not the geometry.
    void SetUp() override {
        InPlay(10);
        for (int s = 0; s < 10; ++s) {
            U(s).m_Enable_Play = false;
        }
        m_Hole.m_GateBall_GatePos = {Vector3{5.0f, 0.0f, 5.0f}, kGate, kGate, kGate};
    }
    void Put(int slot, const Vector3& p) {
        U(slot).m_Enable_Play = true;
        Place(slot, p);
    }
    // Marks the gates before the target as passed: target 2 gives {1, 0, 0, 0}, target 3 gives {1,
    // 1, 0, 0} and target 4, the pole, gives {1, 1, 1, 0}.
    static void Target(int gate) {
        U(1).m_GateBall_ScoreTable = {1, gate >= 3 ? 1 : 0, gate >= 4 ? 1 : 0, 0};
    }
};

struct InBallCase {
    const char* name;
    int target;                                   // 2, 3 or 4
    Vector3 ball;                                 // the computer's ball
    std::vector<std::pair<int, Vector3>> others;  // slot and position
    std::vector<double> draws;                    // the plan's own draws, then the leaf's
    int code;
    Vector3 aim;
};

// Pass and approach leaves take three draws, a touch four; errors 0 and speed factor 1.
const std::vector<double> kLeaf = {0, 0, 100};
const std::vector<double> kTouch = {0, 0, 0, 100};

// Puts the plan's own draw r ahead of the leaf's, the order in which the planner takes them.
std::vector<double> With(double r, const std::vector<double>& leaf) {
    std::vector<double> v = {r};
    v.insert(v.end(), leaf.begin(), leaf.end());
    return v;
}

TEST_F(GateBallAIInBall, PlansChooseTheirLeafAndAimByTheRules) {
    const Vector3 behind = kGate + kE * 5.0f;  // d 5, a 0, behind it is -g
    const Vector3 farBall = kGate + kE * 5.5f + kN * 2.5f;
    const Vector3 farSpot = kGate + kE * 3.0f;
    // farBall is (-5.5, 0, 2.5), about 6.04 m from the gate and so just inside the far band. Its
    // distance to farSpot is sqrt(2.5² + 2.5²) = 3.54 m. The expected aim uses 3.54 - 4 = -0.46, a
    // negative length, which puts it behind the ball as seen from the spot.
    const float farSpotDist = GolfUtil::Distance3D_XZ(farBall, farSpot);
    // The angles sit 0.1 degree either side of 60, so rounding cannot move a case across the edge.
    const Vector3 a60 = AtAngle(59.9f, 3.0f);
    const Vector3 a61 = AtAngle(60.1f, 3.0f);
    const Vector3 a70near = AtAngle(70.0f, 2.4f);
    const Vector3 a25 = AtAngle(25.0f, 3.0f);
    const Vector3 a35 = AtAngle(35.0f, 3.0f);
    // In the blocked case this ball is at (-3.54, 0, 3.54), 3.85 m from the spot (-2, 0, 0). The
    // expected shot covers 0.4 of that, 1.54 m, but along the line to the gate, ending near
    // (-2.45, 0, 2.45).
    const Vector3 a45 = AtAngle(45.0f, 5.0f);
    const Vector3 a25far = AtAngle(25.0f, 5.0f);
    const Vector3 pole12 = {-12.0f, 0.0f, 0.0f};
    // A team ball 2.5 m from the computer's and 20 degrees off the line to the pole, at about
    // (-9.65, 0, 0.86).
    const Vector3 own20 = pole12 + Vector3{std::cos(20 * kDeg), 0, std::sin(20 * kDeg)} * 2.5f;
    const Vector3 first = kGate + kE * 3.5f;
    // This opponent is 2.5 m away but 100 degrees off the line to the gate. The case adds a second
    // one 2.8 m straight ahead. The search settles on the nearest, rejects it for its angle and
    // does not go on to the other, so the plan is a pass.
    const Vector3 off100 = first + Vector3{std::cos(100 * kDeg), 0.0f, std::sin(100 * kDeg)} * 2.5f;
    // Codes 402, 403 and 405 are touches aimed at the other ball's position, 406 is a pass through
    // the gate or onto the pole, and 407 is an approach. Neighbouring cases differ in one value to
    // pin down an edge: at 45 degrees in the second band r 29 passes and r 30 approaches, while at
    // 25 degrees the change lies between 59 and 60.
    const std::vector<InBallCase> cases = {
        {"opponent 1.9 m behind, gate 2",
         2,
         behind,
         {{0, behind + kE * 1.9f}},
         kTouch,
         402,
         behind + kE * 1.9f},
        {"opponent 1.9 m behind, gate 3",
         3,
         -behind,
         {{0, -behind - kE * 1.9f}},
         kTouch,
         402,
         -behind - kE * 1.9f},
        {"opponent 1.9 m behind, pole",
         4,
         behind,
         {{0, behind + kE * 1.9f}},
         kTouch,
         402,
         behind + kE * 1.9f},
        {"opponent 2.0 m behind is not close",
         2,
         behind,
         {{0, behind + kE * 2.0f}},
         kLeaf,
         406,
         {4.0f, 0.0f, 0.0f}},
        {"own 1.5 m aside, pole",
         4,
         behind,
         {{3, behind + kN * 1.5f}},
         kTouch,
         402,
         behind + kN * 1.5f},
        {"own 1.5 m aside, 5 m from gate 2",
         2,
         behind,
         {{3, behind + kN * 1.5f}},
         kTouch,
         402,
         behind + kN * 1.5f},
        {"own 1.5 m aside, 5 m from gate 3",
         3,
         -behind,
         {{3, -behind - kN * 1.5f}},
         kTouch,
         402,
         -behind - kN * 1.5f},
        {"own 1.5 m aside, 7 m from gate 2",
         2,
         kGate + kE * 7.0f,
         {{3, kGate + kE * 7.0f + kN * 1.5f}},
         With(0, kLeaf),
         406,
         {3.0f, 0.0f, 0.0f}},
        {"nearest opponent 100 deg off hides the one ahead",
         2,
         first,
         {{0, off100}, {2, first - kE * 2.8f}},
         kLeaf,
         406,
         {4.0f, 0.0f, 0.0f}},
        {"a 90 is the side plan", 2, kGate + kN * 3.0f, {}, kLeaf, 407, kGate + kE},
        {"a just under 60 is the face plan", 2, a60, {}, kLeaf, 406, kGate + Dir(a60, kGate)},
        {"a just over 60 is the side plan", 2, a61, {}, kLeaf, 407, kGate + kE},
        {"side d 2.4 a 70 passes", 2, a70near, {}, kLeaf, 406, kGate + Dir(a70near, kGate)},
        {"side d 2.5 a 70 approaches", 2, AtAngle(70.0f, 2.5f), {}, kLeaf, 407, kGate + kE},
        {"face a 25", 2, a25, {}, kLeaf, 406, kGate + Dir(a25, kGate) * 2.0f},
        {"face a 35", 2, a35, {}, kLeaf, 406, kGate + Dir(a35, kGate)},
        {"second band face a 3",
         2,
         AtAngle(3.0f, 5.0f),
         {},
         kLeaf,
         406,
         kGate + Dir(AtAngle(3.0f, 5.0f), kGate) * 4.0f},
        {"second band face a 7",
         2,
         AtAngle(7.0f, 5.0f),
         {},
         kLeaf,
         406,
         kGate + Dir(AtAngle(7.0f, 5.0f), kGate) * 3.0f},
        {"second band face a 15",
         2,
         AtAngle(15.0f, 5.0f),
         {},
         kLeaf,
         406,
         kGate + Dir(AtAngle(15.0f, 5.0f), kGate) * 2.0f},
        {"second band a 45, r 29 passes",
         2,
         a45,
         {},
         With(29, kLeaf),
         406,
         kGate + Dir(a45, kGate) * 2.0f},
        {"second band a 45, r 30 approaches", 2, a45, {}, With(30, kLeaf), 407, kGate + kE * 2.0f},
        {"second band a 25, r 59 passes",
         2,
         a25far,
         {},
         With(59, kLeaf),
         406,
         kGate + Dir(a25far, kGate) * 2.0f},
        {"second band a 25, r 60 approaches",
         2,
         a25far,
         {},
         With(60, kLeaf),
         407,
         kGate + kE * 2.0f},
        {"second band approach blocked goes along the gate line",
         2,
         a45,
         {{0, kGate + kE * 2.0f - kN * 2.0f}},
         With(99, kLeaf),
         407,
         a45 + Dir(a45, kGate) * (0.4f * GolfUtil::Distance3D_XZ(a45, kGate + kE * 2.0f))},
        {"second band face, ball in the cone nearer than d - 1",
         2,
         behind,
         {{3, behind - kE * 3.9f}},
         kTouch,
         403,
         behind - kE * 3.9f},
        {"second band face, ball in the cone at d - 1",
         2,
         behind,
         {{3, behind - kE * 4.0f}},
         kLeaf,
         406,
         {4.0f, 0.0f, 0.0f}},
        {"far approach with S near and an opponent at it",
         2,
         farBall,
         {{0, farSpot - kN * 2.0f}},
         With(50, kLeaf),
         407,
         farBall + Dir(farBall, farSpot) * (farSpotDist - 4.0f)},
        {"gate 2 back spot", 2, kGate - kE * 3.0f, {}, kLeaf, 407, {-1.0f, 0.0f, 1.5f}},
        {"gate 3 back spot mirrored", 3, kGate + kE * 3.0f, {}, kLeaf, 407, {1.0f, 0.0f, -1.5f}},
        {"pole 3.9 m", 4, {-3.9f, 0.0f, 0.0f}, {}, kLeaf, 406, {1.0f, 0.0f, 0.0f}},
        {"pole 9 m, opponent 3 m from the pole off the cone",
         4,
         {-9.0f, 0.0f, 0.0f},
         {{0, {0.0f, 0.0f, 3.0f}}},
         kLeaf,
         407,
         {-4.0f, 0.0f, 0.0f}},
        {"pole 12 m, own ball 2.5 m away 20 deg off", 4, pole12, {{3, own20}}, kTouch, 405, own20},
    };
    for (const InBallCase& c : cases) {
        SetUp();
        Target(c.target);
        Put(1, c.ball);
        for (const auto& [slot, pos] : c.others) {
            Put(slot, pos);
        }
        std::vector<double> draws = c.draws;
        // A sentinel behind the expected draws. Exactly one value left means the plan took the
        // right number; none left means it took one too many, and two or more that it took too
        // few.
        draws.push_back(77);
        h.ScriptRandom(draws);
        // Cleared so that a plan which sets no code shows up as 0 rather than passing on the code
        // of the case before.
        GateBallAI::m_DecideNum = 0;
        AIT::SetInBall(m_Hole, U(1));
        EXPECT_EQ(Random::ScriptedLeft(), 1) << c.name << ": draws";
        EXPECT_EQ(GateBallAI::m_DecideNum, c.code) << c.name;
        // Aims are expected at the height of the computer's ball, so the y in the table is
        // replaced before comparing.
        const Vector3 aim = {c.aim.x, c.ball.y, c.aim.z};
        ExpectNear(GateBallAI::m_Shot_TagetPos, aim, c.name, 1e-3f);
        // Drops the sentinel, which would otherwise still be waiting when the next case begins.
        Random::ClearScript();
    }
}

TEST_F(GateBallAIInBall, FarApproachAimLiesBeyondTheBallAwayFromTheSpot) {
    const Vector3 ball = kGate + kE * 5.5f + kN * 2.5f;
    const Vector3 spot = kGate + kE * 3.0f;
    Target(2);
    Put(1, ball);
    Put(0, spot - kN * 2.0f);
    h.ScriptRandom({50, 0, 0, 100});
    AIT::SetInBall(m_Hole, U(1));
    EXPECT_EQ(GateBallAI::m_DecideNum, 407);
    EXPECT_NEAR(GateBallAI::m_Shot_TagetDist, 0.46f, 0.01f);
    const float toSpot = GolfUtil::Distance3D_XZ(GateBallAI::m_Shot_TagetPos, spot);
    // Moving away adds the shot to the distance: 3.54 + 0.46 = 4 m from the spot. An aim toward
    // the spot would leave about 3.08 m and fail.
    EXPECT_NEAR(toSpot, GolfUtil::Distance3D_XZ(ball, spot) + 0.46f, 0.01f);
    EXPECT_EQ(GateBallAI::m_DecideStr, "인볼 : Gate Move");
}

TEST_F(GateBallAIInBall, ExactBandEdgesTakeTheFartherBand) {
    // Both near bands aim 4 m beyond the gate face-on, so the edge is told by the opponent
    // search: an opponent 2.5 m away 61 degrees off is touched in the first band only.
    struct Case {
        float dist;
        bool touched;
    };
    // Four draws are enough for either outcome: a touch takes all of them, a pass three. The count
    // is not checked here, just whether the opponent was touched.
    for (const Case& c : {Case{3.99f, true}, Case{4.0f, false}}) {
        SetUp();
        Target(2);
        const Vector3 ball = kGate + kE * c.dist;
        Put(1, ball);
        Put(0, ball + Vector3{std::cos(61 * kDeg), 0.0f, std::sin(61 * kDeg)} * 2.5f);
        h.ScriptRandom({0, 0, 0, 100});
        AIT::SetInBall(m_Hole, U(1));
        EXPECT_EQ(GateBallAI::m_DecideNum == 402, c.touched) << c.dist;
        Random::ClearScript();
    }
    // 6 m draws the far band's r first; a pass at r 0 aims 3 m beyond the gate.
    SetUp();
    Target(2);
    Put(1, kGate + kE * 6.0f);
    h.ScriptRandom({0, 0, 0, 100, 77});
    AIT::SetInBall(m_Hole, U(1));
    // The far band takes r and three leaf draws, leaving the 77. A face-on plan of the second band
    // would take three and leave two values, and would aim 4 m beyond the gate instead of 3.
    EXPECT_EQ(Random::ScriptedLeft(), 1);
    EXPECT_EQ(GateBallAI::m_DecideNum, 406);
    EXPECT_NEAR(GateBallAI::m_Shot_TagetPos.x, 3.0f, 1e-4f);
}

TEST_F(GateBallAIInBall, SecondBandFaceEdgeAtTwentyDegrees) {
    // The second face plan draws r first and, from 20 degrees up, its pass or approach; the
    // first face plan at 20 degrees or less draws nothing of its own.
    Target(2);
    const Vector3 ball = AtAngle(20.0f, 5.0f);
    Put(1, ball);
    // Rounding may put the computed angle on either side of 20, so the expected count follows the
    // measured value. At 20 or less the plan takes three draws and leaves the 77. Above 20 it
    // takes r = 0 first, which still passes, and the leaf then uses up the other three. The code
    // is 406 both ways.
    const float a = Vector3::Angle(Dir(kGate, ball), kE);
    h.ScriptRandom({0, 0, 100, 77});
    AIT::SetInBall(m_Hole, U(1));
    EXPECT_EQ(Random::ScriptedLeft(), a <= 20.0f ? 1 : 0) << a;
    EXPECT_EQ(GateBallAI::m_DecideNum, 406);
}

}  // namespace
