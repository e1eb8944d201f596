/*
 * Copies gateball game state between live players and the snapshot's entries. DataOn and DataOut
 * run the same CopyGameState in opposite directions, so a field added there is both saved and
 * restored. The snapshot's clock, turn fields and m_FileSave are left to the caller.
 */
#include "model/GolfMulligan2.h"

namespace _GolfLib {

namespace {

// The fields a retake puts back, copied from one player record to another. The ball's
// current position becomes both the move and the stop position of the target.
void CopyGameState(const GolfUser& from, GolfUser& to) {
    // The source's m_Stop_Pos is not read, so the target's ball ends up at rest: move (3, 0, 4)
    // with stop (1, 0, 1) gives (3, 0, 4) for both.
    const Vector3 pos = from.m_BallData.m_Move_Pos;
    to.m_BallData.m_Move_Pos = pos;
    to.m_BallData.m_Stop_Pos = pos;
    to.m_GateBall_Start = from.m_GateBall_Start;
    to.m_GateBall_Touch = from.m_GateBall_Touch;
    to.m_GateBall_Finish = from.m_GateBall_Finish;
    to.m_GateBall_ScoreTable = from.m_GateBall_ScoreTable;
    to.m_GateBall_ScoreTotal = from.m_GateBall_ScoreTotal;
    to.m_GateBall_SparkUse = from.m_GateBall_SparkUse;
    to.m_GateBall_SparkNum = from.m_GateBall_SparkNum;
    to.m_GateBall_SparkCheck = from.m_GateBall_SparkCheck;
    to.m_GateBall_SparkFoul = from.m_GateBall_SparkFoul;
    to.m_GateBall_SparkList1 = from.m_GateBall_SparkList1;
    to.m_GateBall_SparkList2 = from.m_GateBall_SparkList2;
    to.m_GateBall_OutLine1 = from.m_GateBall_OutLine1;
    to.m_GateBall_OutLine2 = from.m_GateBall_OutLine2;
    to.m_GateBall_HitBonus = from.m_GateBall_HitBonus;
}

// USER_MAX itself is out of range, being the array size.
bool ValidSlot(int slot) {
    return slot >= 0 && slot < GolfDef::USER_MAX;
}

}  // namespace

GolfMulligan2::GolfMulligan2() {
    for (int i = 0; i < GolfDef::USER_MAX; ++i) {
        // CopyGameState does not touch m_Slot, so this number survives every DataOn.
        m_UserData[static_cast<std::size_t>(i)].m_Slot = i;
    }
}

void GolfMulligan2::DataOn(int slot, const GolfUser& user) {
    if (ValidSlot(slot)) {
        CopyGameState(user, m_UserData[static_cast<std::size_t>(slot)]);
    }
}

// Does not check m_FileSave: an entry that was never saved overwrites the player with its initial
// state.
void GolfMulligan2::DataOut(int slot, GolfUser& user) const {
    if (ValidSlot(slot)) {
        CopyGameState(m_UserData[static_cast<std::size_t>(slot)], user);
    }
}

}  // namespace _GolfLib
