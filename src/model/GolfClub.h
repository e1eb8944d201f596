#pragma once

namespace _GolfLib {

// Club codes as the records store them (int fields such as a ball's m_Club). The tens digit
// groups the class: 1 driver, 13 and 15 woods, 23 to 29 irons, 41 to 43 wedges, 51 putter.
enum class _GOLF_CLUB : int {
    NO = 0,
    DRIVER = 1,
    WOOD3 = 13,
    WOOD5 = 15,
    IRON3 = 23,
    IRON4 = 24,
    IRON5 = 25,
    IRON6 = 26,
    IRON7 = 27,
    IRON8 = 28,
    IRON9 = 29,
    WEDGE_P = 41,
    WEDGE_A = 42,
    WEDGE_S = 43,
    PUTTER = 51,
};

}  // namespace _GolfLib
