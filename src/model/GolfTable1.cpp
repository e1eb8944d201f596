/*
 * Limits a putt speed to a whole number from 1 to 18 and flags short distances.
 */
#include "model/GolfTable1.h"

namespace _GolfTemp {

int GolfTable1::Putter_SpeedMin(float speed) {
    // Written as a negation so that NaN also leaves here, before the cast to int.
    if (!(speed >= 2.0f)) {
        return 1;
    }
    return speed >= 18.0f ? 18 : static_cast<int>(speed);
}

int GolfTable1::Putter_GetSpeedMin(float distance) {
    return distance < 45.02f ? 1 : 0;
}

}  // namespace _GolfTemp
