#pragma once

#include "platform/core/Vector3.h"

namespace _GolfLib {
struct GolfUser;
}

// What the court match and the practice both do to a slot when they start: the player stands
// at the start with no strokes, level PRO, state NO, white tee at `tee`; the ball lies at
// `ball` with the putter, its move, shot, tee-shot and stop records reset. The turn state of
// an earlier match that was left in the middle (spark turn, spark ball, out flags, owed bonus
// shots) is cleared too, so the first shot moves the player's own ball.
void GateBall_StartSlot(_GolfLib::GolfUser& user, const Vector3& tee, const Vector3& ball);
