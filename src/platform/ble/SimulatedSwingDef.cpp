/*
 * Works out the club's pose for a sample number directly from that number and the swing's
 * settings, so samples can be asked for in any order and repeat exactly. The sensor pose is the
 * club pose with its components reordered, and the motion function turns seconds into a sample
 * number before asking for it.
 */
#include "platform/ble/SimulatedSwingDef.h"

#include <algorithm>
#include <cmath>

namespace {

// A uniform value in [-1, 1] for a seed and a sample (one round of a 32-bit mix).
float Noise(std::uint32_t seed, int sample, std::uint32_t axis) {
    std::uint32_t h =
        seed * 0x9E3779B1u ^ static_cast<std::uint32_t>(sample) * 0x85EBCA77u ^ axis * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    // Dividing by half the 32-bit range gives 0 to 2, so h = 0 ends as -1 and the largest h as 1.
    return static_cast<float>(h) / 2147483647.5f - 1.0f;
}

// Smooth step for u in 0 .. 1 with zero slope at both ends, so a movement starts and stops without
// a jerk: 0.25 gives about 0.156 and 0.5 gives 0.5. Callers must keep u in that range.
float Ease(float u) {
    return u * u * (3.0f - 2.0f * u);
}

}  // namespace

SimulatedSwingDef SimulatedSwingDef::FullSwing() {
    SimulatedSwingDef d;
    d.m_AddressPitch = -45.0f;
    d.m_HoldSamples = 260;
    d.m_BackSwing = 100.0f;
    d.m_BackSwingSamples = 180;
    d.m_DownSwingSamples = 50;
    d.m_ImpactSlowDown = 0.9f;
    d.m_ImpactDecay = 0.98f;
    d.m_FollowThrough = 120.0f;
    return d;
}

Quaternion SimulatedSwingDef::ClubPose(int sample) const {
    const float hand = m_RightHanded ? 1.0f : -1.0f;
    // Phases last at least one sample, because both lengths are used as divisors below.
    const int back = std::max(m_BackSwingSamples, 1);
    const int down = std::max(m_DownSwingSamples, 1);
    const int takeAway = m_HoldSamples;
    const int top = takeAway + back;
    const int impact = top + down;
    float phi = 0.0f;   // degrees, negative on the back-swing side
    float psi = 0.0f;   // face roll
    float lean = 0.0f;  // shaft lean
    Quaternion extra = Quaternion::identity();
    if (sample >= takeAway) {
        // Held at 1 once the back-swing time is over, so a miss, or a swing that doesn't return,
        // stays at its end pose.
        const float u = std::min(static_cast<float>(sample - takeAway) / back, 1.0f);
        if (m_Drift != 0.0f || m_Lift != Vector2{}) {
            // A miss instead of a take-away: drift forward, or lift.
            phi = m_Drift * Ease(u);
            extra = Quaternion::Euler(m_Lift.x * Ease(u), m_Lift.y * Ease(u), 0.0f);
        } else if (sample <= top || !m_Returns) {
            phi = -m_BackSwing * Ease(u);
            psi = m_Face * Ease(u);
        } else if (sample <= impact) {
            const float n = static_cast<float>(sample - top) / static_cast<float>(down);
            phi = -m_BackSwing + m_BackSwing * n * n;
            psi = m_Face;
            lean = m_ShaftLean * n;
        } else {
            // The parabola's slope at impact is 2 * back / down degrees a sample: the default putt
            // has 2 * 12 / 60 = 0.4, slowed by 0.75 to 0.3.
            const float step = 2.0f * m_BackSwing / static_cast<float>(down) * m_ImpactSlowDown;
            const int k = sample - impact;
            const float d = m_ImpactDecay;
            // Sum of k steps that each shrink by d, in closed form; d = 1 would divide by zero and
            // is a plain product instead. The full swing starts at 3.6 degrees and would approach
            // 3.6 / 0.02 = 180, so its 120 degree limit is what stops it.
            const float travelled =
                d >= 1.0f ? step * static_cast<float>(k)
                          : step * (1.0f - std::pow(d, static_cast<float>(k))) / (1.0f - d);
            phi = std::min(travelled, m_FollowThrough);
            psi = m_Face;
            lean = m_ShaftLean;
        }
    }
    if (sample == m_TwitchSample) {
        phi += 2.0f;
    }
    const Quaternion address = Quaternion::Euler(m_AddressPitch, m_AddressYaw, 0.0f);
    const Vector3 axis = Quaternion::Euler(0.0f, 0.0f, m_Path) * Vector3::up();
    // Factors further right turn in the club's own, already turned frame, so their order matters.
    Quaternion club = address * extra * Quaternion::AngleAxis(hand * phi, axis) *
                      Quaternion::Euler(-lean, 0.0f, hand * psi);
    if (m_Jitter > 0.0f) {
        club = club * Quaternion::Euler(m_Jitter * Noise(m_JitterSeed, sample, 0),
                                        m_Jitter * Noise(m_JitterSeed, sample, 1),
                                        m_Jitter * Noise(m_JitterSeed, sample, 2));
    }
    return club;
}

Quaternion SimulatedSwingDef::SensorPose(int sample) const {
    const Quaternion club = ClubPose(sample);
    return {club.z, club.x, club.y, club.w};
}

std::function<Quaternion(double)> SimulatedSwingDef::Motion() const {
    return [def = *this](double t) {
        // Rounding to the nearest sample absorbs small errors in t: 0.01499 s gives 2.998 and so
        // sample 3, where truncation would repeat sample 2. The lambda holds its own copy of the
        // settings, so later changes to the original don't reach it.
        return def.SensorPose(static_cast<int>(std::lround(t * 200.0)));
    };
}
