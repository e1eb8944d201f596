/*
 * Keeps one player's scores and per-mode state: hole scores, mini-game results, and the gate
 * directions, collisions and spark lists of gate ball. Small helpers give the lists their rules: a
 * ball is added once, and -1 stands for no ball. Totals are summed over whole tables, and the
 * gate-ball total is stored, so it has to be refreshed after its table changes. Clearing is split
 * by scope, and no single clear method resets everything.
 */
#include "model/GolfUser.h"

#include <algorithm>
#include <numeric>

#include "model/GolfUserState.h"

namespace _GolfLib {

namespace {

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

void AddOnce(std::vector<int>& list, int value) {
    if (!Contains(list, value)) {
        list.push_back(value);
    }
}

// A list filled through AddOnce holds one copy of a value, so removing the first match removes the
// ball completely. An absent ball changes nothing.
void RemoveFirst(std::vector<int>& list, int value) {
    const auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) {
        list.erase(it);
    }
}

// Entries of -1 are skipped: {-1, 4} gives 4. An empty list gives -1.
int FirstBall(const std::vector<int>& list) {
    const auto it = std::find_if(list.begin(), list.end(), [](int v) { return v != -1; });
    return it != list.end() ? *it : -1;
}

// A 0 in the first entry means it is free. From {0, 0}, adding 3 gives {3, 0} and adding 5 gives
// {3, 5}; repeating 3 changes nothing, and a later 7 replaces the 5.
void AddGateDir(std::array<int, 2>& entries, int dir) {
    if (entries[0] != 0 && dir != entries[0]) {
        entries[1] = dir;
    } else {
        entries[0] = dir;
    }
}

bool ValidHole(int hole) {
    return hole >= 0 && hole < GolfDef::HOLE_MAX;
}

}  // namespace

int GolfUser::HoleScore_GetTable(int hole) const {
    return ValidHole(hole) ? HoleScore_Table[static_cast<std::size_t>(hole)] : -1;
}

// A hole out of range is ignored, and HoleScore_GetTable answers -1 for it.
void GolfUser::HoleScore_SetTable(int hole, int score) {
    if (ValidHole(hole)) {
        HoleScore_Table[static_cast<std::size_t>(hole)] = score;
    }
}

int GolfUser::HoleScore_SumTable() const {
    return std::accumulate(HoleScore_Table.begin(), HoleScore_Table.end(), 0);
}

int GolfUser::Mulligan_SumTable() const {
    return std::accumulate(Mulligan_Table.begin(), Mulligan_Table.end(), 0);
}

// Leaves the shot counters and mini-game values alone; ClearHole resets those.
void GolfUser::ClearAll() {
    m_Enable_Play = false;
    m_Enable_Exit = false;
    m_State = static_cast<int>(_USER_STATE::NO);
    HoleScore_Clear();
}

void GolfUser::ClearHole() {
    MiniGame_ResultClear();
    MiniGame_ScoreClear();
    HoleShot_Count = 0;
    HoleShot_Score = 0;
}

void GolfUser::MiniGame_ResultClear() {
    m_MiniGame_ResultArea = 0;
    m_MiniGame_ResultScore = 0;
    m_MiniGame_ResultShow = false;
}

void GolfUser::MiniGame_ScoreClear() {
    m_MiniGame_ScoreCount = 0;
    m_MiniGame_ScoreUse.fill(false);
    m_MiniGame_ScoreData.fill(0);
}

// Adds every entry whatever m_MiniGame_ScoreUse says.
int GolfUser::MiniGame_ScoreTotal() const {
    return std::accumulate(m_MiniGame_ScoreData.begin(), m_MiniGame_ScoreData.end(), 0);
}

// The stored total lags behind the table until this runs again.
void GolfUser::GateBall_Score_SetTotal() {
    m_GateBall_ScoreTotal =
        std::accumulate(m_GateBall_ScoreTable.begin(), m_GateBall_ScoreTable.end(), 0);
}

void GolfUser::GateBall_Score_Clear() {
    m_GateBall_ScoreTable.fill(0);
    m_GateBall_ScoreTotal = 0;
}

void GolfUser::GateBall_GateDir_Add1(int dir) {
    AddGateDir(m_GateBall_GateDir1, dir);
}
void GolfUser::GateBall_GateDir_Add2(int dir) {
    AddGateDir(m_GateBall_GateDir2, dir);
}
void GolfUser::GateBall_GateDir_Add3(int dir) {
    AddGateDir(m_GateBall_GateDir3, dir);
}

// The radius flags are reset together with the directions, so all three gates start afresh.
void GolfUser::GateBall_GateDir_Clear() {
    m_GateBall_GateDir1 = {};
    m_GateBall_GateDir2 = {};
    m_GateBall_GateDir3 = {};
    m_GateBall_GateRadius1 = false;
    m_GateBall_GateRadius2 = false;
    m_GateBall_GateRadius3 = false;
}

// Drops -1 here, whereas the spark lists accept it and leave FirstBall to skip it.
void GolfUser::GateBall_CollBallList_Add(int ball) {
    if (ball != -1) {
        AddOnce(m_GateBall_CollBallList, ball);
    }
}

bool GolfUser::m_GateBall_CollBallListCheck(int ball) const {
    return Contains(m_GateBall_CollBallList, ball);
}

void GolfUser::GateBall_SparkListAdd1(int ball) {
    AddOnce(m_GateBall_SparkList1, ball);
}
void GolfUser::GateBall_SparkListAdd2(int ball) {
    AddOnce(m_GateBall_SparkList2, ball);
}
void GolfUser::GateBall_SparkListDel1(int ball) {
    RemoveFirst(m_GateBall_SparkList1, ball);
}
void GolfUser::GateBall_SparkListDel2(int ball) {
    RemoveFirst(m_GateBall_SparkList2, ball);
}
int GolfUser::GateBall_SparkListNext1() const {
    return FirstBall(m_GateBall_SparkList1);
}
int GolfUser::GateBall_SparkListNext2() const {
    return FirstBall(m_GateBall_SparkList2);
}

bool GolfUser::GateBall_SparkListCheck1(int ball) const {
    return Contains(m_GateBall_SparkList1, ball);
}

bool GolfUser::GateBall_SparkListCheck2(int ball) const {
    return Contains(m_GateBall_SparkList2, ball);
}

// True when a collided ball is also in spark list 2: collisions {3, 5} with sparks {5} match. List
// 1 is not consulted, and an empty list on either side gives false.
bool GolfUser::GateBall_DoubleTouch() const {
    return std::any_of(m_GateBall_CollBallList.begin(), m_GateBall_CollBallList.end(),
                       [this](int ball) { return Contains(m_GateBall_SparkList2, ball); });
}

}  // namespace _GolfLib
