#pragma once

#include <array>
#include <atomic>
#include <string>
#include <vector>

#include "model/GolfBall.h"
#include "model/GolfDef.h"
#include "model/GolfTee.h"
#include "platform/core/Vector3.h"

namespace _GolfLib {

// A player slot: who the player is, where the player stands in the hole and the game, the
// player's ball, the mini putting game results and the gateball rule state of the ball.
// Hand and level are atomics because the sensor worker thread reads them during a swing.
//
// Gateball fields in two groups. Shot state, cleared for all slots at every ready-up: time
// over and count, move event and nullity, start-gate pass, gate passes, gate directions and
// radius flags, touched-ball list, second out-line flag, spark check. Turn and game state,
// kept across ready-ups: the spark fields and hit bonus (one player's turn), start, finish,
// touch, the score table and total, the first out-line flag (the whole game).
struct GolfUser {
    static constexpr int MINIGAME_SCORE_MAX = 100;

    int m_Slot = 0;               // the record's own slot 0 to 9
    int m_State = 0;              // _USER_STATE
    int m_StateEx = 0;            // _USER_STATEEX
    bool m_Enable_Play = false;   // the slot takes part in the current game
    bool m_Enable_Exit = false;   // the player has left the game
    bool m_Sex = true;            // true man, false woman: chooses carries and tee aim points
    std::atomic<int> m_Level{1};  // _GOLF_LEVEL
    std::atomic<bool> m_Batter_Right{true};             // right-handed
    int Tee_Type = static_cast<int>(_GOLF_TEE::WHITE);  // _GOLF_TEE
    Vector3 Tee_Pos = {};        // the player's start position on the current hole
    int Tee_Height = 60;         // not used
    bool TeeShot_Pos = false;    // the ball lies on the tee (first shot of the hole)
    bool TeeMesh_Show = false;   // the tee peg is shown under the ball
    bool LogIn_First = false;    // not used
    bool LogIn_State = false;    // not used
    int LogIn_StateEx = 0;       // not used
    std::string LogIn_NickName;  // display name
    std::string LogIn_Account;   // not used
    std::string LogIn_PassWord;  // not used
    bool m_AI_State = false;     // played by the computer
    int Point = 0;               // not used
    int Money = 0;               // not used
    int HoleShot_Count = 0;      // strokes on the current hole (gateball: shots in the game)
    int HoleShot_Score = 0;      // score of the current hole, penalties included
    std::array<int, GolfDef::HOLE_MAX> HoleScore_Table = {};  // score per hole 1 to 18
    int Mulligan_Count = 0;                                   // not used
    std::array<int, GolfDef::HOLE_MAX> Mulligan_Table = {};   // retakes per hole
    std::array<int, GolfDef::HOLE_MAX> Video_Wood = {};       // not used
    std::array<int, GolfDef::HOLE_MAX> Video_Iron = {};       // not used
    GolfBall m_BallData;                                      // the player's ball, never replaced
    bool m_MiniGame_ResultShow = false;                       // a mini-game result is to be shown
    int m_MiniGame_ResultArea = 0;   // target area of the last mini-game shot
    int m_MiniGame_ResultScore = 0;  // points of the last mini-game shot
    int m_MiniGame_ScoreCount = 0;   // mini-game shots taken
    std::array<bool, MINIGAME_SCORE_MAX> m_MiniGame_ScoreUse = {};  // slots holding a score
    std::array<int, MINIGAME_SCORE_MAX> m_MiniGame_ScoreData = {};  // points per shot
    bool m_GateBall_Start = false;        // the start shot through gate 1 is still due
    bool m_GateBall_Finish = false;       // reached the goal pole and left play
    bool m_GateBall_Touch = false;        // through gate 1: contacts by this ball count as touches
    bool m_GateBall_TimeOver = false;     // the shot clock of this turn ran out
    float m_GateBall_TimeCount = 0.0f;    // s counted by the shot clock
    bool m_GateBall_MoveEvent = false;    // moved during the current shot
    bool m_GateBall_MoveNullity = false;  // the current shot is void
    Vector3 m_GateBall_MoveNullityPos = {};        // position when the shot was made void
    bool m_GateBall_StartGatePass1 = false;        // the start shot passed gate 1 in this shot
    std::array<bool, 4> m_GateBall_GatePass = {};  // gates 1 to 3 and the goal pole passed
    // Side boxes of each gate entered in the current shot: 1 first box, 2 second box.
    std::array<int, 2> m_GateBall_GateDir1 = {};
    std::array<int, 2> m_GateBall_GateDir2 = {};
    std::array<int, 2> m_GateBall_GateDir3 = {};
    // Came within 0.11 m of the gate's centre in the current shot.
    bool m_GateBall_GateRadius1 = false;
    bool m_GateBall_GateRadius2 = false;
    bool m_GateBall_GateRadius3 = false;
    std::array<int, 4> m_GateBall_ScoreTable = {};  // points at gates 1 to 3 and the pole
    int m_GateBall_ScoreTotal = 0;
    std::vector<int> m_GateBall_CollBallList;  // balls touched in the current shot, each once
    bool m_GateBall_SparkUse = false;          // the current turn is a spark turn
    int m_GateBall_SparkNum = -1;              // the ball being sparked, -1 for none
    bool m_GateBall_SparkCheck = false;
    bool m_GateBall_SparkFoul = false;
    std::vector<int> m_GateBall_SparkList1;  // touched balls still waiting to be sparked
    std::vector<int> m_GateBall_SparkList2;  // balls already sparked in this turn
    bool m_GateBall_OutLine1 = false;        // out ball: must re-enter at its next turn
    bool m_GateBall_OutLine2 = false;        // crossed the court line in the current shot
    int m_GateBall_HitBonus = 0;             // further turns due to this player

    GolfUser() = default;
    explicit GolfUser(int slot) : m_Slot(slot) {}

    int GetSlot() const { return m_Slot; }
    void SetSlot(int slot) { m_Slot = slot; }
    int GetState() const { return m_State; }
    void SetState(int state) { m_State = state; }
    bool Enable_GetPlay() const { return m_Enable_Play; }
    void Enable_SetPlay(bool on) { m_Enable_Play = on; }
    bool Enable_GetExit() const { return m_Enable_Exit; }
    void Enable_SetExit(bool on) { m_Enable_Exit = on; }
    GolfBall& GetBallData() { return m_BallData; }
    const GolfBall& GetBallData() const { return m_BallData; }

    void HoleShot_AddCount(int strokes) { HoleShot_Count += strokes; }
    void HoleShot_AddScore(int strokes) { HoleShot_Score += strokes; }

    // Score of hole 0 to 17; -1 for any other hole.
    int HoleScore_GetTable(int hole) const;
    // Ignored outside 0 to 17.
    void HoleScore_SetTable(int hole, int score);
    int HoleScore_SumTable() const;
    void HoleScore_Clear() { HoleScore_Table.fill(0); }
    int Mulligan_SumTable() const;
    void Mulligan_Clear() { Mulligan_Table.fill(0); }

    // Not in play, state NO, the 18 hole scores 0.
    void ClearAll();
    void ClearCourse() {}
    // Mini-game result and shot slots cleared, hole strokes and score 0.
    void ClearHole();

    void MiniGame_ResultClear();
    void MiniGame_ScoreClear();
    int MiniGame_ScoreTotal() const;

    void GateBall_Score_SetTotal();
    void GateBall_Score_Clear();

    // Records side box d of gate 1, 2 or 3: the first code seen stays in entry 0, entry 1
    // holds the last code seen that differs from it.
    void GateBall_GateDir_Add1(int dir);
    void GateBall_GateDir_Add2(int dir);
    void GateBall_GateDir_Add3(int dir);
    // Both entries of all three gates 0, radius flags false.
    void GateBall_GateDir_Clear();

    // Adds ball n unless it is -1 or already listed.
    void GateBall_CollBallList_Add(int ball);
    bool m_GateBall_CollBallListCheck(int ball) const;
    void GateBall_CollBallList_Clear() { m_GateBall_CollBallList.clear(); }

    // Spark lists: 1 waiting, 2 already sparked. Adds skip duplicates (-1 is kept), deletes
    // take out the first equal entry, Next gives the first entry other than -1 or -1.
    void GateBall_SparkListAdd1(int ball);
    void GateBall_SparkListAdd2(int ball);
    void GateBall_SparkListDel1(int ball);
    void GateBall_SparkListDel2(int ball);
    int GateBall_SparkListNext1() const;
    int GateBall_SparkListNext2() const;
    bool GateBall_SparkListCheck1(int ball) const;
    bool GateBall_SparkListCheck2(int ball) const;
    void GateBall_SparkListClear1() { m_GateBall_SparkList1.clear(); }
    void GateBall_SparkListClear2() { m_GateBall_SparkList2.clear(); }

    // Some ball touched in this shot was already sparked in this turn.
    bool GateBall_DoubleTouch() const;
};

}  // namespace _GolfLib
