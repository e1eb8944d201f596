/*
 * Puts the golf retake record back to its empty state, with -1 for no player.
 */
#include "model/GolfMulligan.h"

namespace _GolfLib {

void GolfMulligan::Clear() {
    m_OnCheck = false;
    m_UserSlot = -1;
    m_ShotPos = Vector3::zero();
    m_HitCount = 0;
    m_HitScore = 0;
}

}  // namespace _GolfLib
