#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AnimationClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

// A state machine of clips on an object. Each named state plays one clip; a state leaves by
// its transitions, each either on a trigger (taken at the next evaluation while the trigger is
// set, which consumes it) or at the end of the clip (an empty trigger: taken when a clip that
// does not loop reaches its length, the time past the end carrying into the next state). A
// clip that neither loops nor has an end transition holds its last pose.
//
// The engine evaluates every animator on an active object once a frame, after Update and the
// due routines, before LateUpdate: triggers, then the state time advances by the scaled frame
// time times `speed`, the events passed fire (each once, also when one long frame passes
// several, and again on every loop), then the state's pose is written into the transforms. It
// keeps its state with or without a display. An inactive animator does not advance; its state
// and time stay until it is active again.
class Animator : public Component {
  public:
    struct Transition {
        std::string trigger;  // empty: at the clip's end
        std::string to;       // the next state
    };
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;  // null: an empty pose of length 0
        std::vector<Transition> transitions;
    };

    Animator();

    // Adds a state; the first one added is the state the animator starts in. A name given twice
    // replaces the earlier state.
    void AddState(State state);
    bool HasState(std::string_view name) const;

    // Plays `state` from its start at the next evaluation; playback resumes after StopPlayback.
    // An unknown name changes nothing (one line in the platform log).
    void Play(std::string_view state);
    // Sets a trigger, kept until a transition takes it or ResetTrigger clears it.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    bool IsTriggerSet(std::string_view trigger) const;
    // Playback speed factor; negative values are taken as 0.
    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed > 0.0f ? speed : 0.0f; }
    // Stops playback where it is: the pose stays, time does not advance, no event fires and no
    // trigger is taken until Play is called.
    void StopPlayback();
    bool playing() const { return playing_; }

    // The current state's name ("" before the first state was added) and its time, s.
    const std::string& currentState() const;
    float stateTime() const { return time_; }

    // One evaluation of `deltaTime` scaled seconds (the engine's frame step).
    void Evaluate(float deltaTime);
    // Every live animator on an active object, in creation order (the engine's frame step).
    static void EvaluateAll(float deltaTime);

  private:
    struct Bound {
        Handle<Transform> target;  // the curve's transform, looked up on first use
        bool looked = false;
    };
    const State* Current() const;
    void Enter(int index);
    void FireEvents(const AnimationClip& clip, float from, float to, bool includeFrom);
    void ApplyPose();
    int IndexOf(std::string_view name) const;

    std::vector<State> states_;
    std::vector<std::vector<Bound>> bound_;  // per state, per curve
    std::vector<std::string> triggers_;
    int current_ = -1;
    float time_ = 0.0f;     // s into the current state
    bool entered_ = false;  // the current state's start (time 0) has been evaluated
    bool playing_ = true;
    std::uint64_t entries_ = 0;  // counts state entries, so an event's Play is noticed
    float speed_ = 1.0f;
};
