#include "platform/engine/Animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "support/Harness.h"

namespace {

// Writes down every message its object receives, as "method:argument".
class Recorder : public Component {
  public:
    std::vector<std::string> got;
    void OnMessage(const std::string& name, const std::string& argument) override {
        got.push_back(name + ":" + argument);
    }
};

// Sets a trigger in Update and reads the state in LateUpdate of the same frame.
class TriggerInUpdate : public Component {
  public:
    Handle<Animator> animator;
    std::string seenInLate;
    void Update() override { animator->SetTrigger("Go"); }
    void LateUpdate() override { seenInLate = animator->currentState(); }
};

std::shared_ptr<AnimationClip> Clip(std::string name, float length, bool loop,
                                    std::vector<AnimationClip::Event> events = {}) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->length = length;
    clip->loop = loop;
    clip->events = std::move(events);
    return clip;
}

class AnimatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        object = GameObject::Create("Rig");
        child = GameObject::Create("Arm", object->transform());
        recorder = object->AddComponent<Recorder>();
        animator = object->AddComponent<Animator>();
    }
    Harness harness;
    GameObject* object = nullptr;
    GameObject* child = nullptr;
    Recorder* recorder = nullptr;
    Animator* animator = nullptr;
};

// Keys of the object and of a child are blended linearly and hold outside their range; a
// clip without an end transition holds its last pose.
TEST_F(AnimatorTest, ClipsMoveTheObjectAndItsChildrenBetweenTheirKeys) {
    auto clip = Clip("Swing", 1.0f, false);
    clip->curves.push_back({"",
                            AnimationClip::Property::LocalPosition,
                            {{0.0f, {0.0f, 0.0f, 0.0f}}, {1.0f, {2.0f, 0.0f, 0.0f}}}});
    clip->curves.push_back({"Arm",
                            AnimationClip::Property::LocalEulerAngles,
                            {{0.5f, {0.0f, 0.0f, 0.0f}}, {1.0f, {0.0f, 0.0f, 90.0f}}}});
    animator->AddState({"Swing", clip, {}});
    harness.Step(1, 0.25f);
    EXPECT_NEAR(object->transform()->localPosition().x, 0.5f, 1e-5f);
    EXPECT_NEAR(child->transform()->localEulerAngles().z, 0.0f, 1e-4f);
    harness.Step(2, 0.25f);
    EXPECT_NEAR(object->transform()->localPosition().x, 1.5f, 1e-5f);
    EXPECT_NEAR(child->transform()->localEulerAngles().z, 45.0f, 1e-3f);
    harness.Step(2, 0.25f);
    EXPECT_NEAR(object->transform()->localPosition().x, 2.0f, 1e-5f);
    EXPECT_NEAR(child->transform()->localEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_EQ(animator->currentState(), "Swing");
    EXPECT_FLOAT_EQ(animator->stateTime(), 1.0f);
}

// One long frame that passes several events, the clip's end and the next state fires each
// event once, in clip order, and carries the time past the end into the next state; a loop
// fires its events again on every lap.
TEST_F(AnimatorTest, EveryEventPassedFiresOnceAlsoInOneLongFrame) {
    animator->AddState(
        {"Up",
         Clip("Up", 0.3f, false, {{0.0f, "Ev", 1}, {0.1f, "Ev", 2}, {0.3f, "Ev", 3}}),
         {{"", "Lap"}}});
    animator->AddState({"Lap", Clip("Lap", 0.1f, true, {{0.05f, "Ev", 9}}), {}});
    harness.Step(1, 1.0f / 3.0f);  // 0.333 s: all of Up and 0.033 s of Lap
    EXPECT_EQ(recorder->got, (std::vector<std::string>{"Ev:1", "Ev:2", "Ev:3"}));
    EXPECT_EQ(animator->currentState(), "Lap");
    EXPECT_NEAR(animator->stateTime(), 1.0f / 3.0f - 0.3f, 1e-5f);
    recorder->got.clear();
    harness.Step(1, 0.3f);  // Lap from 0.033 to 0.333: laps at 0.1, 0.2 and 0.3
    EXPECT_EQ(recorder->got, (std::vector<std::string>{"Ev:9", "Ev:9", "Ev:9"}));
    EXPECT_NEAR(animator->stateTime(), 0.0333f, 1e-3f);
    recorder->got.clear();
    harness.Step(1, 0.0f);
    EXPECT_TRUE(recorder->got.empty());
}

// A trigger is taken once by the state that has a transition on it and stays set for a later
// state while none has; speed scales the time; StopPlayback holds the state, Play restarts.
TEST_F(AnimatorTest, TriggersSpeedStopAndPlay) {
    animator->AddState({"Idle", Clip("Idle", 0.0f, false, {{0.0f, "Ev", 0}}), {{"Go", "Run"}}});
    animator->AddState({"Run", Clip("Run", 2.0f, false, {{1.0f, "Ev", 1}}), {}});
    harness.Step(1, 0.1f);
    EXPECT_EQ(recorder->got, (std::vector<std::string>{"Ev:0"}));
    animator->setSpeed(2.0f);
    animator->SetTrigger("Go");
    harness.Step(1, 0.25f);
    EXPECT_EQ(animator->currentState(), "Run");
    EXPECT_FALSE(animator->IsTriggerSet("Go"));
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.5f);
    animator->SetTrigger("Go");  // Run has no transition on it: it waits
    animator->StopPlayback();
    harness.Step(10, 0.25f);
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.5f);
    EXPECT_TRUE(animator->IsTriggerSet("Go"));
    animator->Play("Idle");
    harness.Step(1, 0.1f);
    EXPECT_EQ(animator->currentState(), "Run");  // Idle took the waiting trigger at once
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.2f);
    animator->setSpeed(-1.0f);
    EXPECT_FLOAT_EQ(animator->speed(), 0.0f);
    animator->Play("Nowhere");
    EXPECT_EQ(animator->currentState(), "Run");
}

// An animator on an inactive object keeps its state and time until it is active again.
TEST_F(AnimatorTest, AnInactiveAnimatorDoesNotAdvance) {
    animator->AddState({"Run", Clip("Run", 2.0f, false, {{0.5f, "Ev", 1}}), {}});
    harness.Step(1, 0.25f);
    object->SetActive(false);
    harness.Step(10, 0.25f);
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.25f);
    object->SetActive(true);
    recorder->got.clear();
    harness.Step(1, 0.25f);
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.5f);
    EXPECT_EQ(recorder->got, (std::vector<std::string>{"Ev:1"}));
}

// The animators run after every Update and before LateUpdate of the same frame.
TEST_F(AnimatorTest, EvaluatedAfterUpdateBeforeLateUpdate) {
    animator->AddState({"Idle", nullptr, {{"Go", "Run"}}});
    animator->AddState({"Run", Clip("Run", 1.0f, false), {}});
    // Created after the animator, so its Update would run after it in any per-component list.
    auto* driver = GameObject::Create("Driver")->AddComponent<TriggerInUpdate>();
    driver->animator = Handle<Animator>(animator);
    harness.Step();  // Start
    harness.Step();
    EXPECT_EQ(driver->seenInLate, "Run");
}

}  // namespace
