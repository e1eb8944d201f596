/*
 * Records one marker for each phase of a single engine frame and compares the whole sequence with
 * the expected one. Components, a system, a scene builder, a routine and an Invoke all report
 * through Mark, which appends to a shared list only during the chosen frame. The test first steps
 * one frame with the mouse button pressed, then sets up everything that must fall due in the next,
 * releases the button and steps again. It runs twice, with the physics and pointer systems
 * registered in either order, and expects the same sequence both times.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputFeed.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/IPointerClickHandler.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "support/Harness.h"

namespace {

std::vector<std::string> g_order;
int g_frame = 0;  // the frame whose phases are recorded

void Mark(const char* what) {
    // Marks from the preparing frame are dropped here, so callbacks need not know whether they are
    // being recorded.
    if (Time::frameCount() == g_frame) {
        g_order.emplace_back(what);
    }
}

// First to look at the frame: what input and time already show, then its own BeginFrame.
class FrameStart : public EngineSystem {
  public:
    // Set by the test just before the recorded step; a later time seen in BeginFrame proves that
    // the clock was advanced first.
    double timeBefore = 0.0;
    void BeginFrame() override {
        // The release is fed before the step, so seeing it here shows that input was taken in
        // ahead of the systems' BeginFrame.
        if (Input::GetMouseButtonUp(0)) {
            Mark("input");
        }
        if (Time::timeExact() > timeBefore) {
            Mark("time");
        }
        Mark("BeginFrame");
    }
};

class FirstContact : public Component {
  public:
    void OnCollisionEnter(const Collision&) override {
        // Limits the marker to the first contact, so further enter events cannot add entries to
        // the exact list.
        if (!seen) {
            seen = true;
            Mark("contact");
        }
    }
    bool seen = false;
};

class ClickMark : public Component, public IPointerClickHandler {
  public:
    void OnPointerClick(const PointerEventData&) override { Mark("click"); }
};

class DestroyMark : public Component {
  public:
    void OnDestroy() override { Mark("destroy"); }
};

// Created just before the recorded frame, so its Start comes in it; asks for a scene load and
// a destroy from Update, and owns a routine and an Invoke due in that frame.
class Frame : public Component {
  public:
    void Start() override { Mark("Start"); }
    // Both requests are made here, yet "scene" and "destroy" are expected only after LateUpdate,
    // which shows that they are deferred. The load is additive because a replacing one would take
    // this object away before its OnGUI.
    void Update() override {
        Mark("Update");
        SceneManager::LoadScene("FrameOrderPopup", LoadSceneMode::Additive);
        Object::Destroy(GameObject::Find("Victim"));
    }
    void LateUpdate() override { Mark("LateUpdate"); }
    void OnGUI() override { Mark("OnGUI"); }
    Routine NextFrameMark() {
        // One wait is enough: the routine is started before the recorded frame and resumes in it.
        co_await NextFrame{};
        Mark("routine");
    }
};

enum class FirstSystem { Physics, PointerEvents };

class FrameOrderTest : public ::testing::TestWithParam<FirstSystem> {
  protected:
    void SetUp() override {
        SceneManager::Register("FrameOrderPopup", [] { Mark("scene"); });
        // The two systems that share the frame's middle, registered in the order under test.
        EngineSystem* physics = &PhysicsWorld::Get();
        EngineSystem* pointer = &EventSystem::current();
        // Both are taken out first, so the order of the AddSystem calls below decides, wherever
        // they stood before.
        Engine::RemoveSystem(physics);
        Engine::RemoveSystem(pointer);
        if (GetParam() == FirstSystem::Physics) {
            Engine::AddSystem(physics);
            Engine::AddSystem(pointer);
        } else {
            Engine::AddSystem(pointer);
            Engine::AddSystem(physics);
        }
        Engine::AddSystem(&start_);
    }
    void TearDown() override {
        // The engine was given a pointer to a member of this fixture, so it is withdrawn before
        // the fixture is destroyed.
        Engine::RemoveSystem(&start_);
        SceneManager::Unregister("FrameOrderPopup");
        // The list outlives a test; entries left in it would be counted in the run with the other
        // parameter.
        g_order.clear();
        g_frame = 0;
    }

    Harness harness_;
    FrameStart start_;
};

TEST_P(FrameOrderTest, EveryPhaseHasItsPlaceWhateverRegisteredFirst) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* button = GameObject::Create("Button", canvas->transform());
    RectTransform* rt = RectTransform::Of(button);
    // With anchors and pivot in the corner, position (100, 100) and size 200 by 100 give a
    // rectangle from (100, 100) to (300, 200), which contains the mouse at (150, 150).
    rt->setAnchorMin({0.0f, 0.0f});
    rt->setAnchorMax({0.0f, 0.0f});
    rt->setPivot({0.0f, 0.0f});
    rt->setSizeDelta({200.0f, 100.0f});
    rt->setAnchoredPosition({100.0f, 100.0f});
    button->AddComponent<Image>();
    button->AddComponent<ClickMark>();
    GameObject::Create("Victim")->AddComponent<DestroyMark>();

    InputFeed::MouseMove({150.0f, 150.0f});
    // Press and release need separate frames: the press is consumed by this step, and the release
    // in the recorded frame completes the click.
    InputFeed::MouseButton(0, true);
    harness_.Step();

    // A ball already sunk into a box: its first physics step makes the contact.
    GameObject* floor = GameObject::Create("Floor");
    // The box is 1 high and centred at -0.5, so its top is at 0. The ball's lowest point is 0.45 -
    // 0.5 = -0.05, an overlap of 0.05.
    floor->transform()->setPosition({0.0f, -0.5f, 0.0f});
    floor->AddComponent<BoxCollider>()->setSize({4.0f, 1.0f, 4.0f});
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->setPosition({0.0f, 0.45f, 0.0f});
    ball->AddComponent<SphereCollider>()->setRadius(0.5f);
    ball->AddComponent<Rigidbody>();
    ball->AddComponent<FirstContact>();

    // Made after the preparing step; any earlier and its Start would already be over when
    // recording begins.
    auto* frame = GameObject::Create("Frame")->AddComponent<Frame>();
    frame->StartCoroutine(frame->NextFrameMark());
    frame->Invoke([] { Mark("Invoke"); }, 0.0f);

    InputFeed::MouseButton(0, false);
    // Names the frame that the next Step will run, so it has to be read right before it.
    g_frame = Time::frameCount() + 1;
    start_.timeBefore = Time::timeExact();
    harness_.Step();

    // Comparing the whole list also catches a phase that runs twice or not at all. "contact" comes
    // before "click" even when the pointer system was registered first.
    EXPECT_EQ(g_order, (std::vector<std::string>{"input", "time", "BeginFrame", "Start", "contact",
                                                 "click", "Update", "routine", "Invoke",
                                                 "LateUpdate", "scene", "destroy", "OnGUI"}));
}

INSTANTIATE_TEST_SUITE_P(Registration, FrameOrderTest,
                         ::testing::Values(FirstSystem::Physics, FirstSystem::PointerEvents),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so each
                             // value gets a plain word.
                             return info.param == FirstSystem::Physics
                                        ? std::string("PhysicsFirst")
                                        : std::string("PointerFirst");
                         });

}  // namespace
