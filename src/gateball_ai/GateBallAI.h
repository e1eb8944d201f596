#pragma once

#include <string>

#include "platform/core/Vector3.h"

namespace _GolfLib {

struct GolfHole;
struct GolfUser;

// The computer player of the match against the computer: a static class that plans one stroke
// per computer turn. The turn engine calls SetPlay once the computer's ball is readied; the
// plan stays in the static fields, which the aiming board and the turn engine read while they
// step m_Play_State through the turn (1 planned, 2 aim shown, 3 shot pending, 4 fired). Main
// thread only.
class GateBallAI {
  public:
    GateBallAI() = delete;

    static inline bool m_Active = false;           // the computer opponent plays this match
    static inline bool m_Team = true;              // true: the odd slots, false: the even slots
    static inline int m_Level = 1;                 // skill 1 (weakest) to 5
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
    // in order, the count 0. The plan itself keeps the previous values until a planner writes
    // them, so an unplanned ball is fired with the last (at first zero) speed.
    static void SetPlay(const GolfHole& hole, GolfUser& player);

    // The slot belongs to the computer team: odd slots with m_Team, even ones without.
    static bool GetTeamPlay(int slot);

    // Every static field back to its default (a new process, for tests).
    static void Reset();
};

}  // namespace _GolfLib
