#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector2.h"

// A scripted swing for a simulated sensor, sample by sample at 200 samples per second from
// "MDRQ". The club stands at its address pose Euler(pitch, yaw, 0), is held still, turns by phi
// about its own y axis (tilted about its shaft by the path angle) and rolls its face by psi:
//   back-swing: phi eases from 0 to -back over the back-swing samples,
//   down-swing: phi = -back + back (n / N)^2 over N samples, reaching 0 at impact,
//   after impact: the step of the down-swing's end, times the slow-down, then times the decay
//   each sample (1: carried through) until the follow-through angle, where the club stops.
// The face rolls to psi over the back-swing and the shaft leans forward over the down-swing.
// phi's sign is the back-swing side of the hand: a right-handed back-swing turns to negative
// yaw. The defaults are a right-handed putt. The sensor sends the club pose with its axes
// swapped: sensor (x, y, z, w) = club (z, x, y, w).
struct SimulatedSwingDef {
    bool m_RightHanded = true;
    float m_AddressPitch = -70.0f;  // degrees; negative points the club down
    float m_AddressYaw = 0.0f;      // degrees
    int m_HoldSamples = 260;        // still at address before the take-away
    float m_BackSwing = 12.0f;      // degrees at the top
    int m_BackSwingSamples = 100;
    int m_DownSwingSamples = 60;
    float m_ImpactSlowDown = 0.75f;  // step after impact over the step before it
    float m_ImpactDecay = 0.97f;     // per sample after impact; 1 carries through
    float m_FollowThrough = 10.0f;   // degrees past the address line where the club stops
    float m_Face = 0.0f;             // degrees of face roll reached at the top
    float m_Path = 0.0f;             // degrees the turn axis is tilted about the shaft
    float m_ShaftLean = 0.0f;        // degrees of forward lean reached at impact
    std::uint32_t m_JitterSeed = 1;  // seed of the per-sample jitter
    float m_Jitter = 0.0f;           // degrees, largest jitter on each axis

    // Misses. Each replaces the take-away with its own motion, or changes the swing.
    float m_Drift = 0.0f;     // degrees the club drifts the forward way instead of swinging
    Vector2 m_Lift{};         // pitch and yaw (degrees) the club is lifted to instead
    int m_TwitchSample = -1;  // a sample at which the club twitches 2 degrees (-1: none)
    bool m_Returns = true;    // false: the club stays at the top of the back-swing

    // The usual full swing: a driver at a flatter address with a long back-swing. It is a slow
    // swing: the club turns about 3.8 degrees a sample at impact (some 760 degrees a second,
    // a shaft speed near 15 m/s), so a driver carries some 43 m.
    static SimulatedSwingDef FullSwing();

    // The club pose at a sample and the sensor quaternion the sensor sends for it.
    Quaternion ClubPose(int sample) const;
    Quaternion SensorPose(int sample) const;
    // The motion for SimulatedSensor::SetMotion: the sensor pose at t seconds after "MDRQ".
    std::function<Quaternion(double)> Motion() const;
};
