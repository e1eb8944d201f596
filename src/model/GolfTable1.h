#pragma once

namespace _GolfTemp {

// Putter speed clamps beside the putter tables; stateless.
class GolfTable1 {
  public:
    // The speed truncated toward zero to a whole number: 1 when that is below 2, at most 18
    // (NaN counts as below 2).
    static int Putter_SpeedMin(float speed);
    // 1 when the distance is below 45.02 m (the level row's last roll distance), else 0.
    static int Putter_GetSpeedMin(float distance);
    static float Putter_Dist(float distance, float heightAngle) {
        (void)distance;
        (void)heightAngle;
        return 0.0f;
    }
    static float Putter_SpeedMax(float clubSpeed) {
        (void)clubSpeed;
        return 0.0f;
    }
};

}  // namespace _GolfTemp
