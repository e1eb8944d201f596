/*
 * Opens the planner's private routines to the tests and supplies the helpers they share.
 * GateBallAITestAccess forwards its arguments unchanged, so a test exercises the real routine. The
 * planning routines return nothing; their outcome is read from the static members of GateBallAI,
 * such as m_DecideNum and m_Shot_TagetPos. The namespace gateball_ai_test adds vector helpers and
 * a fixture that sets up player records without loading a scene. Records and planner results are
 * global state, so a test has to set whatever its plan reads.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "gateball_ai/GateBallAI.h"
#include "model/GolfDocment.h"
#include "model/GolfHole.h"
#include "model/GolfUser.h"
#include "platform/core/Mathf.h"
#include "support/Harness.h"

namespace _GolfLib {

// The tests' window on the planner's private routines.
struct GateBallAITestAccess {
    using AI = GateBallAI;
    // Copied out so that tests can name the family they pass to SetShot without having access to
    // the private constants.
    static constexpr int kFamilySpark = AI::kFamilySpark;
    static constexpr int kFamilyOutBall = AI::kFamilyOutBall;
    static constexpr int kFamilyInBall = AI::kFamilyInBall;

    static float GetDistToSpeed(float d) { return AI::GetDistToSpeed(d); }
    static float GetDistToSpeedTable(int m) { return AI::GetDistToSpeedTable(m); }
    static float DirAngle1() { return AI::LevelRandom_DirAngle1(); }
    static float ShotAngle1() { return AI::LevelRandom_ShotAngle1(); }
    static float DirAngle2() { return AI::LevelRandom_DirAngle2(); }
    static float ShotAngle2() { return AI::LevelRandom_ShotAngle2(); }
    static float DirAngle3() { return AI::LevelRandom_DirAngle3(); }
    static float ShotAngle3() { return AI::LevelRandom_ShotAngle3(); }
    static float DirAngle4() { return AI::LevelRandom_DirAngle4(); }
    static float ShotAngle4() { return AI::LevelRandom_ShotAngle4(); }
    static float ShotSpeed() { return AI::LevelRandom_ShotSpeed(); }
    static float SearchRadius1() { return AI::LevelRandom_SearchRadius1(); }
    static bool Accuracy() { return AI::LevelRandom_Accuracy(); }
    static int GetTeamMy_FieldIn(const GolfHole& h, const GolfUser& u) {
        return AI::GetTeamMy_FieldIn(h, u);
    }
    static bool GetBall_FieldIn(const Vector3& p) { return AI::GetBall_FieldIn(p); }
    static bool GetPos_GateIn2(const Vector3& g, const Vector3& p, float m) {
        return AI::GetPos_GateIn2(g, p, m);
    }
    static bool GetPos_GateIn3(const Vector3& g, const Vector3& p, float m) {
        return AI::GetPos_GateIn3(g, p, m);
    }
    static int GetNextGate(const GolfUser& u) { return AI::GetNextGate(u); }
    static void SetShot(const GolfUser& u, int family, const Vector3& t, int code,
                        const char* label) {
        AI::SetShot(u, family, t, code, label);
    }
    // This overload takes the overshoot distance directly, while the one below picks a numbered
    // routine. The position of the int argument tells them apart.
    static void SetInBall_Touch(const GolfHole& h, const GolfUser& u, const Vector3& t,
                                float over) {
        AI::SetInBall_Touch(h, u, t, over);
    }
    // Lets a test loop over the four touch routines by number. Variants 1 to 3 map to the routine
    // of the same number, and whatever else is passed runs SetInBall_Touch4.
    static void SetInBall_Touch(int variant, const GolfHole& h, const GolfUser& u,
                                const Vector3& t) {
        switch (variant) {
            case 1:
                AI::SetInBall_Touch1(h, u, t);
                break;
            case 2:
                AI::SetInBall_Touch2(h, u, t);
                break;
            case 3:
                AI::SetInBall_Touch3(h, u, t);
                break;
            default:
                AI::SetInBall_Touch4(h, u, t);
                break;
        }
    }
    static GolfReturn My_TeamNext(const GolfHole& h, const GolfUser& u, float r) {
        return AI::SearchRadius_My_TeamNext(h, u, r);
    }
    // Differs from My_TeamNext in taking the centre p as an argument, so a test can search around
    // a spot where no ball lies.
    static GolfReturn Pos_TeamNext(const GolfHole& h, const GolfUser& u, float r,
                                   const Vector3& p) {
        return AI::SearchRadius_Pos_TeamNext(h, u, r, p);
    }
    static GolfReturn My_TeamPlay(const GolfHole& h, const GolfUser& u, float r) {
        return AI::SearchRadius_My_TeamPlay(h, u, r);
    }
    static GolfReturn RayAngle1(const GolfHole& h, const GolfUser& u, const Vector3& w,
                                float angle) {
        return AI::Search_RayAngle1(h, u, w, angle);
    }
    // Entry point of the in-court plan. Tests set the score table, the gate positions and the
    // balls first, then read the chosen leaf from m_DecideNum and the aim from m_Shot_TagetPos.
    static void SetInBall(const GolfHole& h, const GolfUser& u) { AI::SetInBall(h, u); }
    static void SetSpark_TeamPlay(const GolfHole& h, const GolfUser& u) {
        AI::SetSpark_TeamPlay(h, u);
    }
    // Band 1 runs the Dist1 routine and any other value the Dist2 routine. The caller chooses the
    // band, and d is passed on without being checked against it.
    static void SparkPoleNear(int band, const GolfHole& h, const GolfUser& u, const Vector3& b,
                              const Vector3& dir, float d) {
        if (band == 1) {
            AI::SetSpark_TeamPlay_Gate4_Dist1(h, u, b, dir, d);
        } else {
            AI::SetSpark_TeamPlay_Gate4_Dist2(h, u, b, dir, d);
        }
    }

    static void SetSpark_TeamNext(const GolfHole& h, const GolfUser& u) {
        AI::SetSpark_TeamNext(h, u);
    }
    // The three gate helpers call one branch directly, with ball position b and gate position g
    // supplied by the test. The choice that SetSpark_TeamNext makes between branches is thus left
    // out.
    static void SparkGate2(const GolfHole& h, const GolfUser& u, const Vector3& b,
                           const Vector3& g) {
        AI::SetSpark_TeamNext_Gate2(h, u, b, g);
    }
    static void SparkGate3(const GolfHole& h, const GolfUser& u, const Vector3& b,
                           const Vector3& g) {
        AI::SetSpark_TeamNext_Gate3(h, u, b, g);
    }
    static void SparkGate4(const GolfHole& h, const GolfUser& u, const Vector3& b,
                           const Vector3& g) {
        AI::SetSpark_TeamNext_Gate4(h, u, b, g);
    }
    static Vector3 OutLineRandomPos(int cell) { return AI::OutLine_GetRandomPos(cell); }
    static Vector3 OutLine_GetDirPos(const Vector3& p, const Vector3& v) {
        return AI::OutLine_GetDirPos(p, v);
    }
    static GolfReturn Impediments2(const GolfUser& u, float r, int s1, int s2) {
        return AI::Search_ImpedimentsBall2(u, r, s1, s2);
    }
    static void SetOutLine(const GolfHole& h, const GolfUser& u) { AI::SetOutLine(h, u); }
    static GolfReturn Impediments1(const GolfUser& u, float r, int s1) {
        return AI::Search_ImpedimentsBall1(u, r, s1);
    }
};

}  // namespace _GolfLib

namespace gateball_ai_test {

using namespace _GolfLib;
using AIT = GateBallAITestAccess;

constexpr float kDeg = Mathf::PI / 180.0f;  // radians per degree

// `dir` turned by `degrees` about the vertical, +z toward +x.
inline Vector3 Turn(const Vector3& dir, float degrees) {
    // Turning (0, 0, 1) by 90 degrees gives x = 0 * 0 + 1 * 1 = 1 and z = -0 * 1 + 1 * 0 = 0, that
    // is (1, 0, 0). The result is flat whatever the height of dir, and its length in the ground
    // plane is kept.
    const float c = std::cos(degrees * kDeg);
    const float s = std::sin(degrees * kDeg);
    return {dir.x * c + dir.z * s, 0.0f, -dir.x * s + dir.z * c};
}

// A player whose ball has neither finished nor gone out.
inline void Fresh(GolfUser& u) {
    // Clears just these three flags. The start flag, the score table and the ball position keep
    // their values, so a test that depends on them sets them itself.
    u.m_GateBall_Finish = false;
    u.m_GateBall_OutLine1 = false;
    u.m_GateBall_OutLine2 = false;
}

// Checks the axes separately, so a failure shows which one is off, and what tells which case it
// was. The checks are EXPECTs: a loop over cases goes on after a mismatch. The tolerance applies
// per axis, not to the distance between the points.
inline void ExpectNear(const Vector3& a, const Vector3& b, const std::string& what,
                       float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

// Player records only: every slot in play on the small court, its ball resting at `Place`.
class GateBallAIRecords : public ::testing::Test {
  protected:
    static GolfUser& U(int slot) { return *GolfDocment::gUser.UserData_GetSlot(slot); }
    // Writes the resting position in the record alone; no physics body is moved. The planner tests
    // need no more than that.
    static void Place(int slot, const Vector3& p) { U(slot).m_BallData.m_Shot_Pos = p; }
    // Slots 0..count-1 play, in the court, past their start shot.
    static void InPlay(int count) {
        // Lines the balls up 1 m apart at z = 6: slot 0 at x = -4, slot 4 at x = 0, slot 9 at x =
        // 5. Slots from count upward are left as they were, not switched off.
        for (int slot = 0; slot < count; ++slot) {
            U(slot).m_Enable_Play = true;
            U(slot).m_GateBall_Start = false;
            Place(slot, {static_cast<float>(slot) - 4.0f, 0.035f, 6.0f});
        }
    }
    // Slots that play but are off the court's area a test looks at: far side, still in court.
    static void Away(int slot) { Place(slot, {9.0f, 0.035f, -7.0f + 0.1f * slot}); }

    // Declared ahead of m_Hole, so it is built first and destroyed last. GoogleTest creates a new
    // fixture object for each test, which gives each one its own harness; calling SetUp again
    // inside a test does not renew it.
    Harness h;
    GolfHole m_Hole;
};

}  // namespace gateball_ai_test
