#pragma once

namespace _GolfLib {
struct GolfBall;
struct GolfTempData01;
}  // namespace _GolfLib

namespace _GolfFunction {

// The speeds and tempo of a practice result record, shared by the gateball practice and the
// golf ball's stop records.
struct GolfFunction_ResultRecord {
    static constexpr float kTempoSample = 0.005f;  // s per tempo sample

    // The putter's ball-speed factor for a measured ball speed v (m/s), fastest row first.
    static float PutterFactor(float v);
    // Ball speed = v times the club class's factor (`putterFactor` for the putter and any other
    // club), club speed = that divided by a random divisor of the class's range.
    static void Speeds(_GolfLib::GolfTempData01& record, const _GolfLib::GolfBall& ball, float v,
                       float putterFactor);
    // The tempo from the shot's sample counts: down = count1, back = count2 (5 ms each).
    static void Tempo(_GolfLib::GolfTempData01& record, bool putter, bool check1, int count1,
                      bool check2, int count2);
};

}  // namespace _GolfFunction
