#pragma once

#include <functional>
#include <string>

#include "model/GolfReturn.h"
#include "platform/core/Vector3.h"

namespace _GolfLib {

struct GolfHole;
struct GolfUser;

// The computer player of the match against the computer: a static class that plans one stroke
// per computer turn. The turn engine calls SetPlay once the computer's ball is readied; the
// plan stays in the static fields, which the aiming board and the turn engine read while they
// step m_Play_State through the turn (1 planned, 2 aim shown, 3 shot pending, 4 fired). Main
// thread only.
//
// Every random draw of a plan goes through the platform Random in a fixed order inside one
// SetPlay call, so a scripted source replays any plan. The routines are defined by topic:
// GateBallAI.cpp (turn entry, dispatch and the shared pieces), GateBallAI_Start.cpp (start
// shots), GateBallAI_Touch.cpp (touch shot and ball searches), GateBallAI_InBall.cpp (in-court
// shots), GateBallAI_SparkTeamPlay.cpp (sparks on the computer's own balls).
class GateBallAI {
  public:
    GateBallAI() = delete;

    // Switches written by the main menu and the setup; they carry over from match to match.
    static inline bool m_Active = false;  // the computer opponent plays this match
    static inline bool m_Team = true;     // true: the odd slots, false: the even slots
    static inline int m_Level = 1;        // skill 1 (weakest) to 5; others use the last column
    // The plan and the computer-turn protocol.
    static inline int m_DecideNum = 0;             // decision code of the last plan
    static inline std::string m_DecideStr;         // developer label of the last plan
    static inline int m_Play_State = 0;            // computer-turn state, 0 idle
    static inline float m_Play_TimeCheck1 = 0.0f;  // s until the aim is shown
    static inline float m_Play_TimeCheck2 = 0.0f;  // s until the board closes
    static inline float m_Play_TimeCheck3 = 0.0f;  // s until the shot is fired
    static inline float m_Play_TimeCount = 0.0f;   // s spent in the current state
    static inline float m_Shot_Angle = 0.0f;       // degrees, planned side angle
    static inline float m_Shot_Speed = 0.0f;       // m/s, planned launch speed
    static inline Vector3 m_Shot_TagetPos = {};    // planned aim point
    static inline Vector3 m_Shot_TagetDir = {};    // planned aim direction (unit, y 0, or zero)
    static inline float m_Shot_TagetDist = 0.0f;   // m on the ground from the ball to the aim

    // Starts a computer turn for `player`: state 1, decision 0, the three think delays drawn
    // in order, the count 0, then the plan by the ball's rule state. A plan keeps the previous
    // values of every field its planner does not write.
    static void SetPlay(const GolfHole& hole, GolfUser& player);

    // The slot belongs to the computer team: odd slots with m_Team, even ones without.
    static bool GetTeamPlay(int slot);

    // Every static field back to its default (a new process, for tests).
    static void Reset();

  private:
    friend struct GateBallAITestAccess;  // the tests' only way to the planner's routines

    // The randomiser families of the shot primitive.
    static constexpr int kFamilyStart = 1;
    static constexpr int kFamilySpark = 2;
    static constexpr int kFamilyOutBall = 3;
    static constexpr int kFamilyInBall = 4;

    // Which balls a search sees besides the common filter.
    enum class SearchTeam { Opponent, Own, Any };

    // Dispatch branches: the start shots, a spark on either side, the out ball, the in ball.
    static void SetStart(const GolfHole& hole, const GolfUser& player);
    static void SetSpark(const GolfHole& hole, const GolfUser& player);
    static void SetSpark_TeamPlay(const GolfHole& hole, const GolfUser& player);
    static void SetSpark_TeamNext(const GolfHole& hole, const GolfUser& player);
    static void SetOutLine(const GolfHole& hole, const GolfUser& player);
    static void SetInBall(const GolfHole& hole, const GolfUser& player);

    // Start shots along the world's backward direction.
    static void SetStart_Gate1(const GolfHole& hole, const GolfUser& player);
    static void SetStart_OutLine(const GolfHole& hole, const GolfUser& player);

    // Touch shot at the ball at `target`, with the speed of a stroke `overDist` metres longer;
    // the variants add 1 to 4 m and set their own decision and label.
    static void SetInBall_Touch(const GolfHole& hole, const GolfUser& player, const Vector3& target,
                                float overDist);
    static void SetInBall_Touch1(const GolfHole& hole, const GolfUser& player,
                                 const Vector3& target);
    static void SetInBall_Touch2(const GolfHole& hole, const GolfUser& player,
                                 const Vector3& target);
    static void SetInBall_Touch3(const GolfHole& hole, const GolfUser& player,
                                 const Vector3& target);
    static void SetInBall_Touch4(const GolfHole& hole, const GolfUser& player,
                                 const Vector3& target);

    // Searches over the balls in play; each returns a new record with the nearest ball found
    // (slot in m_Num1, position in m_Pos1, ground distance in m_Dist1).
    static GolfReturn SearchRadius_My_TeamNext(const GolfHole& hole, const GolfUser& player,
                                               float radius);
    static GolfReturn SearchRadius_Pos_TeamNext(const GolfHole& hole, const GolfUser& player,
                                                float radius, const Vector3& point);
    static GolfReturn SearchRadius_My_TeamPlay(const GolfHole& hole, const GolfUser& player,
                                               float radius);
    static GolfReturn Search_RayAngle1(const GolfHole& hole, const GolfUser& player,
                                       const Vector3& rayDir, float rayAngle);
    static GolfReturn SearchRadius(const GolfUser& player, float radius, const Vector3& centre,
                                   SearchTeam team);
    // The slot's ball can be found by a search for `player` with the team rule.
    static bool SearchCandidate(const GolfUser& player, int slot, SearchTeam team);

    // The shot primitive every leaf but the start shots ends in: aim at `target` from the
    // player's ball with the family's errors. The touch shot adds `overDist` to the distance
    // its speed is taken for and scales both angle errors by `errorScale`.
    static void SetShot(const GolfUser& player, int family, const Vector3& target, int code,
                        const char* label, float overDist = 0.0f, float errorScale = 1.0f);
    // The plan's fields for a shot along `dir` over `dist` metres from the ball at `from`.
    static void SetPlan(const Vector3& from, const Vector3& dir, float dist, float speed,
                        float angle, int code, const char* label);
    // A ground direction turned by `degrees` about the vertical: +z turns toward +x.
    static Vector3 GetDirTurn(const Vector3& dir, float degrees);

    // Gate number (2, 3 or 4 for the goal pole) the player's ball plays for next.
    static int GetNextGate(const GolfUser& player);

    // Launch speed in m/s for a roll of `dist` metres, interpolated between whole metres.
    static float GetDistToSpeed(float dist);
    static float GetDistToSpeedTable(int metres);

    // Level-dependent errors: angles in degrees, the speed factor near 1, the radius in m.
    static float LevelRandom_DirAngle1();
    static float LevelRandom_ShotAngle1();
    static float LevelRandom_DirAngle2();
    static float LevelRandom_ShotAngle2();
    static float LevelRandom_DirAngle3();
    static float LevelRandom_ShotAngle3();
    static float LevelRandom_DirAngle4();
    static float LevelRandom_ShotAngle4();
    static float LevelRandom_ShotSpeed();
    static float LevelRandom_SearchRadius1();
    // The accuracy roll: true for a precise stroke.
    static bool LevelRandom_Accuracy();
    static float GetDirAngle(int family);
    static float GetShotAngle(int family);

    // The computer team's other balls in play inside the court.
    static int GetTeamMy_FieldIn(const GolfHole& hole, const GolfUser& player);
    // The point lies inside the current court, lines included.
    static bool GetBall_FieldIn(const Vector3& point);
    // point.x < gate.x - margin; point.x < gate.x + margin.
    static bool GetPos_GateIn2(const Vector3& gate, const Vector3& point, float margin);
    static bool GetPos_GateIn3(const Vector3& gate, const Vector3& point, float margin);

    // In-court shots. Gate 3's plans are gate 2's with both axes mirrored, so one body of
    // rules serves both gates over the approach axis e and the lateral axis n.
    struct GateAxes {
        Vector3 e;  // toward the approach side
        Vector3 n;  // lateral
    };
    // Constants of one far gate band and of one goal-pole band.
    struct InBallFarBand;
    struct InBallPoleBand;
    static void SetInBall_Gate2(const GolfHole& hole, const GolfUser& player, const Vector3& ball,
                                const Vector3& gate);
    static void SetInBall_Gate3(const GolfHole& hole, const GolfUser& player, const Vector3& ball,
                                const Vector3& gate);
    static void SetInBall_Gate4(const GolfHole& hole, const GolfUser& player, const Vector3& ball,
                                const Vector3& gate);
    // Close-ball check and band of either gate.
    static void SetInBall_Gate(const GolfHole& hole, const GolfUser& player, const Vector3& ball,
                               const Vector3& gate, const GateAxes& axes);
    // The near bands' first checks: an opponent within 3 m and within `ahead` degrees of the
    // line, else an own ball within 2 m, is touched. True when a touch was planned.
    static bool SetInBall_Gate_TouchNear(const GolfHole& hole, const GolfUser& player,
                                         const Vector3& ball, const Vector3& dir, float ahead);
    static void SetInBall_Gate_Dist1(const GolfHole& hole, const GolfUser& player,
                                     const Vector3& ball, const Vector3& gate, const Vector3& dir,
                                     float dist, float angle, const GateAxes& axes);
    static void SetInBall_Gate_Dist2(const GolfHole& hole, const GolfUser& player,
                                     const Vector3& ball, const Vector3& gate, const Vector3& dir,
                                     float dist, float angle, const GateAxes& axes);
    static void SetInBall_Gate_DistFar(const GolfHole& hole, const GolfUser& player,
                                       const Vector3& ball, const Vector3& gate, const Vector3& dir,
                                       float angle, const GateAxes& axes,
                                       const InBallFarBand& band);
    static void SetInBall_Gate_Dist1_Back(const GolfHole& hole, const GolfUser& player,
                                          const Vector3& gate, float angle, const GateAxes& axes);
    static void SetInBall_Gate_Dist1_Side(const GolfHole& hole, const GolfUser& player,
                                          const Vector3& gate, const Vector3& dir, float dist,
                                          float angle, const GateAxes& axes);
    static void SetInBall_Gate_Dist1_Face(const GolfHole& hole, const GolfUser& player,
                                          const Vector3& gate, const Vector3& dir, float angle);
    static void SetInBall_Gate_Dist2_Back(const GolfHole& hole, const GolfUser& player,
                                          const Vector3& ball, const Vector3& gate,
                                          const GateAxes& axes);
    static void SetInBall_Gate_Dist2_Side(const GolfHole& hole, const GolfUser& player,
                                          const Vector3& ball, const Vector3& gate,
                                          const GateAxes& axes);
    static void SetInBall_Gate_Dist2_Face2(const GolfHole& hole, const GolfUser& player,
                                           const Vector3& ball, const Vector3& gate,
                                           const Vector3& dir, float dist, float angle,
                                           const GateAxes& axes);
    static void SetInBall_Gate_Dist2_Face1(const GolfHole& hole, const GolfUser& player,
                                           const Vector3& ball, const Vector3& gate,
                                           const Vector3& dir, float dist, float angle);
    static void SetInBall_Gate4_Band(const GolfHole& hole, const GolfUser& player,
                                     const Vector3& ball, const Vector3& gate, const Vector3& dir,
                                     float dist, const InBallPoleBand& band);
    // Touch variant 1 to 4 on the ball at `target`.
    static void SetInBall_TouchK(const GolfHole& hole, const GolfUser& player, int k,
                                 const Vector3& target);
    // The nearest ball of either team in the 5-degree cone toward `point` is nearer than
    // `limit`; its position goes to `found`.
    static bool GetInBall_Cone(const GolfHole& hole, const GolfUser& player, const Vector3& point,
                               float limit, Vector3& found);
    static void SetInBall_GatePass(const GolfHole& hole, const GolfUser& player,
                                   const Vector3& aim);
    static void SetInBall_GateMove(const GolfHole& hole, const GolfUser& player,
                                   const Vector3& aim);

    // Sparks on a ball of the computer's own side, toward that ball's own next target.
    struct SparkBand;
    static void SetSpark_TeamPlay_Gate2(const GolfHole& hole, const GolfUser& player,
                                        const Vector3& from, const Vector3& gate);
    static void SetSpark_TeamPlay_Gate3(const GolfHole& hole, const GolfUser& player,
                                        const Vector3& from, const Vector3& gate);
    static void SetSpark_TeamPlay_Gate4(const GolfHole& hole, const GolfUser& player,
                                        const Vector3& from, const Vector3& gate);
    // One band of gate 2 (`gateNum` 2) or gate 3 (3).
    static void SetSpark_TeamPlay_GateBand(const GolfHole& hole, const GolfUser& player,
                                           const Vector3& from, const Vector3& gate,
                                           const Vector3& dir, float dist, float angle, int gateNum,
                                           const SparkBand& band);
    static void SetSpark_TeamPlay_Gate4_Dist1(const GolfHole& hole, const GolfUser& player,
                                              const Vector3& from, const Vector3& dir, float dist);
    static void SetSpark_TeamPlay_Gate4_Dist2(const GolfHole& hole, const GolfUser& player,
                                              const Vector3& from, const Vector3& dir, float dist);
    static void SetSpark_TeamPlay_Gate4_Dist3(const GolfHole& hole, const GolfUser& player,
                                              const Vector3& from, const Vector3& dir, float dist);
    static void SetSpark_TeamPlay_Gate4_Dist4(const GolfHole& hole, const GolfUser& player,
                                              const Vector3& from, const Vector3& dir, float dist);
    // A pole pass `over` metres beyond the pole, give or take a draw of up to `spread`.
    static void SetSpark_TeamPlay_PolePass(const GolfHole& hole, const GolfUser& player,
                                           const Vector3& from, const Vector3& dir, float dist,
                                           float over, float spread);
    // A spot `shortOf` metres (give or take 1) short of the pole, turned aside when blocked.
    static void SetSpark_TeamPlay_PoleMove(const GolfHole& hole, const GolfUser& player,
                                           const Vector3& from, const Vector3& dir, float dist,
                                           float shortOf, float radius);
    // The spot turned about the striker until no opponent lies within `radius` of it; the
    // side test is gate 2's or gate 3's by `gateNum`, none for 4. Unshifted when all fail.
    static Vector3 GetSpark_Aside(const GolfHole& hole, const GolfUser& player, const Vector3& from,
                                  const Vector3& spot, float radius, const Vector3& gate,
                                  int gateNum);
    static void SetSpark_GatePass(const GolfHole& hole, const GolfUser& player, const Vector3& aim);
    static void SetSpark_GateMove(const GolfHole& hole, const GolfUser& player, const Vector3& aim);

    // Spark on an opponent ball (GateBallAI_SparkTeamNext.cpp): drive the sparked ball out of
    // the court past a clear line. The gate planners draw their exit points from a table fixed
    // by the ball against the gate.
    static void SetSpark_TeamNext_Gate2(const GolfHole& hole, const GolfUser& player,
                                        const Vector3& ballPos, const Vector3& gatePos);
    static void SetSpark_TeamNext_Gate3(const GolfHole& hole, const GolfUser& player,
                                        const Vector3& ballPos, const Vector3& gatePos);
    static void SetSpark_TeamNext_Gate2_Dist1(const GolfHole& hole, const GolfUser& player,
                                              const Vector3& ballPos, const Vector3& gatePos,
                                              const Vector3& gateDir, float gateDist);
    static void SetSpark_TeamNext_Gate2_Dist2(const GolfHole& hole, const GolfUser& player,
                                              const Vector3& ballPos, const Vector3& gatePos,
                                              const Vector3& gateDir, float gateDist);
    static void SetSpark_TeamNext_Gate2_Dist3(const GolfHole& hole, const GolfUser& player,
                                              const Vector3& ballPos, const Vector3& gatePos,
                                              const Vector3& gateDir, float gateDist);
    static void SetSpark_TeamNext_Gate3_Dist1(const GolfHole& hole, const GolfUser& player,
                                              const Vector3& ballPos, const Vector3& gatePos,
                                              const Vector3& gateDir, float gateDist);
    static void SetSpark_TeamNext_Gate3_Dist2(const GolfHole& hole, const GolfUser& player,
                                              const Vector3& ballPos, const Vector3& gatePos,
                                              const Vector3& gateDir, float gateDist);
    static void SetSpark_TeamNext_Gate3_Dist3(const GolfHole& hole, const GolfUser& player,
                                              const Vector3& ballPos, const Vector3& gatePos,
                                              const Vector3& gateDir, float gateDist);
    static void SetSpark_TeamNext_Gate4(const GolfHole& hole, const GolfUser& player,
                                        const Vector3& ballPos, const Vector3& gatePos);
    // The rings of gate planner `planner` (gate 2 bands 0 to 2, gate 3 bands 3 to 5) with the
    // exit-point draws of its table.
    static void SetSpark_TeamNext_Rings(const GolfHole& hole, const GolfUser& player,
                                        const Vector3& ballPos, const Vector3& gatePos,
                                        int planner);
    // Searches ring `ring` (0 to 3) around the ball; `found` tells whether it found a ball. The
    // result is the aim point: the exit point, or the cleared line's point when it was turned.
    static Vector3 SetSpark_TeamNext_Clear(const GolfUser& player, const Vector3& ballPos,
                                           const Vector3& exitPos, const Vector3& exitDir,
                                           bool& found, int ring);
    // A random exit point on one half of one court line (1: x = -X, 2: z = -Z, 3: x = +X,
    // 4: z = +Z), at least 2 m from the centre line across it.
    static Vector3 OutLine1_GetRandomPos1();
    static Vector3 OutLine1_GetRandomPos2();
    static Vector3 OutLine2_GetRandomPos1();
    static Vector3 OutLine2_GetRandomPos2();
    static Vector3 OutLine3_GetRandomPos1();
    static Vector3 OutLine3_GetRandomPos2();
    static Vector3 OutLine4_GetRandomPos1();
    static Vector3 OutLine4_GetRandomPos2();
    static Vector3 OutLine_GetRandomPos(int cell);
    // The point reached from `pos` along `dir` by the longer of its steps to the lines.
    static Vector3 OutLine_GetDirPos(const Vector3& pos, const Vector3& dir);
    // Balls of either team within `radius` of the player's ball, but for the two slots and the
    // balls in the player's pending-spark list.
    static GolfReturn Search_ImpedimentsBall2(const GolfUser& player, float radius, int slot1,
                                              int slot2);
    static void SetSpark_OutLine(const GolfHole& hole, const GolfUser& player,
                                 const Vector3& outPos);

    // Out-ball re-entry (GateBallAI_OutLine.cpp): back to an approach spot before the next
    // gate or short of the pole.
    static void SetOutLine_Gate2(const GolfHole& hole, const GolfUser& player,
                                 const Vector3& ballPos, const Vector3& gatePos);
    static void SetOutLine_Gate3(const GolfHole& hole, const GolfUser& player,
                                 const Vector3& ballPos, const Vector3& gatePos);
    static void SetOutLine_Gate2_Dist1(const GolfHole& hole, const GolfUser& player,
                                       const Vector3& ballPos, const Vector3& gatePos,
                                       const Vector3& gateDir, float gateDist);
    static void SetOutLine_Gate2_Dist2(const GolfHole& hole, const GolfUser& player,
                                       const Vector3& ballPos, const Vector3& gatePos,
                                       const Vector3& gateDir, float gateDist);
    static void SetOutLine_Gate3_Dist1(const GolfHole& hole, const GolfUser& player,
                                       const Vector3& ballPos, const Vector3& gatePos,
                                       const Vector3& gateDir, float gateDist);
    static void SetOutLine_Gate3_Dist2(const GolfHole& hole, const GolfUser& player,
                                       const Vector3& ballPos, const Vector3& gatePos,
                                       const Vector3& gateDir, float gateDist);
    static void SetOutLine_Gate4(const GolfHole& hole, const GolfUser& player,
                                 const Vector3& ballPos, const Vector3& gatePos);
    // The aim point for the spot `spot`: the escape of the first ring that finds a ball, or
    // the spot, pulled back 3 m when `checkSpot` and an opponent lies near it. `escape` holds
    // the escape lengths beyond R by ring.
    static Vector3 SetOutLine_Aim(const GolfHole& hole, const GolfUser& player,
                                  const Vector3& ballPos, const Vector3& spot, float escapeDraw,
                                  const float* escape, bool checkSpot);
    // Balls of either team within `radius` of the player's ball, but for the slot.
    static GolfReturn Search_ImpedimentsBall1(const GolfUser& player, float radius, int slot1);
    static void SetOutLine_GateMove(const GolfHole& hole, const GolfUser& player,
                                    const Vector3& gateMovePos);

    // Shared by both (GateBallAI_OutLine.cpp): the search loop over the slots `keep` admits, and
    // the turn of `dir` by 0, 2, 4 ... degrees below `limit`, +k before -k, to the first direction
    // making more than `clear` degrees with `obstacle` that `accept` takes.
    using ImpedimentFilter = bool (*)(const GolfUser& player, int slot, int slot1, int slot2);
    static bool Keep_ImpedimentsBall1(const GolfUser& player, int slot, int slot1, int slot2);
    static bool Keep_ImpedimentsBall2(const GolfUser& player, int slot, int slot1, int slot2);
    static GolfReturn Search_Impediments(const GolfUser& player, float radius, int slot1, int slot2,
                                         ImpedimentFilter keep);
    static bool GetClearTurn(const Vector3& dir, const Vector3& obstacle, float clear, int limit,
                             const std::function<bool(const Vector3&)>& accept, Vector3& turned);
};

}  // namespace _GolfLib
