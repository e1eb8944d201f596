#pragma once

#include "platform/core/Vector3.h"

namespace _GolfLib {

// The golf retake record: enough to replay one player's last shot.
struct GolfMulligan {
    bool m_OnCheck = false;  // a retake point is saved
    int m_UserSlot = -1;     // slot of the player it belongs to
    Vector3 m_ShotPos = {};  // where the shot was played from
    int m_HitCount = 0;      // the player's HoleShot_Count before the shot
    int m_HitScore = 0;      // the player's HoleShot_Score before the shot

    void Clear();
};

}  // namespace _GolfLib
