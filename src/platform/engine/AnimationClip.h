#pragma once

#include <string>
#include <vector>

#include "platform/core/Vector3.h"

// A clip of an Animator: keyframed local transforms of the animated object and its children,
// a length, a loop switch and events at times. Values between two keys are blended linearly;
// before the first key the first value holds, after the last key the last one. Rotations are
// keyed as local Euler angles in degrees and blended angle by angle, so a key can turn further
// than half a turn.
struct AnimationClip {
    enum class Property { LocalPosition, LocalEulerAngles, LocalScale };
    struct Key {
        float time = 0.0f;  // s from the clip's start
        Vector3 value = Vector3::zero();
    };
    struct Curve {
        std::string path;  // a child path from the animated object ("" the object itself)
        Property property = Property::LocalPosition;
        std::vector<Key> keys;  // in time order
    };
    // At `time` the animator sends SendMessage(method, "<code>") to its own object.
    struct Event {
        float time = 0.0f;  // s from the clip's start
        std::string method;
        int code = 0;
    };

    std::string name;
    float length = 1.0f;  // s; a clip of length 0 or less holds its first pose
    bool loop = false;
    std::vector<Curve> curves;
    std::vector<Event> events;

    // The curve's value at `time` (zero for a curve without keys).
    static Vector3 Sample(const Curve& curve, float time) {
        const std::vector<Key>& k = curve.keys;
        if (k.empty()) {
            return Vector3::zero();
        }
        if (time <= k.front().time) {
            return k.front().value;
        }
        for (std::size_t i = 1; i < k.size(); ++i) {
            if (time < k[i].time) {
                const float span = k[i].time - k[i - 1].time;
                const float f = span > 0.0f ? (time - k[i - 1].time) / span : 1.0f;
                return k[i - 1].value + (k[i].value - k[i - 1].value) * f;
            }
        }
        return k.back().value;
    }
};
