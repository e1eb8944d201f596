#pragma once

#include <vector>

#include "model/GolfTempData01.h"

namespace _GolfLib {

// The results of the current practice, oldest first; producers cut it to the last 10.
struct GolfTempMgr {
    std::vector<GolfTempData01> PutResult_List;

    void PutResult_ListAdd(const GolfTempData01& result) { PutResult_List.push_back(result); }
    // Removes the oldest results so that at most `keep` remain; a negative count changes
    // nothing.
    void PutResult_ListMaxDel(int keep);
    // The result at position i (0 the oldest), or none out of range.
    const GolfTempData01* PutResult_ListSlot(int i) const;
    void PutResult_ListClear() { PutResult_List.clear(); }
};

}  // namespace _GolfLib
