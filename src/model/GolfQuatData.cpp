#include "model/GolfQuatData.h"

namespace _GolfLib {

void GolfQuatData::SetClear() {
    const int shotNum = m_ShotNum;
    const int slot = m_Slot;
    *this = GolfQuatData(slot);
    m_ShotNum = shotNum;
}

}  // namespace _GolfLib
