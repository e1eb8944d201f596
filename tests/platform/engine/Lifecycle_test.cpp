/*
 * Checks when the engine calls components and when requests take effect: callback order,
 * activation, destruction, lookup by path, scene loads, templates and the clock. Probe components
 * write each callback into one shared log, and most tests act, step the engine by a fixed amount
 * and compare the log or a handle's state. The log is cleared between stages so that a comparison
 * covers just the stage before it. The base fixture resets the engine around every test, and the
 * scene fixture adds three registered scenes on top. Work asked for inside a frame is generally
 * seen only after the Step returns, which is why many checks come in pairs around it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/os/PlatformLog.h"

namespace {

std::vector<std::string> g_log;

// Records every callback with its object's name.
class Probe : public Component {
  public:
    void Awake() override { log("Awake"); }
    void OnEnable() override { log("OnEnable"); }
    void Start() override { log("Start"); }
    void Update() override { log("Update"); }
    void LateUpdate() override { log("LateUpdate"); }
    void OnDisable() override { log("OnDisable"); }
    void OnDestroy() override { log("OnDestroy"); }
    // Name and argument both go into the entry, so one string comparison checks the two.
    void OnMessage(const std::string& name, const std::string& arg) override {
        log("Msg:" + name + "=" + arg);
    }
    // Also used from OnDestroy, so the owner and its name must still be readable during that
    // callback.
    void log(const std::string& what) { g_log.push_back(gameObject()->name() + "." + what); }
};

// A quarter is exact in binary, so two steps add up to exactly 0.5. It is also below the 1/3 s cap
// on a frame, so the clock moves by the full step at time scale 1.
constexpr float kStep = 0.25f;

class LifecycleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Reset();
        // Cleared after the reset, so anything logged while old objects go away does not reach the
        // new test.
        g_log.clear();
    }
    void TearDown() override { Engine::Reset(); }
    // Matches whole entries, so "C.OnDestroy" does not count an entry for another object.
    static int count(const std::string& entry) {
        int n = 0;
        for (const auto& e : g_log) {
            n += e == entry ? 1 : 0;
        }
        return n;
    }
};

TEST_F(LifecycleTest, AwakeAtOnceStartOnNextFrameThenUpdateAndLateUpdate) {
    GameObject* a = GameObject::Create("A");
    a->AddComponent<Probe>();
    // No frame has run yet: both callbacks come from inside AddComponent.
    EXPECT_EQ(g_log, (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
    g_log.clear();
    Engine::Step(kStep);
    EXPECT_EQ(g_log, (std::vector<std::string>{"A.Start", "A.Update", "A.LateUpdate"}));
    g_log.clear();
    Engine::Step(kStep);
    EXPECT_EQ(g_log, (std::vector<std::string>{"A.Update", "A.LateUpdate"}));
}

// Systems see the frame start before any Start, physics between Start and Update, every
// system's physics before any pointer events, and the draw step after the end-of-frame work.
TEST_F(LifecycleTest, SystemHooksRunAtTheirPlaceInTheFrame) {
    struct Hooks : EngineSystem {
        explicit Hooks(std::string n) : name(std::move(n)) {}
        void BeginFrame() override { g_log.push_back(name + ".BeginFrame"); }
        void Simulate(float) override { g_log.push_back(name + ".Simulate"); }
        void PointerEvents() override { g_log.push_back(name + ".PointerEvents"); }
        void BeginDraw() override { g_log.push_back(name + ".BeginDraw"); }
        void EndDraw() override { g_log.push_back(name + ".EndDraw"); }
        std::string name;
    } first("1"), second("2");
    Engine::AddSystem(&first);
    Engine::AddSystem(&second);
    GameObject::Create("A")->AddComponent<Probe>();
    // Drops the Awake and OnEnable entries that AddComponent has just logged, leaving only the
    // frame itself.
    g_log.clear();
    Engine::Step(kStep);
    // The systems are locals and the engine has pointers to them, so they are removed before they
    // go out of scope.
    Engine::RemoveSystem(&first);
    Engine::RemoveSystem(&second);
    // Each hook runs for both systems before the next hook begins, for example "1.Simulate",
    // "2.Simulate", then "1.PointerEvents".
    EXPECT_EQ(g_log, (std::vector<std::string>{
                         "1.BeginFrame", "2.BeginFrame", "A.Start", "1.Simulate", "2.Simulate",
                         "1.PointerEvents", "2.PointerEvents", "A.Update", "A.LateUpdate",
                         "1.BeginDraw", "2.BeginDraw", "1.EndDraw", "2.EndDraw"}));
}

TEST_F(LifecycleTest, UpdatesRunInCreationOrder) {
    // The names are deliberately not alphabetical, so an order sorted by name would fail. The
    // expected log also shows all Updates finishing before the first LateUpdate.
    for (const char* name : {"C", "A", "B"}) {
        GameObject::Create(name)->AddComponent<Probe>();
    }
    Engine::Step(kStep);
    g_log.clear();
    Engine::Step(kStep);
    EXPECT_EQ(g_log, (std::vector<std::string>{"C.Update", "A.Update", "B.Update", "C.LateUpdate",
                                               "A.LateUpdate", "B.LateUpdate"}));
}

// A component added during Update is awake at once but first starts on the next frame.
class Spawner : public Component {
  public:
    void Update() override {
        // Without the flag every frame would add another child and the second log would hold more
        // than one.
        if (!spawned) {
            spawned = true;
            GameObject::Create("Child")->AddComponent<Probe>();
        }
    }
    bool spawned = false;
};

TEST_F(LifecycleTest, ObjectCreatedInUpdateStartsNextFrame) {
    GameObject::Create("S")->AddComponent<Spawner>();
    Engine::Step(kStep);
    // The child gets neither Start nor LateUpdate in the frame that made it, although the
    // LateUpdate pass comes after its creation.
    EXPECT_EQ(g_log, (std::vector<std::string>{"Child.Awake", "Child.OnEnable"}));
    g_log.clear();
    Engine::Step(kStep);
    EXPECT_EQ(g_log, (std::vector<std::string>{"Child.Start", "Child.Update", "Child.LateUpdate"}));
}

class SelfDestroyer : public Component {
  public:
    void Update() override {
        // Destroy only files a request, so this object can still be used by the lines that follow.
        Object::Destroy(gameObject());
        foundAfterRequest = GameObject::Find("Doomed") != nullptr;
        handle = Handle<GameObject>(gameObject());
    }
    bool foundAfterRequest = false;
    Handle<GameObject> handle;
};

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrameAndHandlesGoMissing) {
    GameObject* go = GameObject::Create("Doomed");
    go->AddComponent<Probe>();
    auto* d = go->AddComponent<SelfDestroyer>();
    // Handles are taken while both are alive; after the step the raw pointers are dangling and
    // only the handles may be asked.
    Handle<SelfDestroyer> compHandle(d);
    Handle<GameObject> objHandle(go);
    Engine::Step(kStep);
    EXPECT_FALSE(objHandle.exists());
    EXPECT_FALSE(compHandle.exists());
    EXPECT_EQ(compHandle.get(), nullptr);
    EXPECT_EQ(GameObject::Find("Doomed"), nullptr);
    // Exactly one of each: the object's removal must not repeat the callbacks for a component.
    EXPECT_EQ(count("Doomed.OnDisable"), 1);
    EXPECT_EQ(count("Doomed.OnDestroy"), 1);
    // The probe was created before the destroyer, so its late update still ran this frame.
    EXPECT_EQ(count("Doomed.LateUpdate"), 1);
}

TEST_F(LifecycleTest, DestroyedObjectStillFoundUntilEndOfFrame) {
    // Lives on an object of its own that is not destroyed, so its flag can be read after the step.
    struct Checker : Component {
        void Update() override {
            Object::Destroy(GameObject::Find("Victim"));
            stillFound = GameObject::Find("Victim") != nullptr;
        }
        bool stillFound = false;
    };
    GameObject::Create("Victim");
    auto* c = GameObject::Create("Checker")->AddComponent<Checker>();
    Engine::Step(kStep);
    EXPECT_TRUE(c->stillFound);
    EXPECT_EQ(GameObject::Find("Victim"), nullptr);
}

TEST_F(LifecycleTest, DestroyingParentDestroysChildren) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent->transform());
    child->AddComponent<Probe>();
    Handle<GameObject> h(child);
    Object::Destroy(parent);
    Engine::Step(kStep);
    EXPECT_FALSE(h.exists());
    // The child was never named in a request; it goes with its parent, and its callback runs once.
    EXPECT_EQ(count("C.OnDestroy"), 1);
}

TEST_F(LifecycleTest, DelayedDestroyUsesScaledTime) {
    GameObject* go = GameObject::Create("Fx");
    Handle<GameObject> h(go);
    // After one step 0.25 s have passed and the object stays. After two the elapsed time equals
    // the delay, and equality is enough to destroy it.
    Object::Destroy(go, 0.5f);
    Engine::Step(kStep);
    EXPECT_TRUE(h.exists());
    Engine::Step(kStep);  // 0.25 + 0.25 reaches 0.5
    EXPECT_FALSE(h.exists());
}

TEST_F(LifecycleTest, InactiveObjectsAreNotUpdatedAndAwakeWaitsForActivation) {
    GameObject* parent = GameObject::Create("P");
    // Done before the child exists, so the Probe is added under an inactive parent and even its
    // Awake is held back.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("C", parent->transform());
    child->AddComponent<Probe>();
    EXPECT_FALSE(child->activeInHierarchy());
    Engine::Step(kStep);
    EXPECT_TRUE(g_log.empty());
    // The global lookup skips inactive objects, while the lookup through the parent's transform
    // still finds them.
    EXPECT_EQ(GameObject::Find("C"), nullptr);
    EXPECT_EQ(parent->transform()->Find("C"), child->transform());

    parent->SetActive(true);
    // Logged by SetActive itself, before any Step; only Start waits for the next frame.
    EXPECT_EQ(g_log, (std::vector<std::string>{"C.Awake", "C.OnEnable"}));
    g_log.clear();
    Engine::Step(kStep);
    EXPECT_EQ(g_log, (std::vector<std::string>{"C.Start", "C.Update", "C.LateUpdate"}));
    g_log.clear();
    parent->SetActive(false);
    // Deactivation is immediate as well, and brings OnDisable without OnDestroy.
    EXPECT_EQ(g_log, (std::vector<std::string>{"C.OnDisable"}));
}

TEST_F(LifecycleTest, DisabledComponentStartsOnlyWhenEnabled) {
    auto* p = GameObject::Create("A")->AddComponent<Probe>();
    // Disabled after Awake but before its first frame, so Start is still owed.
    p->setEnabled(false);
    g_log.clear();
    Engine::Step(kStep);
    EXPECT_TRUE(g_log.empty());
    p->setEnabled(true);
    Engine::Step(kStep);
    // OnEnable comes again on enabling, but Awake does not: it ran when the component was added.
    // The Start owed since the first frame comes now.
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, SendMessageReachesComponentsOfActiveObjectsOnly) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Probe>();
    g_log.clear();
    go->SendMessage("GetCountryCode", "KR");
    EXPECT_EQ(g_log, (std::vector<std::string>{"A.Msg:GetCountryCode=KR"}));
    g_log.clear();
    go->SetActive(false);
    // Deactivation logs an OnDisable, which must be gone before the check that the message reached
    // nobody.
    g_log.clear();
    go->SendMessage("GetCountryCode", "KR");
    EXPECT_TRUE(g_log.empty());
}

TEST_F(LifecycleTest, FindByNameAndPath) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", a->transform());
    GameObject* c = GameObject::Create("C", b->transform());
    // A second chain "X/B/C" made later: a path finds the first match in creation order.
    GameObject* x = GameObject::Create("X");
    GameObject* xb = GameObject::Create("B", x->transform());
    GameObject* xc = GameObject::Create("C", xb->transform());
    // A path without a leading slash may begin at any object, so "B/C" matches below "A". With a
    // slash it must begin at a root, so "/B/C" finds nothing. Each step goes to a direct child, so
    // "A/C" fails although C lies deeper under A. An empty step, as in "A//C" or the end of
    // "B/C/", gives null.
    const std::pair<const char*, GameObject*> cases[] = {
        {"C", c},           {"A/B/C", c},     {"/A/B", b},       {"B/C", c},      {"/A/B/C", c},
        {"X/B/C", xc},      {"/X/B", xb},     {"/B/C", nullptr}, {"/C", nullptr}, {"A/C", nullptr},
        {"A/X/C", nullptr}, {"B/A", nullptr}, {"", nullptr},     {"/", nullptr},  {"A//", nullptr},
        {"A//C", nullptr},  {"//A", nullptr}, {"B/C/", nullptr},
    };
    for (const auto& [path, expected] : cases) {
        EXPECT_EQ(GameObject::Find(path), expected) << path;
    }
    // Hides this B and the C below it from the global lookup, so "B/C" now falls through to the
    // later chain under X. The transform's own lookup still reaches the inactive one.
    b->SetActive(false);
    EXPECT_EQ(GameObject::Find("A/B/C"), nullptr);
    EXPECT_EQ(GameObject::Find("B/C"), xc);
    EXPECT_EQ(GameObject::Find("/A/B"), nullptr);
    EXPECT_EQ(a->transform()->Find("B/C"), c->transform());
    // An index past the end or below zero answers null.
    EXPECT_EQ(a->transform()->GetChild(5), nullptr);
    EXPECT_EQ(a->transform()->GetChild(-1), nullptr);
}

TEST_F(LifecycleTest, ReparentingIntoOwnSubtreeIsRefused) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", a->transform());
    // Either move would close a loop of parents: A under its own child, or A under itself. Both
    // are refused and A stays a root.
    EXPECT_FALSE(a->transform()->SetParent(b->transform()));
    EXPECT_FALSE(a->transform()->SetParent(a->transform()));
    EXPECT_EQ(a->transform()->parent(), nullptr);
}

// ---- scenes ----

class SceneTest : public LifecycleTest {
  protected:
    void SetUp() override {
        // The base fixture's reset comes first, so the scenes are registered with a fresh engine.
        LifecycleTest::SetUp();
        for (const char* name : {"First", "Second", "Popup"}) {
            // Captured by value below, because the builder runs at a later load, when this loop
            // variable is gone.
            std::string objectName = std::string(name) + "Root";
            SceneManager::Register(
                name, [objectName] { GameObject::Create(objectName)->AddComponent<Probe>(); });
        }
    }
    void TearDown() override {
        for (const char* name : {"First", "Second", "Popup"}) {
            SceneManager::Unregister(name);
        }
        LifecycleTest::TearDown();
    }
};

TEST_F(SceneTest, LoadTakesEffectAtEndOfFrameAndReplacesObjects) {
    // Called outside a frame, so the scene is built before the call returns.
    ASSERT_TRUE(SceneManager::LoadSceneNow("First"));
    // Lets FirstRoot get its Start over with, so that the log compared below has only Update and
    // LateUpdate from it.
    Engine::Step(kStep);
    g_log.clear();
    EXPECT_TRUE(SceneManager::LoadScene("Second"));
    // The answer tells whether the request was accepted, and an unknown name is refused at once.
    // It does not disturb the request already filed for "Second".
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    EXPECT_NE(GameObject::Find("FirstRoot"), nullptr);  // not yet
    Engine::Step(kStep);
    // The old scene finishes its frame and is destroyed before the new one is built. The new
    // objects are awake at the end of this frame, but their Start waits for the next.
    EXPECT_EQ(g_log, (std::vector<std::string>{"FirstRoot.Update", "FirstRoot.LateUpdate",
                                               "FirstRoot.OnDisable", "FirstRoot.OnDestroy",
                                               "SecondRoot.Awake", "SecondRoot.OnEnable"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Second");
    g_log.clear();
    Engine::Step(kStep);
    EXPECT_EQ(g_log.front(), "SecondRoot.Start");
}

TEST_F(SceneTest, PersistentObjectsSurviveLoadButNotUnloadOfOthers) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("First"));
    GameObject* keeper = GameObject::Create("Keeper");
    // Asking for the child is what matters here: persistence is granted to the whole tree, so the
    // check below is made on the parent.
    GameObject* keptChild = GameObject::Create("KeptChild", keeper->transform());
    Object::DontDestroyOnLoad(keptChild);  // promotes with its root
    Handle<GameObject> k(keeper);
    SceneManager::LoadScene("Second");
    Engine::Step(kStep);
    EXPECT_TRUE(k.exists());
    EXPECT_TRUE(keeper->persistent());
    // Confirms that the load did replace the scene, so the keeper survived a real replacement.
    EXPECT_EQ(GameObject::Find("FirstRoot"), nullptr);
}

TEST_F(SceneTest, AdditiveLoadAndUnloadByName) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("First"));
    SceneManager::LoadScene("Popup", LoadSceneMode::Additive);
    Engine::Step(kStep);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    // An additive load leaves the active scene as it was, which decides where "Loose" belongs
    // below.
    EXPECT_EQ(SceneManager::GetActiveScene().name, "First");
    ASSERT_NE(GameObject::Find("PopupRoot"), nullptr);
    // An object made at run time while the popup is open joins the active scene.
    GameObject::Create("Loose");
    g_log.clear();
    EXPECT_TRUE(SceneManager::UnloadScene("Popup"));
    EXPECT_FALSE(SceneManager::UnloadScene("Nowhere"));
    Engine::Step(kStep);
    EXPECT_EQ(GameObject::Find("PopupRoot"), nullptr);
    EXPECT_NE(GameObject::Find("FirstRoot"), nullptr);
    // Had it joined the popup's scene, it would have gone with the unload.
    EXPECT_NE(GameObject::Find("Loose"), nullptr);
    EXPECT_EQ(count("PopupRoot.OnDestroy"), 1);
    EXPECT_FALSE(SceneManager::IsLoaded("Popup"));
}

// A name loaded twice: the unload of one load removes that one, the unload by name the first.
TEST_F(SceneTest, UnloadOfOneLoadOfATwiceLoadedScene) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("First"));
    SceneManager::LoadScene("Popup", LoadSceneMode::Additive);
    SceneManager::LoadScene("Popup", LoadSceneMode::Additive);
    Engine::Step(kStep);
    const std::vector<Scene> loaded = SceneManager::loadedScenes();
    ASSERT_EQ(loaded.size(), 3u);
    // The list is in load order: index 0 is "First", then the two popups.
    const Scene first = loaded[1];
    const Scene second = loaded[2];
    g_log.clear();
    // Removes the later load, so that picking simply the first one of that name would be noticed.
    EXPECT_TRUE(SceneManager::UnloadScene(second));
    Engine::Step(kStep);
    EXPECT_EQ(count("PopupRoot.OnDestroy"), 1);
    std::vector<Scene> left = SceneManager::loadedScenes();
    ASSERT_EQ(left.size(), 2u);
    // Compares the load and not just the name, since both popups share one.
    EXPECT_EQ(left[1], first);
    EXPECT_NE(GameObject::Find("PopupRoot"), nullptr);
    // A Scene value stands for one load. Once that is gone it is refused, even though another load
    // of the same name is still open.
    EXPECT_FALSE(SceneManager::UnloadScene(second)) << "already gone";
    // A default Scene matches no load.
    EXPECT_FALSE(SceneManager::UnloadScene(Scene{}));
    EXPECT_TRUE(SceneManager::UnloadScene("Popup"));
    Engine::Step(kStep);
    EXPECT_EQ(GameObject::Find("PopupRoot"), nullptr);
    EXPECT_FALSE(SceneManager::IsLoaded("Popup"));
}

TEST_F(SceneTest, RequestsApplyInOrder) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("First"));
    SceneManager::LoadScene("Popup", LoadSceneMode::Additive);
    // Accepted while the popup is still only queued, so it has to apply after the load before it.
    SceneManager::UnloadScene("Popup");
    SceneManager::LoadScene("Second", LoadSceneMode::Additive);
    Engine::Step(kStep);
    EXPECT_FALSE(SceneManager::IsLoaded("Popup"));
    EXPECT_TRUE(SceneManager::IsLoaded("Second"));
    // One Awake and one OnDestroy show that the popup was really built and then removed within a
    // single scene step, not that the two requests cancelled out.
    EXPECT_EQ(count("PopupRoot.Awake"), 1);
    EXPECT_EQ(count("PopupRoot.OnDestroy"), 1);
}

// A builder wires fields after adding the component; Awake must see them, as with a scene file.
class Wired : public Component {
  public:
    // Stores what Awake saw, since by the time the test looks the field is filled in either case.
    void Awake() override { seenAtAwake = target.exists(); }
    Handle<GameObject> target;
    bool seenAtAwake = false;
};

TEST_F(SceneTest, BuildersWireFieldsBeforeAwake) {
    // Static, so the builder can write to it without a capture.
    static Wired* built = nullptr;
    SceneManager::Register("Wiring", [] {
        GameObject* ctrl = GameObject::Create("Ctrl");
        built = ctrl->AddComponent<Wired>();
        // Wired after AddComponent has returned, so the flag can be true only if Awake is held
        // back until the builder is done.
        built->target = Handle<GameObject>(GameObject::Create("Target"));
    });
    SceneManager::LoadSceneNow("Wiring");
    ASSERT_NE(built, nullptr);
    EXPECT_TRUE(built->seenAtAwake);
    // The fixture's TearDown removes only its own three names.
    SceneManager::Unregister("Wiring");
}

TEST_F(SceneTest, TemplatesInstantiateAtOnceAndMissingPathGivesNone) {
    Resources::RegisterTemplate("Effect/Test/Spark", [](GameObject& root) {
        root.AddComponent<Probe>();
        GameObject::Create("Glow", root.transform());
    });
    // An unknown path answers null.
    EXPECT_EQ(Resources::Instantiate("Effect/Test/Nothing"), nullptr);
    GameObject* fx = Resources::Instantiate("Effect/Test/Spark");
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->name(), "Spark");
    // Logged inside Instantiate, with no Step in between. The object takes its name from the last
    // part of the path.
    EXPECT_EQ(g_log, (std::vector<std::string>{"Spark.Awake", "Spark.OnEnable"}));
    EXPECT_NE(fx->transform()->Find("Glow"), nullptr);

    Resources::UnregisterTemplate("Effect/Test/Spark");
    // This path was never registered; removing it is accepted and changes nothing.
    Resources::UnregisterTemplate("Effect/Test/Nothing");
    EXPECT_FALSE(Resources::HasTemplate("Effect/Test/Spark"));
    EXPECT_EQ(Resources::Instantiate("Effect/Test/Spark"), nullptr);
    EXPECT_TRUE(GameObject::Find("Spark") != nullptr) << "made objects stay";
}

// Inside a frame the "now" load waits for the frame's scene step: the caller (an Update, a
// routine or an Invoke of an object the load destroys) runs to its end first.
class NowLoader : public Component {
  public:
    // Selects which kind of caller makes the request, so one component serves all three cases.
    enum class From { Update, Routine, Invoke };
    From from = From::Update;
    void Update() override {
        if (from == From::Update && !loaded) {
            Load();
        }
    }
    Routine LoadNextFrame() {
        // Moves the rest of the routine into the next frame, where the load has to be deferred.
        co_await NextFrame{};
        Load();
        // Reached only if the load did not cut the routine short. The wait after it is never meant
        // to resume, because the load destroys this object at the end of the frame.
        g_log.push_back("routine goes on");
        co_await NextFrame{};
        g_log.push_back("routine outlived its object");
    }
    // Writes three entries: whether the request was accepted, whether the old scene's object is
    // still there, and which scene is active. A load done on the spot would change the last two.
    void Load() {
        loaded = true;
        g_log.push_back(SceneManager::LoadSceneNow("Second") ? "queued" : "refused");
        g_log.push_back(GameObject::Find("FirstRoot") != nullptr ? "First still here"
                                                                 : "First gone");
        g_log.push_back("active " + SceneManager::GetActiveScene().name);
    }
    bool loaded = false;
};

class NowLoadTest : public SceneTest, public ::testing::WithParamInterface<NowLoader::From> {};

TEST_P(NowLoadTest, LoadSceneNowInsideAFrameWaitsForTheSceneStep) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("First"));
    // Created while "First" is active, so it belongs to that scene and the load destroys it too.
    auto* loader = GameObject::Create("Loader")->AddComponent<NowLoader>();
    loader->from = GetParam();
    if (GetParam() == NowLoader::From::Routine) {
        loader->StartCoroutine(loader->LoadNextFrame());
    } else if (GetParam() == NowLoader::From::Invoke) {
        // The raw pointer is good for this call because the Invoke falls due in the next step,
        // before the load takes the loader away.
        loader->Invoke([loader] { loader->Load(); }, 0.0f);
    }
    Handle<NowLoader> h(loader);
    g_log.clear();
    Engine::Step(kStep);
    EXPECT_FALSE(h.exists());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Second");
    std::vector<std::string> expected{"queued", "First still here", "active First"};
    // Only the routine has code after Load that logs, so only that case expects one more entry
    // before the destruction.
    if (GetParam() == NowLoader::From::Routine) {
        expected.emplace_back("routine goes on");
    }
    expected.emplace_back("FirstRoot.OnDestroy");
    expected.emplace_back("SecondRoot.Awake");
    // Leaves out callbacks that do not matter here, such as FirstRoot.Update. The wrong outcomes
    // "refused", "First gone" and "active Second" are listed too, so that they would show up in
    // the comparison.
    const std::vector<std::string> ofInterest{
        "queued",          "refused",       "First still here", "First gone",
        "active First",    "active Second", "routine goes on",  "FirstRoot.OnDestroy",
        "SecondRoot.Awake"};
    std::vector<std::string> seen;
    for (const std::string& e : g_log) {
        if (std::find(ofInterest.begin(), ofInterest.end(), e) != ofInterest.end()) {
            seen.push_back(e);
        }
    }
    EXPECT_EQ(seen, expected);
    // Gives a routine that was wrongly kept the frame it needs to resume and log.
    Engine::Step(kStep);
    EXPECT_EQ(count("routine outlived its object"), 0);
}

INSTANTIATE_TEST_SUITE_P(Callers, NowLoadTest,
                         ::testing::Values(NowLoader::From::Update, NowLoader::From::Routine,
                                           NowLoader::From::Invoke),
                         [](const auto& info) {
                             switch (info.param) {
                                 case NowLoader::From::Update:
                                     return std::string("Update");
                                 case NowLoader::From::Routine:
                                     return std::string("Routine");
                                 case NowLoader::From::Invoke:
                                     // Leaves the switch for the return below, so the function
                                     // ends in a return whatever the value.
                                     break;
                             }
                             return std::string("Invoke");
                         });

// A request the engine cannot serve answers failure and logs one line naming what was asked.
TEST_F(SceneTest, RefusedRequestsAnswerFailureAndLogOneLineNamingThem) {
    GameObject* a = GameObject::Create("Outer");
    GameObject* b = GameObject::Create("Inner", a->transform());
    struct Case {
        const char* name;
        std::function<bool()> request;  // true when served
    };
    const Case cases[] = {
        {"Nowhere", [] { return SceneManager::LoadScene("Nowhere"); }},
        {"Elsewhere", [] { return SceneManager::LoadScene("Elsewhere", LoadSceneMode::Additive); }},
        {"Neverland", [] { return SceneManager::LoadSceneNow("Neverland"); }},
        {"Popup", [] { return SceneManager::UnloadScene("Popup"); }},
        {"Effect/Test/Nothing",
         [] { return Resources::Instantiate("Effect/Test/Nothing") != nullptr; }},
        {"Outer", [a, b] { return a->transform()->SetParent(b->transform()); }},
    };
    // The refusals are wanted, so their lines are kept from being echoed. The tail still collects
    // them.
    PlatformLog::SetEcho(false);
    for (const Case& c : cases) {
        // Emptied for every case, so the size check means one line for this request alone. "Popup"
        // is registered but not loaded, which is why its unload is refused.
        PlatformLog::ClearTail();
        EXPECT_FALSE(c.request()) << c.name;
        const auto lines = PlatformLog::Tail();
        // Fatal on failure, because front() below needs a line to exist.
        ASSERT_EQ(lines.size(), 1u) << c.name;
        EXPECT_NE(lines.front().find(std::string("'") + c.name + "'"), std::string::npos)
            << lines.front();
    }
    PlatformLog::SetEcho(true);
    PlatformLog::ClearTail();
}

// ---- time ----

TEST_F(LifecycleTest, DeltaTimeIsScaledAndCapped) {
    struct Case {
        float real;
        float scale;
        float delta;
    };
    // Scaled first, then capped at 1/3 s.
    const Case cases[] = {
        {0.25f, 1.0f, 0.25f},
        {0.25f, 0.5f, 0.125f},
        {1.0f, 1.0f, 1.0f / 3.0f},
        {1.0f, 0.9f, 1.0f / 3.0f},
        {1.0f, 0.25f, 0.25f},
        {0.1f, 3.0f, 0.3f},
        {1.0f / 9.0f, 3.0f, 1.0f / 3.0f},
        {0.25f, 3.0f, 1.0f / 3.0f},
        {-1.0f, 1.0f, 0.0f},
        {0.25f, 0.0f, 0.0f},
    };
    // Adds up the uncapped, unscaled frame times; the ten cases come to about 4.211 s. A negative
    // step counts as zero.
    float real = 0.0f;
    for (const Case& c : cases) {
        Time::setTimeScale(c.scale);
        Engine::Step(c.real);
        // The case 1.0 x 0.25 tells the order apart: scaling first gives 0.25, while capping first
        // would give 1/3 x 0.25, about 0.083. Likewise 1.0 x 0.9 must end at 1/3 and not at 0.3.
        EXPECT_FLOAT_EQ(Time::deltaTime(), c.delta) << c.real << " x " << c.scale;
        // The unscaled delta has no cap: a one-second frame reports 1.0 while the scaled delta
        // stops at 1/3.
        EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), c.real > 0.0f ? c.real : 0.0f);
        real += c.real > 0.0f ? c.real : 0.0f;
    }
    // Every step counts as a frame, including the one with negative time and the one at scale
    // zero. The number has to match the length of the table.
    EXPECT_EQ(Time::frameCount(), 10);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), real);
}

// Slow frames at time scale 3: each frame's physics and clocks get the capped 1/3 s, not the
// 0.75 s the frame would scale to.
TEST_F(LifecycleTest, SlowFramesAtTimeScaleThreeAdvanceACappedThirdOfASecond) {
    struct Physics : EngineSystem {
        // Keeps each value it is given, so both the number of calls and the time passed to each
        // can be checked.
        void Simulate(float scaled) override { steps.push_back(scaled); }
        std::vector<float> steps;
    } physics;
    Engine::AddSystem(&physics);
    Time::setTimeScale(3.0f);
    for (int i = 0; i < 4; ++i) {
        Engine::Step(0.25f);
    }
    // Removed while the local system still exists, since the engine was given its address.
    Engine::RemoveSystem(&physics);
    // One call per frame: the capped time is passed whole and the excess is not made up in extra
    // calls.
    ASSERT_EQ(physics.steps.size(), 4u);
    for (float scaled : physics.steps) {
        EXPECT_FLOAT_EQ(scaled, 1.0f / 3.0f);
    }
    // Four frames of 1/3 s give 4/3 s, where uncapped ones would give 4 x 0.75 = 3 s. The unscaled
    // clock is untouched by scale and cap and reads 4 x 0.25 = 1 s.
    EXPECT_FLOAT_EQ(Time::time(), 4.0f / 3.0f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 1.0f);
}

}  // namespace
