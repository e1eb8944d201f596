/*
 * Trims and reads the practice results; trimming from the front shifts the positions of those
 * kept.
 */
#include "model/GolfTempMgr.h"

namespace _GolfLib {

void GolfTempMgr::PutResult_ListMaxDel(int keep) {
    if (keep < 0 || PutResult_List.size() <= static_cast<std::size_t>(keep)) {
        return;
    }
    // With 12 results and keep 10, the two oldest go.
    const auto excess = static_cast<std::ptrdiff_t>(PutResult_List.size()) - keep;
    PutResult_List.erase(PutResult_List.begin(), PutResult_List.begin() + excess);
}

const GolfTempData01* GolfTempMgr::PutResult_ListSlot(int i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= PutResult_List.size()) {
        return nullptr;
    }
    // Points into the vector, so adding or trimming can invalidate it.
    return &PutResult_List[static_cast<std::size_t>(i)];
}

}  // namespace _GolfLib
