#include "model/GolfSenData.h"

namespace _GolfLib {

GolfSenData::GolfSenData() {
    m_Move_Data.reserve(kMoveDataCount);
    for (int slot = 0; slot < kMoveDataCount; ++slot) {
        m_Move_Data.emplace_back(slot);
    }
}

void GolfSenData::Move_DataClear() {
    for (GolfQuatData& sample : m_Move_Data) {
        sample.SetClear();
    }
}

}  // namespace _GolfLib
