#pragma once

#include "model/GolfGameMode.h"
#include "platform/core/Vector3.h"
#include "platform/engine/Handle.h"

class GameObject;

namespace _GolfLib {
struct GolfUser;
}

// What the long drive, putting practice and mini putting scenes share when they start and
// once a frame: the reset of a player slot for the practice hole, the first turn, the panel
// switch and the exit button.
namespace GolfPracticeSetup {

inline constexpr int kSlots = 6;  // the practice scenes prepare slots 0 to 5

struct SlotStart {
    Vector3 tee = {};       // the player's Tee_Pos
    Vector3 ball = {};      // the ball's practice spot and shot, move and tee-shot position
    int level = 0;          // _GOLF_LEVEL
    int club = 0;           // _GOLF_CLUB
    bool whiteTee = false;  // Tee_Type set to WHITE too
};

// Counts 0, state NO, Tee_Pos (and Tee_Type) and level; the ball at its spot with its club,
// areas NO, times 0, the stop records cleared.
void ResetSlot(_GolfLib::GolfUser& user, const SlotStart& start);
// The first turn of the mode (first turn, no previous player); answers the current player.
_GolfLib::GolfUser* FirstTurn(_GolfLib::_GAME_MODE mode);
// The player's ball READY with its ready-up request raised.
void Ready(_GolfLib::GolfUser& user);
// Shows or hides a panel the scene may lack.
void SetShown(const Handle<GameObject>& panel, bool shown);
// Button click 0, then the exit dialog on top.
void OpenExitDialog();
// The current player, whose ball is READY (R), and whether no swing is armed (Z).
struct PlayState {
    _GolfLib::GolfUser* user = nullptr;
    bool ready = false;
    bool notArmed = false;
};
PlayState CurrentPlay();
// A player is current, the ball READY, no swing armed and no score card open: the rule of the
// practice scenes' info panels and tables (with `needHole`, a hole must be selected too).
bool PanelsShown(bool needHole);

}  // namespace GolfPracticeSetup
