/*
 * Advances each animator's state machine by one frame and writes the sampled pose into transforms.
 * AddState keeps states_ and bound_ at equal length, so current_ indexes both, and Enter is the
 * one place that changes it. Evaluate first takes triggers, then spends the frame's time across
 * one or more states while firing events, and ends in ApplyPose, which samples the curves at
 * time_. Events run handlers in the middle of that work, and those may call Play or StopPlayback,
 * so entries_ and playing_ are checked again after events fire.
 */
#include "platform/engine/Animator.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/os/PlatformLog.h"

namespace {

// Live animators in creation order; destroyed ones are dropped at the next pass.
std::vector<Handle<Animator>>& Registry() {
    static std::vector<Handle<Animator>> animators;
    return animators;
}

// State changes one evaluation follows at most (trigger hops, ends of short clips, laps), so
// a ring of empty states can never hold a frame.
constexpr int kMaxSteps = 64;

const std::string kNoState;

}  // namespace

Animator::Animator() {
    Registry().push_back(Handle<Animator>(this));
}

void Animator::AddState(State state) {
    const int at = IndexOf(state.name);
    // Counted before the move below, which leaves state.clip null.
    const std::size_t curves = state.clip != nullptr ? state.clip->curves.size() : 0;
    if (at >= 0) {
        // The replacement keeps its index, so current_ stays valid and time_ runs on if this state
        // is playing. Its bindings start afresh because the new curves may name other paths.
        states_[static_cast<std::size_t>(at)] = std::move(state);
        bound_[static_cast<std::size_t>(at)].assign(curves, {});
        return;
    }
    states_.push_back(std::move(state));
    bound_.emplace_back(curves);
    if (current_ < 0) {
        Enter(0);
    }
}

bool Animator::HasState(std::string_view name) const {
    return IndexOf(name) >= 0;
}

void Animator::Play(std::string_view state) {
    const int at = IndexOf(state);
    if (at < 0) {
        PlatformLog::Write("Animator: no state '" + std::string(state) + "' on '" +
                           (gameObject() != nullptr ? gameObject()->name() : std::string()) + "'");
        return;
    }
    Enter(at);
    playing_ = true;
}

void Animator::SetTrigger(std::string_view trigger) {
    // A trigger is held at most once, so setting it twice before an evaluation still pays for a
    // single transition.
    if (!IsTriggerSet(trigger)) {
        triggers_.emplace_back(trigger);
    }
}

void Animator::ResetTrigger(std::string_view trigger) {
    std::erase(triggers_, trigger);
}

bool Animator::IsTriggerSet(std::string_view trigger) const {
    return std::find(triggers_.begin(), triggers_.end(), trigger) != triggers_.end();
}

void Animator::StopPlayback() {
    playing_ = false;
}

const std::string& Animator::currentState() const {
    const State* s = Current();
    return s != nullptr ? s->name : kNoState;
}

const Animator::State* Animator::Current() const {
    return current_ >= 0 ? &states_[static_cast<std::size_t>(current_)] : nullptr;
}

int Animator::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// entries_ rises even when index is already current, so a replay of the same state can be told
// from no change. Clearing entered_ lets events at time 0 fire in the next pass.
void Animator::Enter(int index) {
    current_ = index;
    time_ = 0.0f;
    entered_ = false;
    ++entries_;
}

// The window excludes `from` unless includeFrom is set, and includes `to`. With steps 0 to 0.5 and
// 0.5 to 1, an event at 0.5 fires in the first step only. Events fire in list order, not sorted by
// time.
void Animator::FireEvents(const AnimationClip& clip, float from, float to, bool includeFrom) {
    for (const AnimationClip::Event& e : clip.events) {
        const bool after = includeFrom ? e.time >= from : e.time > from;
        if (after && e.time <= to && gameObject() != nullptr) {
            gameObject()->SendMessage(e.method, std::to_string(e.code));
        }
    }
}

void Animator::Evaluate(float deltaTime) {
    if (!playing_ || current_ < 0) {
        return;
    }
    int steps = 0;
    // Triggers first: a trigger set this frame switches before the time advances.
    for (bool moved = true; moved && steps < kMaxSteps; ++steps) {
        moved = false;
        for (const Transition& t : Current()->transitions) {
            // An end transition is skipped here, and a trigger whose target state is unknown is
            // not consumed by that transition.
            const int to = t.trigger.empty() ? -1 : IndexOf(t.to);
            if (to >= 0 && IsTriggerSet(t.trigger)) {
                ResetTrigger(t.trigger);
                Enter(to);
                moved = true;
                // Current() is now another state, so this transition list must be left. The outer
                // loop then scans the new state's list, which lets two set triggers make two hops
                // in one evaluation.
                break;
            }
        }
    }
    float remaining = deltaTime > 0.0f ? deltaTime * speed_ : 0.0f;
    for (; steps < kMaxSteps; ++steps) {
        const State& state = *Current();
        const AnimationClip* clip = state.clip.get();
        const float length = clip != nullptr ? clip->length : 0.0f;
        const bool first = !entered_;
        // Set before events fire; set later, it would overwrite the reset made by a handler's
        // Play.
        entered_ = true;
        const float from = time_;
        const float to = from + remaining;
        const std::uint64_t entries = entries_;
        if (clip != nullptr && clip->loop && length > 0.0f) {
            if (to < length) {
                time_ = to;
                FireEvents(*clip, from, to, first);
                break;
            }
            FireEvents(*clip, from, length, first);
            if (entries != entries_ || !playing_) {
                break;  // an event changed the state or stopped playback
            }
            // With length 1, time 0.75 and 0.5 s to spend, `to` is 1.25: events up to 1 fire, then
            // the next lap starts at 0 with 0.25 left.
            remaining = to - length;
            Enter(current_);
            continue;
        }
        // Holds time_ at the end of the clip, with a negative length counted as 0. On later frames
        // of a held clip the event window is empty, so its last events do not repeat.
        time_ = std::min(to, std::max(length, 0.0f));
        if (clip != nullptr) {
            FireEvents(*clip, from, time_, first);
        }
        if (entries != entries_ || !playing_ || to < length) {
            break;
        }
        int next = -1;
        // The first end transition decides; if its target is unknown, later ones are not tried and
        // the pose is held.
        for (const Transition& t : state.transitions) {
            if (t.trigger.empty()) {
                next = IndexOf(t.to);
                break;
            }
        }
        if (next < 0) {
            break;  // holds the last pose
        }
        remaining = to - std::max(length, 0.0f);
        Enter(next);
    }
    ApplyPose();
}

void Animator::ApplyPose() {
    const State* state = Current();
    // A state without a clip writes nothing, so the transforms keep what was last written to them.
    if (state == nullptr || state->clip == nullptr) {
        return;
    }
    std::vector<Bound>& bound = bound_[static_cast<std::size_t>(current_)];
    const std::vector<AnimationClip::Curve>& curves = state->clip->curves;
    for (std::size_t i = 0; i < curves.size() && i < bound.size(); ++i) {
        const AnimationClip::Curve& curve = curves[i];
        Bound& b = bound[i];
        // The lookup is repeated once the target no longer exists, so a replacement child under
        // the same path can be bound.
        if (!b.looked || !b.target.exists()) {
            b.looked = true;
            b.target =
                Handle<Transform>(curve.path.empty() ? transform() : transform()->Find(curve.path));
        }
        Transform* t = b.target.get();
        if (t == nullptr) {
            continue;
        }
        const Vector3 v = AnimationClip::Sample(curve, time_);
        switch (curve.property) {
            case AnimationClip::Property::LocalPosition:
                t->setLocalPosition(v);
                break;
            case AnimationClip::Property::LocalEulerAngles:
                t->setLocalEulerAngles(v);
                break;
            case AnimationClip::Property::LocalScale:
                t->setLocalScale(v);
                break;
        }
    }
}

void Animator::EvaluateAll(float deltaTime) {
    std::vector<Handle<Animator>>& all = Registry();
    std::erase_if(all, [](const Handle<Animator>& h) { return !h.exists(); });
    // Over a copy kept between frames: an event may create animators or destroy objects.
    static std::vector<Handle<Animator>> pass;
    pass.assign(all.begin(), all.end());
    for (const Handle<Animator>& h : pass) {
        // Resolved again at its turn, since an earlier animator's event may have destroyed or
        // disabled this one.
        Animator* a = h.get();
        if (a != nullptr && a->isActiveAndEnabled()) {
            a->Evaluate(deltaTime);
        }
    }
}
