#pragma once

#include <atomic>

#include "model/GolfClub.h"
#include "platform/core/Vector3.h"

namespace _GolfLib {

// A player's ball: its state (_BALL_STATE), which drives every play component and HUD panel,
// the club in hand, where the tee shot, the current shot, the movement and the last stop took
// place, the stop events, the aim, the golf flight's bounce and spin values and two one-shot
// requests. Positions are world points in metres, areas _GOLF_AREA codes, times seconds.
// The club is an atomic because the sensor worker thread reads it while it analyses a swing.
struct GolfBall {
    int m_State = 0;                                                // _BALL_STATE
    int m_StateMove = 0;                                            // _BALL_STATE_MOVE
    std::atomic<int> m_Club{static_cast<int>(_GOLF_CLUB::DRIVER)};  // _GOLF_CLUB
    float m_ClubDist = 50.0f;   // m, nominal carry of the club, set at ready-up
    bool m_ClubChoice = false;  // the user picked the club; the next ready-up honours it
    int m_TeeShot_Area = 0;     // lie of the first shot on the hole
    Vector3 m_TeeShot_Pos = {};
    Vector3 m_TeeShot_Dir = {};     // not used
    bool m_Taget_Hole = false;      // the aim point is the hole
    Vector3 m_Taget_Dir = {};       // aim direction on the ground plane (unit, y 0)
    Vector3 m_Taget_Pos = {};       // aim point
    float m_Taget_Dist = 0.0f;      // m, ball to aim point
    bool m_Carry_Show = false;      // not used
    float m_Carry_Dist = 0.0f;      // m to the first landing of the last shot; 0 at launch
    Vector3 m_Carry_Pos = {};       // first landing point of the last shot
    float m_ShotMoveDist = 0.0f;    // m travelled in the last shot
    int m_ShotAreaRatio = 100;      // per cent of the launch speed kept from the current lie
    Vector3 m_Terrain_Pos = {};     // ground under the ball when placed (its shadow)
    int m_Shot_Area = 0;            // lie of the current shot
    Vector3 m_Shot_Pos = {};        // where the current shot is played from
    float m_Shot_Time = 0.0f;       // s since the launch
    Vector3 m_Shot_WorldDir = {};   // launch direction (gateball)
    int m_Move_Area = 0;            // area under the moving ball
    Vector3 m_Move_Pos = {};        // current position
    float m_Move_Time = 0.0f;       // s the ball has been moving
    Vector3 m_MoveCheck_Prev = {};  // position at the last stillness check
    float m_MoveCheck_Time = 0.0f;  // s counted by the stillness check
    int m_Stop_Area = 0;            // area where the ball came to rest
    Vector3 m_Stop_Pos = {};
    float m_Stop_Time = 0.0f;           // s since the ball came to rest
    bool m_StopEvent_First = false;     // stop processing must begin
    bool m_StopEvent_Drop = false;      // not used
    bool m_StopEvent_HoleIn = false;    // the ball went into the cup
    bool m_StopEvent_Concede = false;   // not used
    int m_StopEvent_Penalty = 0;        // penalty strokes of this shot
    bool m_StopEvent_TimeShow = false;  // a banner was already shown for this stop
    bool m_Event_Ready = false;         // ready-up request
    bool m_Event_RePos = false;         // raised by play scenes; not used
    bool m_Event_Grid = false;          // green-grid request raised by the ready-up
    Vector3 m_PutPract_ShotPos = {};    // practice shot position (putting, gateball practice)
    int m_BoundCount1 = 0;              // bounce counters of the golf flight; 0 at launch
    int m_BoundCount2 = 0;
    float m_BoundTimes1 = 0.0f;  // s, bounce timers of the golf flight; 0 at launch
    float m_BoundTimes2 = 0.0f;
    float m_BoundHeight = 0.0f;     // m, height of the last bounce; 0 at launch
    bool m_Spin_Event = false;      // while set the spin force is not updated
    float m_Spin_TimeCount = 0.0f;  // s since the spin force started
    Vector3 m_Spin_Vector = {};     // spin force computed at launch
    Vector3 m_Spin_VectorEx = {};   // spin force applied now

    int GetState() const { return m_State; }
    void SetState(int state) { m_State = state; }
    int GetStateMove() const { return m_StateMove; }
    void SetStateMove(int state) { m_StateMove = state; }

    int GetClub() const { return m_Club; }
    void SetClub(int club) { m_Club = club; }
    float GetClubDist() const { return m_ClubDist; }
    void SetClubDist(float dist) { m_ClubDist = dist; }

    int TeeShot_GetArea() const { return m_TeeShot_Area; }
    void TeeShot_SetArea(int area) { m_TeeShot_Area = area; }
    Vector3 TeeShot_GetPos() const { return m_TeeShot_Pos; }
    void TeeShot_SetPos(const Vector3& pos) { m_TeeShot_Pos = pos; }
    Vector3 TeeShot_GetDir() const { return m_TeeShot_Dir; }
    void TeeShot_SetDir(const Vector3& dir) { m_TeeShot_Dir = dir; }
    void TeeShot_Clear();

    int Shot_GetArea() const { return m_Shot_Area; }
    void Shot_SetArea(int area) { m_Shot_Area = area; }
    Vector3 Shot_GetPos() const { return m_Shot_Pos; }
    void Shot_SetPos(const Vector3& pos) { m_Shot_Pos = pos; }
    float Shot_GetTime() const { return m_Shot_Time; }
    void Shot_SetTime(float time) { m_Shot_Time = time; }
    void Shot_AddTime(float seconds) { m_Shot_Time += seconds; }
    Vector3 Shot_GetWorldDir() const { return m_Shot_WorldDir; }
    void Shot_SetWorldDir(const Vector3& dir) { m_Shot_WorldDir = dir; }
    // Area, position and time; the world direction is left alone.
    void Shot_SetData(int area, const Vector3& pos, float time);
    void Shot_Clear();

    int Move_GetArea() const { return m_Move_Area; }
    void Move_SetArea(int area) { m_Move_Area = area; }
    Vector3 Move_GetPos() const { return m_Move_Pos; }
    void Move_SetPos(const Vector3& pos) { m_Move_Pos = pos; }
    float Move_GetTime() const { return m_Move_Time; }
    void Move_SetTime(float time) { m_Move_Time = time; }
    void Move_AddTime(float seconds) { m_Move_Time += seconds; }
    void Move_SetData(int area, const Vector3& pos, float time);
    void Move_Clear();

    Vector3 MoveCheck_GetPrev() const { return m_MoveCheck_Prev; }
    void MoveCheck_SetPrev(const Vector3& pos) { m_MoveCheck_Prev = pos; }
    float MoveCheck_GetTime() const { return m_MoveCheck_Time; }
    void MoveCheck_SetTime(float time) { m_MoveCheck_Time = time; }
    void MoveCheck_AddTime(float seconds) { m_MoveCheck_Time += seconds; }
    void MoveCheck_Clear();

    int Stop_GetArea() const { return m_Stop_Area; }
    void Stop_SetArea(int area) { m_Stop_Area = area; }
    Vector3 Stop_GetPos() const { return m_Stop_Pos; }
    void Stop_SetPos(const Vector3& pos) { m_Stop_Pos = pos; }
    float Stop_GetTime() const { return m_Stop_Time; }
    void Stop_SetTime(float time) { m_Stop_Time = time; }
    void Stop_AddTime(float seconds) { m_Stop_Time += seconds; }
    void Stop_SetData(int area, const Vector3& pos, float time);
    void Stop_Clear();

    bool StopEvent_GetFirst() const { return m_StopEvent_First; }
    void StopEvent_SetFirst(bool on) { m_StopEvent_First = on; }
    bool StopEvent_GetDrop() const { return m_StopEvent_Drop; }
    void StopEvent_SetDrop(bool on) { m_StopEvent_Drop = on; }
    bool StopEvent_GetHoleIn() const { return m_StopEvent_HoleIn; }
    void StopEvent_SetHoleIn(bool on) { m_StopEvent_HoleIn = on; }
    bool StopEvent_GetConcede() const { return m_StopEvent_Concede; }
    void StopEvent_SetConcede(bool on) { m_StopEvent_Concede = on; }
    int StopEvent_GetPenalty() const { return m_StopEvent_Penalty; }
    void StopEvent_SetPenalty(int strokes) { m_StopEvent_Penalty = strokes; }
    void StopEvent_Clear();

    bool Event_GetReady() const { return m_Event_Ready; }
    void Event_SetReady(bool on) { m_Event_Ready = on; }
    bool Event_GetRePos() const { return m_Event_RePos; }
    void Event_SetRePos(bool on) { m_Event_RePos = on; }

    // Places the ball for a new shot: move, shot and stop blocks at the area and position
    // with time 0, stop events cleared, stillness check zeroed. State, club, aim, the shot's
    // world direction and the requests are kept.
    void SetReady(int area, const Vector3& pos);

    // The records of a launch along `dir`: state MOVE and move state ROLL, the move,
    // stillness-check, stop and stop-event blocks cleared, the bounce counts and timers, the
    // carry and the bounce height zeroed, and the move position at the shot position.
    void Launch(const Vector3& dir);

    // Club classes by code: driver 1, wood 13 or 15, iron 23 to 29, wedge 41 to 43, putter 51.
    bool ClubType_Driver() const;
    bool ClubType_Wood() const;
    bool ClubType_Iron() const;
    bool ClubType_Wedge() const;
    bool ClubType_Putter() const;
};

}  // namespace _GolfLib
