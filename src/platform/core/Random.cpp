/*
 * Turns a seed into a stream of 32-bit numbers and shapes these into floats, whole numbers and
 * disc points. The public draws look at the script queue first and step the generator only when it
 * is empty, so a scripted draw leaves the seeded sequence where it was. Reseeding does not touch
 * the queue.
 */
#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "platform/core/Mathf.h"

namespace {

// Advances x as well as returning a mixed value, so the two calls in InitState yield different
// words from one seed.
std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint32_t EntropySeed() {
    try {
        std::random_device rd;
        return rd();
    } catch (...) {
        return 0x2545F491u;  // no entropy source: a fixed seed is still a working game
    }
}

constexpr std::uint32_t Rotl(std::uint32_t x, int k) {
    // k must be 1 to 31: a shift by 32 is undefined.
    return (x << k) | (x >> (32 - k));
}

float ClampScripted(double v, float lo, float hi) {
    // std::clamp would hand a NaN back. Clamping before the cast keeps a huge double from
    // overflowing float.
    if (std::isnan(v)) {
        return lo;
    }
    return static_cast<float>(std::clamp(v, static_cast<double>(lo), static_cast<double>(hi)));
}

}  // namespace

RandomSource::RandomSource() : RandomSource(EntropySeed()) {}

RandomSource::RandomSource(std::uint32_t seed) {
    InitState(seed);
}

void RandomSource::InitState(std::uint32_t seed) {
    std::uint64_t x = seed;
    const std::uint64_t a = SplitMix64(x);
    const std::uint64_t b = SplitMix64(x);
    m_State[0] = static_cast<std::uint32_t>(a);
    m_State[1] = static_cast<std::uint32_t>(a >> 32);
    m_State[2] = static_cast<std::uint32_t>(b);
    m_State[3] = static_cast<std::uint32_t>(b >> 32);
    if ((m_State[0] | m_State[1] | m_State[2] | m_State[3]) == 0) {
        m_State[0] = 1;  // the all-zero state would stay zero forever
    }
}

std::uint32_t RandomSource::NextU32() {
    std::uint32_t* s = m_State;
    // The result comes from the state before this step; the updates below depend on their order,
    // since each uses words already changed.
    const std::uint32_t result = Rotl(s[1] * 5u, 7) * 9u;
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

bool RandomSource::TakeScripted(double& v) {
    if (m_Script.empty()) {
        return false;
    }
    v = m_Script.front();
    m_Script.pop_front();
    return true;
}

// 24 random bits over 2^24 - 1 steps: every float k / (2^24 - 1), 0 and 1 included.
float RandomSource::NextUnit() {
    // 24 bits fit a float exactly, so the conversion does not round.
    return static_cast<float>(NextU32() >> 8) * (1.0f / 16777215.0f);
}

// Uniform in [0, span) without modulo bias (Lemire's multiply-and-reject).
std::uint32_t RandomSource::NextBelow(std::uint32_t span) {
    // The high word is the result and the low word decides rejection. For span 6 the threshold is
    // 4; a draw of 0x80000001 gives high word 3 and low word 6, so 3 is accepted.
    std::uint64_t m = static_cast<std::uint64_t>(NextU32()) * span;
    std::uint32_t low = static_cast<std::uint32_t>(m);
    if (low < span) {
        const std::uint32_t threshold = (0u - span) % span;
        while (low < threshold) {
            // A rejection steps the generator again, so one draw may advance the state more than
            // once.
            m = static_cast<std::uint64_t>(NextU32()) * span;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<std::uint32_t>(m >> 32);
}

float RandomSource::value() {
    if (double v = 0.0; TakeScripted(v)) {
        return ClampScripted(v, 0.0f, 1.0f);
    }
    return NextUnit();
}

float RandomSource::Range(float min, float max) {
    if (double v = 0.0; TakeScripted(v)) {
        return ClampScripted(v, std::min(min, max), std::max(min, max));
    }
    const float t = NextUnit();
    // The ends are returned as given so both are reachable despite rounding in the blend.
    if (t <= 0.0f) {
        return min;
    }
    if (t >= 1.0f) {
        return max;
    }
    return min + (max - min) * t;
}

int RandomSource::Range(int min, int max) {
    if (double v = 0.0; TakeScripted(v)) {
        // The scripted value is already consumed, even for an empty range.
        if (max <= min || std::isnan(v)) {
            return min;
        }
        // For Range(0, 5) a scripted 7.9 floors to 7 and clamps to 4.
        const double whole = std::floor(v);
        return static_cast<int>(
            std::clamp(whole, static_cast<double>(min), static_cast<double>(max) - 1.0));
    }
    if (max <= min) {
        NextU32();  // still one draw, so a sequence of calls stays aligned
        return min;
    }
    // Widened because max - min can overflow int; the largest span, 4294967295, still fits 32
    // bits.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(static_cast<std::int64_t>(min) + NextBelow(span));
}

Vector2 RandomSource::insideUnitCircle() {
    // Area grows with the square of the radius, so the root keeps points from crowding the centre:
    // a draw of 0.25 gives radius 0.5.
    const float radius = std::sqrt(value());
    const float angle = value() * 2.0f * Mathf::PI;
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

void RandomSource::Script(std::vector<double> values) {
    m_Script.insert(m_Script.end(), values.begin(), values.end());
}

void RandomSource::ClearScript() {
    m_Script.clear();
}

int RandomSource::ScriptedLeft() const {
    return static_cast<int>(m_Script.size());
}

RandomSource& Random::Main() {
    // Created and seeded on the first call.
    static RandomSource source;
    return source;
}
