#pragma once

#include <array>

#include "model/GolfDef.h"
#include "model/GolfUser.h"

namespace _GolfLib {

// The gateball retake snapshot: the whole match as it stood when the last human shot was
// taken. Each entry keeps only a player's game state: ball position, start, touch and finish
// flags, scores, spark state, out lines and hit bonus. Shot-state flags, gate passes, the
// touched-ball list, strokes and names are neither saved nor restored.
struct GolfMulligan2 {
    bool m_FileSave = false;   // a snapshot is held and may be restored once
    float m_GameTime1 = 0.0f;  // s, game clock saved with the snapshot
    float m_GameTime2 = 0.0f;  // s, game clock at the latest ready-up
    int m_TeamSelect = 0;      // team whose turn it was
    int m_TeamSlot1 = 0;       // turn position of the first team
    int m_TeamSlot2 = 1;       // turn position of the second team
    int m_UserSlot = -1;       // the player who was about to shoot
    std::array<GolfUser, GolfDef::USER_MAX> m_UserData;  // entry i has m_Slot i

    GolfMulligan2();

    // Saves the player's game state into entry slot; any slot outside 0 to 9 is ignored.
    void DataOn(int slot, const GolfUser& user);
    // Restores entry slot into the player; same range rule.
    void DataOut(int slot, GolfUser& user) const;
};

}  // namespace _GolfLib
