#pragma once

namespace _GolfLib {

// The putter roll and break tables, a stateless service; the putter-table work fills in its
// lookups.
struct GolfTableMgr {};

}  // namespace _GolfLib
