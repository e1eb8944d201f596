#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace {

constexpr float kStep = 0.25f;

class Runner : public Component {
  public:
    std::vector<int> marks;  // frame counts at which each mark was reached

    Routine Waits() {
        marks.push_back(Time::frameCount());
        co_await NextFrame{};
        marks.push_back(Time::frameCount());
        co_await WaitForSeconds{0.5f};
        marks.push_back(Time::frameCount());
        co_await WaitForSecondsRealtime{0.5f};
        marks.push_back(Time::frameCount());
    }
    Routine UntilFlag() {
        co_await WaitUntil{[this] { return flag; }};
        marks.push_back(Time::frameCount());
    }
    bool flag = false;
};

class RoutineTest : public ::testing::Test {
  protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }
};

TEST_F(RoutineTest, WaitsResumeOnTheFirstFrameTheyAreOver) {
    auto* r = GameObject::Create("R")->AddComponent<Runner>();
    Engine::Step(kStep);  // frame 1
    r->StartCoroutine(r->Waits());
    EXPECT_EQ(r->marks, (std::vector<int>{1}));
    Engine::Step(kStep);  // frame 2: next frame
    EXPECT_EQ(r->marks, (std::vector<int>{1, 2}));
    Engine::Step(kStep);  // 0.25 s scaled
    EXPECT_EQ(r->marks.size(), 2u);
    Engine::Step(kStep);  // 0.5 s reached at frame 4
    EXPECT_EQ(r->marks, (std::vector<int>{1, 2, 4}));
    // Scaled time stops, real time goes on.
    Time::setTimeScale(0.0f);
    Engine::Step(kStep);
    Engine::Step(kStep);
    EXPECT_EQ(r->marks, (std::vector<int>{1, 2, 4, 6}));
    EXPECT_EQ(r->runningRoutineCount(), 0);
}

// A routine started in Update waits for the next frame, not for this frame's routine step.
TEST_F(RoutineTest, RoutineStartedInUpdateResumesNextFrame) {
    struct Starter : Runner {
        void Update() override {
            if (!started) {
                started = true;
                StartCoroutine(Waits());
            }
        }
        bool started = false;
    };
    auto* s = GameObject::Create("S")->AddComponent<Starter>();
    Engine::Step(kStep);
    EXPECT_EQ(s->marks, (std::vector<int>{1}));
    Engine::Step(kStep);
    EXPECT_EQ(s->marks, (std::vector<int>{1, 2}));
}

TEST_F(RoutineTest, ScaledWaitFollowsTimeScale) {
    auto* r = GameObject::Create("R")->AddComponent<Runner>();
    Time::setTimeScale(0.5f);
    struct Local {
        static Routine Wait(Runner* self) {
            co_await WaitForSeconds{0.25f};
            self->marks.push_back(Time::frameCount());
        }
    };
    r->StartCoroutine(Local::Wait(r));
    Engine::Step(kStep);  // 0.125 scaled
    EXPECT_TRUE(r->marks.empty());
    Engine::Step(kStep);  // 0.25 scaled
    EXPECT_EQ(r->marks, (std::vector<int>{2}));
}

TEST_F(RoutineTest, WaitUntilChecksFromTheNextFrame) {
    auto* r = GameObject::Create("R")->AddComponent<Runner>();
    r->flag = true;
    r->StartCoroutine(r->UntilFlag());
    EXPECT_TRUE(r->marks.empty());
    Engine::Step(kStep);
    EXPECT_EQ(r->marks, (std::vector<int>{1}));
}

TEST_F(RoutineTest, DeactivationStopsRoutinesForGood) {
    GameObject* go = GameObject::Create("R");
    auto* r = go->AddComponent<Runner>();
    r->StartCoroutine(r->UntilFlag());
    go->SetActive(false);
    r->flag = true;
    Engine::Step(kStep);
    go->SetActive(true);
    Engine::Step(kStep);
    EXPECT_TRUE(r->marks.empty());
    // Starting on an inactive object is refused.
    go->SetActive(false);
    EXPECT_EQ(r->StartCoroutine(r->UntilFlag()), 0u);
}

TEST_F(RoutineTest, StopCoroutineAndStopAll) {
    auto* r = GameObject::Create("R")->AddComponent<Runner>();
    const RoutineId a = r->StartCoroutine(r->UntilFlag());
    r->StartCoroutine(r->UntilFlag());
    r->StopCoroutine(a);
    r->flag = true;
    Engine::Step(kStep);
    EXPECT_EQ(r->marks.size(), 1u);
    r->flag = false;
    r->StartCoroutine(r->UntilFlag());
    r->StopAllCoroutines();
    r->flag = true;
    Engine::Step(kStep);
    EXPECT_EQ(r->marks.size(), 1u);
}

TEST_F(RoutineTest, RoutineThatStopsItselfIsSafe) {
    struct Self : Component {
        Routine Body() {
            StopAllCoroutines();
            co_await NextFrame{};
            reached = true;
        }
        bool reached = false;
    };
    auto* s = GameObject::Create("S")->AddComponent<Self>();
    s->StartCoroutine(s->Body());
    Engine::Step(kStep);
    EXPECT_FALSE(s->reached);
}

TEST_F(RoutineTest, InvokeFiresOnceWhenDueAndCancelStopsIt) {
    GameObject* go = GameObject::Create("I");
    auto* c = go->AddComponent<Runner>();
    int fired = 0;
    c->Invoke([&] { ++fired; }, 0.5f);
    EXPECT_TRUE(c->IsInvoking());
    Engine::Step(kStep);
    EXPECT_EQ(fired, 0);
    Engine::Step(kStep);  // 0.25 + 0.25
    EXPECT_EQ(fired, 1);
    Engine::Step(kStep);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(c->IsInvoking());

    c->Invoke([&] { ++fired; }, 0.25f);
    c->CancelInvoke();
    Engine::Step(kStep);
    EXPECT_EQ(fired, 1);

    c->Invoke([&] { ++fired; }, 0.25f);
    go->SetActive(false);
    Engine::Step(kStep);
    go->SetActive(true);
    Engine::Step(kStep);
    EXPECT_EQ(fired, 1);
}

}  // namespace
