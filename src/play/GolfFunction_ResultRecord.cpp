/*
 * Turns a measured ball speed and raw swing sample counts into the speed and tempo fields of a
 * result record. The putter factor is looked up separately and handed to Speeds, which replaces it
 * for the four other club classes. No state is kept between calls, but club speeds and too-short
 * swing times use random draws, so equal input can give different records.
 */
#include "play/GolfFunction_ResultRecord.h"

#include <array>
#include <cmath>

#include "model/GolfBall.h"
#include "model/GolfTempData01.h"
#include "platform/core/Random.h"

using namespace _GolfLib;

namespace _GolfFunction {

namespace {

// Rows must stay in descending order of `above`, because the first row that is exceeded decides.
struct SpeedStep {
    float above;  // m/s the measured speed must exceed
    float factor;
};

// The putter's ball-speed factors, fastest first; slower putts take kPuttSlowest.
constexpr std::array<SpeedStep, 16> kPuttFactors = {{{10.93f, 0.917f},
                                                     {10.52f, 0.924f},
                                                     {10.12f, 0.932f},
                                                     {9.74f, 0.927f},
                                                     {9.3f, 0.95f},
                                                     {8.9f, 0.945f},
                                                     {8.45f, 0.972f},
                                                     {8.02f, 0.984f},
                                                     {7.59f, 0.998f},
                                                     {7.13f, 1.013f},
                                                     {6.66f, 1.031f},
                                                     {6.18f, 1.06f},
                                                     {5.71f, 1.067f},
                                                     {5.22f, 1.105f},
                                                     {4.71f, 1.119f},
                                                     {4.15f, 1.173f}}};
// Also covers a speed of exactly 4.15, since the rows compare strictly.
constexpr float kPuttSlowest = 1.174f;

}  // namespace

// For v = 9.0 the rows down to 9.3 fail and 8.9 is exceeded, giving 0.945.
float GolfFunction_ResultRecord::PutterFactor(float v) {
    for (const SpeedStep& step : kPuttFactors) {
        if (v > step.above) {
            return step.factor;
        }
    }
    return kPuttSlowest;
}

void GolfFunction_ResultRecord::Speeds(GolfTempData01& record, const GolfBall& ball, float v,
                                       float putterFactor) {
    // These defaults serve the putter and any club outside the four classes below.
    float factor = putterFactor;
    float lo = 1.01f;
    float hi = 1.05f;
    if (ball.ClubType_Driver()) {
        factor = 1.02f;
        lo = 1.45f;
        hi = 1.49f;
    } else if (ball.ClubType_Wood()) {
        factor = 1.11f;
        lo = 1.36f;
        hi = 1.40f;
    } else if (ball.ClubType_Iron()) {
        factor = 1.12f;
        lo = 1.30f;
        hi = 1.34f;
    } else if (ball.ClubType_Wedge()) {
        factor = 1.13f;
        lo = 1.15f;
        hi = 1.19f;
    }
    record.m_Shot_SpeedBall = v * factor;
    // Uses the scaled ball speed, so it must follow the line above. A driver at v = 50 gives a
    // ball speed of 51 and a club speed between about 34.2 and 35.2.
    record.m_Shot_SpeedClub = record.m_Shot_SpeedBall / Random::Range(lo, hi);
}

// A swing that fails the checks leaves the tempo fields as they came in; m_Tempo_Check is not
// cleared here.
void GolfFunction_ResultRecord::Tempo(GolfTempData01& record, bool putter, bool check1, int count1,
                                      bool check2, int count2) {
    const float c1 = static_cast<float>(count1) * kTempoSample;
    const float c2 = static_cast<float>(count2) * kTempoSample;
    if (putter) {
        // A down swing of no samples gives no ratio, like a back swing of none.
        const float ratio = (c2 == 0.0f || c1 == 0.0f) ? 0.0f : c2 / c1;
        if (ratio >= 0.7f && ratio <= 10.0f) {
            record.m_Tempo_Check = true;
            record.m_Tempo_Ratio = ratio;
            record.m_Tempo_TimeBack = c2;
            record.m_Tempo_TimeDown = c1;
        }
    } else if (check1 && check2) {
        // Full swings move 0.1 s from back to down: 40 and 200 samples (0.2 s and 1.0 s) become
        // 0.3 s down and 0.9 s back, ratio 3.
        float down = std::fabs(c1 + 0.1f);
        if (down < 0.2f) {
            // The replacement keeps `down` at 0.2 s or more, so the division below cannot meet
            // zero.
            down = Random::Range(0.211f, 0.261f);
        }
        float back = std::fabs(c2 - 0.1f);
        if (back < 0.4f) {
            back = Random::Range(0.411f, 0.461f);
        }
        const float ratio = back / down;
        if (ratio < 10.0f) {
            record.m_Tempo_Check = true;
            record.m_Tempo_Ratio = ratio;
            record.m_Tempo_TimeBack = back;
            record.m_Tempo_TimeDown = down;
        }
    }
}

}  // namespace _GolfFunction
