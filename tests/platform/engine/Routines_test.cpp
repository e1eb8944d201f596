/*
 * Checks coroutines and delayed Invokes by stepping the engine by hand and comparing recorded
 * frame numbers or step names with exact lists. StartCoroutine runs a body at once up to its first
 * suspending wait; later Engine::Step calls resume it, so the order of start, flag changes and
 * steps is what a test really asserts. Engine and Time are global, so the fixture resets them
 * around each test. The step log of the nested-routine tests is a separate global that those tests
 * clear themselves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace {

// A quarter second is exact in binary floating point, so 0.25 + 0.25 reaches 0.5 exactly. A step
// such as 0.1 would let rounding decide the frame in which a wait ends.
constexpr float kStep = 0.25f;

class Runner : public Component {
  public:
    std::vector<int> marks;  // frame counts at which each mark was reached

    // Takes a mark before the first wait and after each one, so the list shows the frame in which
    // each wait resumed. The waits are chained: each begins in the frame where the one before it
    // ended.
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
        // The lambda captures this, so it reads the current flag whenever it is evaluated, and a
        // test can release the routine by setting the flag between steps.
        co_await WaitUntil{[this] { return flag; }};
        marks.push_back(Time::frameCount());
    }
    bool flag = false;
};

class RoutineTest : public ::testing::Test {
  protected:
    // Tests expect the first step to be frame 1 and time to run at normal scale, so a scale of 0
    // or live objects left by an earlier test would break them.
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }
};

TEST_F(RoutineTest, WaitsResumeOnTheFirstFrameTheyAreOver) {
    auto* r = GameObject::Create("R")->AddComponent<Runner>();
    Engine::Step(kStep);  // frame 1
    r->StartCoroutine(r->Waits());
    // The mark is there before another step because the body runs inside StartCoroutine until
    // NextFrame suspends it.
    EXPECT_EQ(r->marks, (std::vector<int>{1}));
    Engine::Step(kStep);  // frame 2: next frame
    EXPECT_EQ(r->marks, (std::vector<int>{1, 2}));
    Engine::Step(kStep);  // 0.25 s scaled
    // The 0.5 s wait began in frame 2, so frame 3 has covered only half of it.
    EXPECT_EQ(r->marks.size(), 2u);
    Engine::Step(kStep);  // 0.5 s reached at frame 4
    EXPECT_EQ(r->marks, (std::vector<int>{1, 2, 4}));
    // Scaled time stops, real time goes on.
    Time::setTimeScale(0.0f);
    // The realtime wait began in frame 4. Frames 5 and 6 add 0.25 s each even at scale 0, which
    // gives the mark at 6; a scaled wait would hang here.
    Engine::Step(kStep);
    Engine::Step(kStep);
    EXPECT_EQ(r->marks, (std::vector<int>{1, 2, 4, 6}));
    EXPECT_EQ(r->runningRoutineCount(), 0);
}

// A routine started in Update waits for the next frame, not for this frame's routine step.
TEST_F(RoutineTest, RoutineStartedInUpdateResumesNextFrame) {
    struct Starter : Runner {
        void Update() override {
            // Without this guard each frame would start another routine and add marks of its own.
            if (!started) {
                started = true;
                StartCoroutine(Waits());
            }
        }
        bool started = false;
    };
    auto* s = GameObject::Create("S")->AddComponent<Starter>();
    Engine::Step(kStep);
    // The first mark comes from the start inside Update. Resuming in the same step would give {1,
    // 1}.
    EXPECT_EQ(s->marks, (std::vector<int>{1}));
    Engine::Step(kStep);
    EXPECT_EQ(s->marks, (std::vector<int>{1, 2}));
}

TEST_F(RoutineTest, ScaledWaitFollowsTimeScale) {
    auto* r = GameObject::Create("R")->AddComponent<Runner>();
    Time::setTimeScale(0.5f);
    struct Local {
        // The component is passed as a parameter because a coroutine frame keeps copies of its
        // parameters. Captures of a temporary lambda would be gone by the time the routine
        // resumes.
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
    // The condition is already true, yet the routine still suspends: WaitUntil does not let it run
    // straight through at the start.
    EXPECT_TRUE(r->marks.empty());
    Engine::Step(kStep);
    EXPECT_EQ(r->marks, (std::vector<int>{1}));
}

TEST_F(RoutineTest, DeactivationStopsRoutinesForGood) {
    GameObject* go = GameObject::Create("R");
    auto* r = go->AddComponent<Runner>();
    r->StartCoroutine(r->UntilFlag());
    go->SetActive(false);
    // With the flag set, a routine that had only been paused would leave a mark after
    // reactivation, so the empty list proves it was dropped.
    r->flag = true;
    Engine::Step(kStep);
    go->SetActive(true);
    Engine::Step(kStep);
    EXPECT_TRUE(r->marks.empty());
    // Starting on an inactive object is refused.
    go->SetActive(false);
    // Zero is the id returned for a refused start, so it cannot stand for a running routine.
    EXPECT_EQ(r->StartCoroutine(r->UntilFlag()), 0u);
}

TEST_F(RoutineTest, StopCoroutineAndStopAll) {
    auto* r = GameObject::Create("R")->AddComponent<Runner>();
    const RoutineId a = r->StartCoroutine(r->UntilFlag());
    r->StartCoroutine(r->UntilFlag());
    // Two routines wait on the same flag. Stopping one by id must leave the other, which then
    // makes the single mark.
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
            // The body is executing while it stops itself, so its frame has to stay alive until
            // the co_await below suspends it. After that it must not be resumed.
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
    // An Invoke is one-shot: once it has fired, nothing is pending.
    EXPECT_FALSE(c->IsInvoking());

    c->Invoke([&] { ++fired; }, 0.25f);
    c->CancelInvoke();
    Engine::Step(kStep);
    EXPECT_EQ(fired, 1);
}

// Invokes go on while their object is inactive, and can be scheduled on one: each fires on the
// first frame it is due. Only cancelling or destruction drops them.
TEST_F(RoutineTest, InvokesSurviveDeactivationAndFireOnTime) {
    GameObject* go = GameObject::Create("I");
    auto* c = go->AddComponent<Runner>();
    std::vector<int> fired;  // frame counts
    c->Invoke([&] { fired.push_back(Time::frameCount()); }, 0.5f);
    go->SetActive(false);
    EXPECT_TRUE(c->IsInvoking());
    // The minus sign tells this callback's entry from the first one's, so -3 means the second call
    // fired in frame 3.
    c->Invoke([&] { fired.push_back(-Time::frameCount()); }, 0.75f);  // on the inactive object
    Engine::Step(kStep);
    // Switching on and off between frames must neither restart the delay nor drop the call, which
    // is still due in frame 2.
    go->SetActive(true);
    go->SetActive(false);
    Engine::Step(kStep);  // 0.5 s
    EXPECT_EQ(fired, (std::vector<int>{2}));
    Engine::Step(kStep);  // 0.75 s
    EXPECT_EQ(fired, (std::vector<int>{2, -3}));
    EXPECT_FALSE(c->IsInvoking());

    // A parent switched off and on leaves them alone too; a disabled component keeps them.
    GameObject* child = GameObject::Create("Child", go->transform());
    auto* d = child->AddComponent<Runner>();
    go->SetActive(true);
    d->Invoke([&] { fired.push_back(100); }, 0.25f);
    d->setEnabled(false);
    go->SetActive(false);
    go->SetActive(true);
    Engine::Step(kStep);
    EXPECT_EQ(fired, (std::vector<int>{2, -3, 100}));
}

TEST_F(RoutineTest, DestructionCancelsInvokes) {
    int fired = 0;
    GameObject* go = GameObject::Create("I");
    auto* c = go->AddComponent<Runner>();
    c->Invoke([&] { ++fired; }, 0.5f);
    GameObject* other = GameObject::Create("J");
    auto* d = other->AddComponent<Runner>();
    d->Invoke([&] { ++fired; }, 0.5f);
    // Deactivation alone keeps the Invoke, so its absence later is due to destruction.
    go->SetActive(false);
    Object::Destroy(go);  // the object with its components, at the end of this frame
    Object::Destroy(d);   // a component alone
    Engine::Step(kStep);
    Engine::Step(kStep);  // due now
    EXPECT_EQ(fired, 0);
}

TEST_F(RoutineTest, CancelInvokeByNameCancelsOnlyThatName) {
    auto* c = GameObject::Create("I")->AddComponent<Runner>();
    std::vector<std::string> fired;
    // Two calls share this name with different delays. Cancelling by name must drop both, and the
    // second step below would expose the 0.5 s one if it survived.
    c->Invoke(
        "TimeOut", [&] { fired.emplace_back("TimeOut"); }, 0.25f);
    c->Invoke(
        "TimeOut", [&] { fired.emplace_back("TimeOut2"); }, 0.5f);
    c->Invoke(
        "Blink", [&] { fired.emplace_back("Blink"); }, 0.25f);
    c->Invoke([&] { fired.emplace_back("unnamed"); }, 0.25f);
    EXPECT_TRUE(c->IsInvoking("TimeOut"));
    EXPECT_FALSE(c->IsInvoking("Other"));
    EXPECT_FALSE(c->IsInvoking(""));
    c->CancelInvoke("TimeOut");
    c->CancelInvoke("");  // names no call
    EXPECT_FALSE(c->IsInvoking("TimeOut"));
    EXPECT_TRUE(c->IsInvoking("Blink"));
    Engine::Step(kStep);
    Engine::Step(kStep);
    EXPECT_EQ(fired, (std::vector<std::string>{"Blink", "unnamed"}));
    c->Invoke(
        "Blink", [&] { fired.emplace_back("Blink"); }, 0.25f);
    // Without a name, the cancel takes named calls too.
    c->CancelInvoke();
    Engine::Step(kStep);
    EXPECT_EQ(fired.size(), 2u);
}

// ---- a routine awaiting another ----

std::vector<std::string> g_steps;

// Marks its steps; its destructor shows when a routine's frame is freed.
struct StepMark {
    std::string name;
    // As a local in a coroutine, the mark dies when the body finishes or when its suspended frame
    // is destroyed, so both ways of ending are logged.
    ~StepMark() { g_steps.push_back(name + " freed"); }
};

class Chain : public Component {
  public:
    // The name is taken by value so that the coroutine frame owns it across suspensions. The count
    // is the number of NextFrame waits: 2 begun in frame 0 ends in frame 2, and 0 ends without
    // suspending.
    Routine Fade(std::string name, int frames) {
        StepMark mark{name};
        g_steps.push_back(name + " begins " + std::to_string(Time::frameCount()));
        for (int i = 0; i < frames; ++i) {
            co_await NextFrame{};
        }
        g_steps.push_back(name + " ends " + std::to_string(Time::frameCount()));
    }
    Routine Popup() {
        co_await Fade("in", 2);
        g_steps.push_back("popup " + std::to_string(Time::frameCount()));
        co_await Fade("now", 0);
        // An empty Routine has nothing to run and costs no frame. If it did, "out" would begin in
        // frame 4 instead of 3.
        co_await Routine{};
        co_await WaitForSeconds{0.25f};
        co_await Fade("out", 1);
        g_steps.push_back("closed " + std::to_string(Time::frameCount()));
    }
    Routine Outer() {
        co_await Popup();
        g_steps.push_back("outer " + std::to_string(Time::frameCount()));
    }
};

TEST_F(RoutineTest, ARoutineAwaitsAnotherToItsEndInTheSameStep) {
    g_steps.clear();
    auto* c = GameObject::Create("C")->AddComponent<Chain>();
    const RoutineId id = c->StartCoroutine(c->Outer());
    // Starting the outermost routine runs down through both nested ones to the first NextFrame.
    EXPECT_EQ(g_steps, (std::vector<std::string>{"in begins 0"}));
    for (int i = 0; i < 5; ++i) {
        Engine::Step(kStep);
    }
    // "in" ends in frame 2 and is freed before its awaiter goes on. The 0.25 s wait then ends in
    // frame 3, "out" takes one more frame, and both outer levels finish in that same frame 4.
    EXPECT_EQ(g_steps,
              (std::vector<std::string>{"in begins 0", "in ends 2", "in freed", "popup 2",
                                        "now begins 2", "now ends 2", "now freed", "out begins 3",
                                        "out ends 4", "out freed", "closed 4", "outer 4"}));
    EXPECT_EQ(c->runningRoutineCount(), 0);
    c->StopCoroutine(id);
}

// Runs an action from its first Update.
struct Act : Component {
    std::function<void()> fn;
    void Update() override {
        if (fn) {
            // The exchange empties fn before the call, so the action runs once, and the callable
            // lives on as a temporary until it returns.
            std::exchange(fn, nullptr)();
        }
    }
};

// An awaited routine stops with its owner: after deactivation, StopCoroutine or destruction in
// a frame, neither it nor the routine awaiting it runs again, and both are freed.
TEST_F(RoutineTest, AnAwaitedRoutineStopsWithItsOwner) {
    enum class Stop { Deactivate, StopCoroutine, StopAll, Destroy };
    for (Stop how : {Stop::Deactivate, Stop::StopCoroutine, Stop::StopAll, Stop::Destroy}) {
        // The cases share one test body, so the fixture's reset does not run between them and each
        // pass must clear the engine and the log itself.
        Engine::Reset();
        g_steps.clear();
        GameObject* go = GameObject::Create("C");
        auto* c = go->AddComponent<Chain>();
        const RoutineId id = c->StartCoroutine(c->Outer());
        GameObject::Create("Act")->AddComponent<Act>()->fn = [how, go, c, id] {
            switch (how) {
                case Stop::Deactivate:
                    go->SetActive(false);
                    break;
                case Stop::StopCoroutine:
                    c->StopCoroutine(id);
                    break;
                case Stop::StopAll:
                    c->StopAllCoroutines();
                    break;
                case Stop::Destroy:
                    Object::Destroy(go);
                    break;
            }
        };
        // After a Destroy the raw pointer may dangle once the step is over, so the handle is asked
        // before go is used again.
        Handle<GameObject> h(go);
        Engine::Step(kStep);
        if (h.exists()) {
            go->SetActive(true);
        }
        for (int i = 0; i < 4; ++i) {
            Engine::Step(kStep);
        }
        // The stop comes in frame 1, before "in" could end in frame 2. "in freed" shows that the
        // innermost frame is destroyed although the id belongs to the outermost routine.
        EXPECT_EQ(g_steps, (std::vector<std::string>{"in begins 0", "in freed"}))
            << static_cast<int>(how);
    }
}

}  // namespace

namespace {

// Invokes and routines of several components run in the components' creation order, however
// the work was scheduled; a component whose work is done is visited no more.
TEST_F(RoutineTest, ScheduledWorkRunsInCreationOrder) {
    std::vector<std::string> ran;
    auto* a = GameObject::Create("A")->AddComponent<Runner>();
    auto* b = GameObject::Create("B")->AddComponent<Runner>();
    auto* c = GameObject::Create("C")->AddComponent<Runner>();
    Engine::Step(kStep);
    // Scheduled in reverse with no delay: firing at the call or in scheduling order would give c,
    // b, a.
    c->Invoke([&] { ran.push_back("c"); }, 0.0f);
    b->Invoke([&] { ran.push_back("b"); }, 0.0f);
    a->Invoke([&] { ran.push_back("a"); }, 0.0f);
    Engine::Step(kStep);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
}

}  // namespace
