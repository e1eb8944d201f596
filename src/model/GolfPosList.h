#pragma once

#include <vector>

#include "platform/core/Vector3.h"

namespace _GolfLib {

// The corner points of one drop area of a hole, world frame (m), in marker order.
struct GolfPosList {
    std::vector<Vector3> mList;
};

}  // namespace _GolfLib
