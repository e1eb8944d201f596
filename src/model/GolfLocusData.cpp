/*
 * Looks up a trace point by index, giving nullptr outside the list.
 */
#include "model/GolfLocusData.h"

namespace _GolfLib {

const GolfLocus* GolfLocusData::List_Slot(int i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= m_List.size()) {
        return nullptr;
    }
    // Points into m_List, so it may dangle after List_Add or List_Clear.
    return &m_List[static_cast<std::size_t>(i)];
}

}  // namespace _GolfLib
