#pragma once

namespace _GolfTemp {

// The putter roll and break tables, a stateless service (one instance is gTableMgr of
// GolfDocment): how far a putt rolls for its launch speed on a slope, and how far a side slope
// bends a putt of a given length. Lookups in fixed tables with linear interpolation.
//
// Slope code: the angle in degrees taken to one decimal (the number formatter, midpoints away
// from zero), times 10 as a whole number k; k above 50 gives 50, below -50 gives -50, else k
// truncated toward zero to a multiple of 5 (AngleType01) or of 10 (AngleType02). So codes run
// from -50 to 50, always rounded toward level; positive codes are uphill (the U rows), negative
// downhill (the D rows). A non-finite angle gives the level code 0.
class GolfTableMgr {
  public:
    static constexpr int kCodeMax = 50;
    static constexpr int kSpeedIndexMax = 20;
    static constexpr int kLengthIndexMax = 30;

    // Expected roll distance in metres for a launch speed (scene units per second) on a slope:
    // the code's row at the whole speeds either side (truncated toward zero, limited to 0 to 20),
    // interpolated; from speed 20 on the row's last value, at -1 and below 0. A non-finite speed
    // gives 0.
    static float Putter_SpeedToDist(float speed, float slopeAngle);
    // Expected break in metres of a putt of `length` metres across a side slope (either sign):
    // interpolated linearly between whole degrees of slope (at most 5), the two whole lengths
    // around `length` averaged half and half. Never negative; the caller applies the direction.
    // Non-finite input gives 0.
    static float Putter_DistToSide(float length, float sideAngle);

    static int AngleType01(float angle);
    static int AngleType02(float angle);

    // The roll table at a whole speed 0 to 20 for a code; a speed index outside that range
    // gives the row's value at 20, a code that is none of the 21 the level row.
    static float Putter_SpeedToDist_Angle(int speedIndex, int code);
    static float Putter_SpeedToDist_AngleU050(int speedIndex);
    static float Putter_SpeedToDist_AngleU045(int speedIndex);
    static float Putter_SpeedToDist_AngleU040(int speedIndex);
    static float Putter_SpeedToDist_AngleU035(int speedIndex);
    static float Putter_SpeedToDist_AngleU030(int speedIndex);
    static float Putter_SpeedToDist_AngleU025(int speedIndex);
    static float Putter_SpeedToDist_AngleU020(int speedIndex);
    static float Putter_SpeedToDist_AngleU015(int speedIndex);
    static float Putter_SpeedToDist_AngleU010(int speedIndex);
    static float Putter_SpeedToDist_AngleU005(int speedIndex);
    static float Putter_SpeedToDist_Angle000(int speedIndex);
    static float Putter_SpeedToDist_AngleD005(int speedIndex);
    static float Putter_SpeedToDist_AngleD010(int speedIndex);
    static float Putter_SpeedToDist_AngleD015(int speedIndex);
    static float Putter_SpeedToDist_AngleD020(int speedIndex);
    static float Putter_SpeedToDist_AngleD025(int speedIndex);
    static float Putter_SpeedToDist_AngleD030(int speedIndex);
    static float Putter_SpeedToDist_AngleD035(int speedIndex);
    static float Putter_SpeedToDist_AngleD040(int speedIndex);
    static float Putter_SpeedToDist_AngleD045(int speedIndex);
    static float Putter_SpeedToDist_AngleD050(int speedIndex);

    // The break table at a whole length 1 to 30 m for codes 10, 20, 30, 40 and 50 (1 to 5
    // degrees); any other code, and a length index outside 1 to 30, gives 0.
    static float Putter_DistToSide_Angle(int lengthIndex, int code);
    static float Putter_DistToSide_Angle000(int lengthIndex);
    static float Putter_DistToSide_Angle010(int lengthIndex);
    static float Putter_DistToSide_Angle020(int lengthIndex);
    static float Putter_DistToSide_Angle030(int lengthIndex);
    static float Putter_DistToSide_Angle040(int lengthIndex);
    static float Putter_DistToSide_Angle050(int lengthIndex);
};

}  // namespace _GolfTemp
