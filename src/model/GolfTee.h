#pragma once

namespace _GolfLib {

// Tee colours; each is also the slot of the per-tee arrays of a hole.
enum class _GOLF_TEE : int {
    RED = 0,
    YELLOW = 1,
    WHITE = 2,
    BLUE = 3,
    BLACK = 4,
};

}  // namespace _GolfLib
