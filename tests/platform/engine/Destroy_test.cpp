/*
 * Builds a small hierarchy, destroys part of it, and lets an OnDestroy callback try to rearrange
 * it while the destruction is running. The fixture makes a parent with one child plus an unrelated
 * root. The parameterized test hangs a hook on one of the dying objects, steps the engine once so
 * that the queued destroy is carried out, then checks the answer the edit got, the object counts,
 * the log and the links. Two further tests cover the same edits outside a destruction and a
 * component added during one. The platform log is shared state, so it is emptied around every
 * test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/os/PlatformLog.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;

// Runs `action` from its OnDestroy.
class OnDestroyAction : public Component {
  public:
    // Called without an empty check, and an empty std::function throws, so it must be set before
    // the owner is destroyed.
    std::function<void()> action;
    void OnDestroy() override { action(); }
};

class Probe : public Component {};

// Lines of the platform log that name `name` in quotes.
int LinesNaming(const std::string& name) {
    // Counts lines, not occurrences. The quotes are part of the search, so 'Child' is not found in
    // a line that only has a longer name containing it.
    int n = 0;
    for (const std::string& line : PlatformLog::Tail()) {
        n += line.find("'" + name + "'") != std::string::npos ? 1 : 0;
    }
    return n;
}

// Every live object's parent is live and lists it among its children.
void ExpectHierarchySound() {
    // Covers every name these tests create. A name that is not found was destroyed or never made,
    // and is skipped.
    for (const char* name : {"Dying", "Child", "Survivor", "Late", "Spark"}) {
        GameObject* go = GameObject::Find(name);
        if (go == nullptr) {
            continue;
        }
        if (Transform* parent = go->transform()->parent()) {
            EXPECT_TRUE(parent->life()->alive) << name;
        }
        for (Transform* child : go->transform()->children()) {
            EXPECT_TRUE(child->life()->alive) << name;
            EXPECT_EQ(child->parent(), go->transform()) << name;
        }
    }
}

class DestroyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        // Refusals are expected here, so they are kept from being echoed; the tail starts empty so
        // that lines can be counted exactly.
        PlatformLog::SetEcho(false);
        PlatformLog::ClearTail();
        Resources::RegisterTemplate("Effect/Test/Spark",
                                    [](GameObject& root) { root.AddComponent<Probe>(); });
        dying_ = GameObject::Create("Dying");
        // Only the child hangs under the dying object, so destroying that one takes two of the
        // three objects.
        child_ = GameObject::Create("Child", dying_->transform());
        survivor_ = GameObject::Create("Survivor");
    }
    void TearDown() override {
        Engine::Reset();
        PlatformLog::ClearTail();
        PlatformLog::SetEcho(true);
    }

    GameObject* dying_ = nullptr;
    GameObject* child_ = nullptr;
    GameObject* survivor_ = nullptr;
};

// While the dying objects' OnDestroy runs, every edit that would leave a live object pointing
// at a freed one (or a freed one listed under a live one) is refused and named in the log.
struct EditCase {
    const char* label;
    const char* runsOn;  // "Dying" or "Child": whose OnDestroy asks
    const char* named;   // the object the log line names
    std::function<bool(GameObject* dying, GameObject* child, GameObject* survivor)> edit;
};

// Found by GoogleTest through the argument's namespace, so a failing case is shown by its label.
void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.label;
}

// Adds only the parameter interface, because DestroyTest already derives from ::testing::Test.
class DestroyEditTest : public DestroyTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(DestroyEditTest, IsRefusedLoggedAndLeavesNoFreedObjectInTheHierarchy) {
    const EditCase& c = GetParam();
    GameObject* asker = std::string(c.runsOn) == "Dying" ? dying_ : child_;
    auto* hook = asker->AddComponent<OnDestroyAction>();
    GameObject* d = dying_;
    GameObject* ch = child_;
    GameObject* s = survivor_;
    // Starts as true so that a hook that never runs fails the check below just as a served edit
    // does.
    bool served = true;
    // Holds references to locals of this test, which is sound because the hook runs inside the
    // Step below.
    hook->action = [&c, &served, d, ch, s] { served = c.edit(d, ch, s); };
    // Handles can still be asked after the objects are gone; the raw child pointer must not be
    // used then.
    Handle<GameObject> child(child_);
    Handle<GameObject> survivor(survivor_);

    Handle<OnDestroyAction> hookHandle(hook);
    Object::Destroy(dying_);
    Engine::Step(kStep);

    EXPECT_FALSE(hookHandle.exists());
    EXPECT_FALSE(served);
    EXPECT_FALSE(child.exists());
    // Fatal on failure, since the next lines dereference the survivor.
    ASSERT_TRUE(survivor.exists());
    EXPECT_EQ(survivor_->transform()->parent(), nullptr);
    EXPECT_EQ(survivor_->transform()->childCount(), 0);
    EXPECT_EQ(GameObject::Find("Late"), nullptr);
    // The template's path ends in "Spark" and that is the object's name, while the log line is
    // expected to name the whole path.
    EXPECT_EQ(GameObject::Find("Spark"), nullptr);
    // Three objects were made and two destroyed, so one is left; a refused Create or Instantiate
    // must not leave a half-made object. The hook was the only component, hence zero components.
    EXPECT_EQ(Engine::objectCount(), 1);
    EXPECT_EQ(Engine::componentCount(), 0);
    EXPECT_EQ(LinesNaming(c.named), 1);
    ExpectHierarchySound();
    // Another frame gives any link left to a freed object a chance to be followed.
    Engine::Step(kStep);
}

// Each edit answers whether it was served.
const EditCase kEdits[] = {
    {"HandsChildToSurvivor", "Dying", "Child",
     [](GameObject*, GameObject* child, GameObject* survivor) {
         return child->transform()->SetParent(survivor->transform());
     }},
    {"ChildLeavesForTheRoot", "Child", "Child",
     [](GameObject*, GameObject* child, GameObject*) {
         return child->transform()->SetParent(nullptr);
     }},
    {"SurvivorMovesUnderTheDying", "Dying", "Survivor",
     [](GameObject* dying, GameObject*, GameObject* survivor) {
         return survivor->transform()->SetParent(dying->transform());
     }},
    {"SurvivorMovesUnderTheDyingChild", "Child", "Survivor",
     [](GameObject*, GameObject* child, GameObject* survivor) {
         // Passes the optional second argument too; the refusal must not depend on it.
         return survivor->transform()->SetParent(child->transform(), false);
     }},
    {"CreatesUnderTheDying", "Dying", "Late",
     [](GameObject* dying, GameObject*, GameObject*) {
         // Create reports a refusal by returning null, which is turned into the same true or false
         // answer as SetParent gives.
         return GameObject::Create("Late", dying->transform()) != nullptr;
     }},
    {"CreatesUnderTheDyingChild", "Dying", "Late",
     [](GameObject*, GameObject* child, GameObject*) {
         return GameObject::Create("Late", child->transform()) != nullptr;
     }},
    {"InstantiatesUnderTheDying", "Child", "Effect/Test/Spark",
     [](GameObject* dying, GameObject*, GameObject*) {
         return Resources::Instantiate("Effect/Test/Spark", dying->transform()) != nullptr;
     }},
};

INSTANTIATE_TEST_SUITE_P(Edits, DestroyEditTest, ::testing::ValuesIn(kEdits),
                         [](const auto& info) { return std::string(info.param.label); });

// Outside the destruction the same edits are served.
TEST_F(DestroyTest, TheSameEditsOnLiveObjectsAreServed) {
    EXPECT_TRUE(child_->transform()->SetParent(survivor_->transform()));
    EXPECT_NE(GameObject::Create("Late", dying_->transform()), nullptr);
    EXPECT_NE(Resources::Instantiate("Effect/Test/Spark", dying_->transform()), nullptr);
    // Served edits log nothing, so an empty tail confirms that none of the three was refused.
    EXPECT_TRUE(PlatformLog::Tail().empty());
}

// A component added to a dying object whose own turn has passed goes with it.
TEST_F(DestroyTest, ComponentAddedToAnObjectAlreadyDestroyedInTheBatchGoesWithIt) {
    auto* hook = child_->AddComponent<OnDestroyAction>();
    GameObject* d = dying_;
    // Runs on the child while the parent is being destroyed with it, so the parent must still be
    // in memory at that moment.
    hook->action = [d] { d->AddComponent<Probe>(); };
    Object::Destroy(dying_);
    Engine::Step(kStep);
    EXPECT_EQ(Engine::objectCount(), 1);
    // Counts the hook and the late Probe together: if the Probe were missed, one component would
    // remain without an owner.
    EXPECT_EQ(Engine::componentCount(), 0);
    Engine::Step(kStep);
}

}  // namespace
