#include "platform/core/Vector3.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Mathf.h"

float Vector3::Angle(const Vector3& a, const Vector3& b) {
    // The product of squared lengths is taken in double so long or short vectors neither
    // overflow nor vanish; the ratio and the angle stay in float as the game computes them.
    const double d =
        std::sqrt(static_cast<double>(a.sqrMagnitude()) * static_cast<double>(b.sqrMagnitude()));
    if (d < 1e-15) {
        return 0.0f;
    }
    const float c = std::clamp(Dot(a, b) / static_cast<float>(d), -1.0f, 1.0f);
    return std::acos(c) * Mathf::Rad2Deg;
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& n) {
    const float nn = Dot(n, n);
    if (nn < Mathf::Epsilon) {
        return zero();
    }
    return n * (Dot(v, n) / nn);
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    const float angle = Angle(from, to);
    return Dot(axis, Cross(from, to)) < 0.0f ? -angle : angle;
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    const float sq = v.sqrMagnitude();
    if (sq > maxLength * maxLength) {
        return v * (maxLength / std::sqrt(sq));
    }
    return v;
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
    const Vector3 d = target - current;
    const float dist = d.magnitude();
    if (dist <= maxDistance || dist == 0.0f) {
        return target;
    }
    return current + d * (maxDistance / dist);
}
