/*
 * Looks up flight traces by index and drops the oldest one when the list has reached a limit.
 */
#include "model/GolfLocusMgr.h"

namespace _GolfLib {

namespace {

// Deduces List as const or not, so both ListData_Slot overloads share one range check.
template <class List>
auto* SlotOf(List& list, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < list.size() ? &list[static_cast<std::size_t>(i)]
                                                               : nullptr;
}

}  // namespace

GolfLocusData* GolfLocusMgr::ListData_Slot(int i) {
    return SlotOf(m_ListData, i);
}

const GolfLocusData* GolfLocusMgr::ListData_Slot(int i) const {
    return SlotOf(m_ListData, i);
}

void GolfLocusMgr::ListData_MaxCount(int n) {
    // An empty list has nothing to remove, whatever n is.
    if (!m_ListData.empty() && static_cast<long long>(m_ListData.size()) >= n) {
        // The remaining traces move down one index, and pointers from ListData_Slot become
        // invalid. With n = 5 and five traces held, four remain.
        m_ListData.erase(m_ListData.begin());
    }
}

}  // namespace _GolfLib
