#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

// Every allocation of this test program is counted while `g_counting` is on. The sanitizers
// bring their own allocation operators, which must not be mixed with these; there the count
// is not taken.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define TOVARIX_COUNTS_ALLOCATIONS 0
#endif
#endif
#if !defined(TOVARIX_COUNTS_ALLOCATIONS) && \
    (defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__))
#define TOVARIX_COUNTS_ALLOCATIONS 0
#endif
#ifndef TOVARIX_COUNTS_ALLOCATIONS
#define TOVARIX_COUNTS_ALLOCATIONS 1
#endif

namespace {
std::atomic<bool> g_counting{false};
std::atomic<int> g_allocations{0};
}  // namespace

#if TOVARIX_COUNTS_ALLOCATIONS
// The replacements pair malloc with free, which the compiler cannot see through the operators.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
    if (g_counting.load(std::memory_order_relaxed)) {
        g_allocations.fetch_add(1, std::memory_order_relaxed);
    }
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
#endif

namespace {

constexpr float kStep = 1.0f / 60.0f;

std::vector<std::string> g_updates;

// Logs its Update; when armed, edits `target` once from inside that Update.
class Actor : public Component {
  public:
    std::function<void()> edit;
    void Update() override {
        g_updates.push_back(gameObject()->name());
        if (edit) {
            auto once = std::move(edit);
            edit = nullptr;
            once();
        }
    }
};

enum class Edit { Disable, Enable, Deactivate, Activate, Destroy, AddComponent };

struct EditCase {
    const char* name;
    int actor;   // index of the component that edits, in creation order
    int target;  // index of the component it edits
    Edit edit;
    const char* expected;  // the frame's Updates, in order
};

// A component edited by one that runs before it sees the edit in the same pass; one already
// passed keeps its turn; an enabled one that comes later runs; a new one waits for its Start.
constexpr EditCase kEditCases[] = {
    {"DisableLater", 1, 2, Edit::Disable, "A B D"},
    {"DisableEarlier", 2, 1, Edit::Disable, "A B C D"},
    {"EnableLater", 1, 3, Edit::Enable, "A B C D"},
    {"EnableEarlier", 2, 0, Edit::Enable, "B C D"},
    {"DeactivateLater", 0, 3, Edit::Deactivate, "A B C"},
    {"ActivateLater", 0, 2, Edit::Activate, "A B C D"},
    {"ActivateEarlier", 3, 1, Edit::Activate, "A C D"},
    {"DestroyLaterWaitsForTheFrameEnd", 0, 1, Edit::Destroy, "A B C D"},
    {"AddedComponentWaitsForItsStart", 1, 1, Edit::AddComponent, "A B C D"},
};

class CallbackListsTest : public ::testing::TestWithParam<EditCase> {
  protected:
    void SetUp() override {
        Engine::Reset();
        g_updates.clear();
    }
    void TearDown() override { Engine::Reset(); }
};

std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) {
        out += (out.empty() ? "" : " ") + n;
    }
    return out;
}

TEST_P(CallbackListsTest, EditsDuringTheUpdatePassKeepCreationOrder) {
    const EditCase& c = GetParam();
    std::vector<GameObject*> objects;
    std::vector<Actor*> actors;
    for (const char* name : {"A", "B", "C", "D"}) {
        objects.push_back(GameObject::Create(name));
        actors.push_back(objects.back()->AddComponent<Actor>());
    }
    Engine::Step(kStep);  // every one started
    // The target is put in the state the edit undoes, a frame before.
    if (c.edit == Edit::Enable) {
        actors[c.target]->setEnabled(false);
    } else if (c.edit == Edit::Activate) {
        objects[c.target]->SetActive(false);
    }
    Engine::Step(kStep);
    Actor* target = actors[c.target];
    GameObject* targetObject = objects[c.target];
    actors[c.actor]->edit = [&c, target, targetObject] {
        switch (c.edit) {
            case Edit::Disable:
                target->setEnabled(false);
                break;
            case Edit::Enable:
                target->setEnabled(true);
                break;
            case Edit::Deactivate:
                targetObject->SetActive(false);
                break;
            case Edit::Activate:
                targetObject->SetActive(true);
                break;
            case Edit::Destroy:
                Object::Destroy(target);
                break;
            case Edit::AddComponent:
                targetObject->AddComponent<Actor>();
                break;
        }
    };
    g_updates.clear();
    Engine::Step(kStep);
    EXPECT_EQ(Joined(g_updates), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Edits, CallbackListsTest, ::testing::ValuesIn(kEditCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Does every per-frame kind of work without allocating: the three passes, a routine waiting,
// an Invoke not yet due.
class Steady : public Component {
  public:
    int updates = 0;
    void Start() override {
        StartCoroutine(Wait());
        Invoke([] {}, 100.0f);
    }
    void Update() override { ++updates; }
    void LateUpdate() override { ++updates; }
    void OnGUI() override { ++updates; }
    static Routine Wait() { co_await WaitForSeconds{100.0f}; }
};

// A plain component with no callbacks of its own, visited by no pass after its first frame.
class Idle : public Component {};

TEST(CallbackLists, ASteadyFrameAllocatesNothing) {
    if (!TOVARIX_COUNTS_ALLOCATIONS) {
        GTEST_SKIP() << "allocations are not counted under a sanitizer";
    }
    Engine::Reset();
    std::vector<Steady*> steady;
    for (int i = 0; i < 50; ++i) {
        GameObject* go = GameObject::Create("Steady");
        steady.push_back(go->AddComponent<Steady>());
        go->AddComponent<Idle>();
        GameObject::Create("Hidden")->AddComponent<Idle>()->gameObject()->SetActive(false);
    }
    for (int i = 0; i < 3; ++i) {
        Engine::Step(kStep);
    }
    g_allocations = 0;
    g_counting = true;
    for (int i = 0; i < 10; ++i) {
        Engine::Step(kStep);
    }
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 0);
    EXPECT_EQ(steady.front()->updates, 13 * 3);
    EXPECT_EQ(steady.front()->runningRoutineCount(), 1);
    EXPECT_TRUE(steady.front()->IsInvoking());
    EXPECT_EQ(Engine::componentCount(), 150);
    Engine::Reset();
}

}  // namespace
