#pragma once

// Engine state shared by the engine's own files; not for game code.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"

class World {
  public:
    static World& get();

    // Objects, in creation order; the engine owns them.
    std::vector<std::unique_ptr<GameObject>> objects;
    // What each per-frame pass visits, so a frame costs what has work. Start: awoken, not yet
    // started; the others: started and defining that callback. All of them alive, enabled and
    // on an active object, in creation order.
    enum class Callback { Start, Update, LateUpdate, OnGUI, Count };
    struct CallbackList {
        std::vector<Component*> items;  // sorted by creation order
        std::uint64_t edits = 0;        // counts changes, so a pass sees its callbacks' edits
    };
    std::array<CallbackList, static_cast<std::size_t>(Callback::Count)> callbackLists;
    int liveComponents = 0;  // attached components not yet destroyed
    // Components holding routines or invokes, in creation order, so their pass visits only
    // those.
    std::vector<Component*> scheduledOwners;
    std::vector<Component*> scheduledPass;  // the routine pass's copy; a destroyed one is nulled

    std::vector<Scene> scenes;
    int activeScene = 0;                  // handle
    std::uint64_t sceneReplacements = 0;  // Single loads so far
    // Frame at whose start the heap's free pages go back to the system: half a second of
    // frames after a Single load, once the renderers and the graphics driver have let go of
    // the old scene's copies too; 0 for none.
    int releaseMemoryAtFrame = 0;
    int nextSceneHandle = 1;
    std::map<std::string, SceneManager::Builder, std::less<>> sceneBuilders;
    std::map<std::string, Resources::TemplateBuilder, std::less<>> templates;

    struct SceneOp {
        bool load = true;
        std::string name;
        LoadSceneMode mode = LoadSceneMode::Single;
        int handle = 0;  // an unload of this one load; 0: the first loaded scene of the name
    };
    std::vector<SceneOp> pendingSceneOps;

    struct DestroyRequest {
        Handle<Object> target;
        double due = 0.0;  // scaled game time; 0 for this frame's end
    };
    std::vector<DestroyRequest> pendingDestroys;
    std::vector<DestroyRequest> delayedDestroys;

    // Clocks.
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    int frameCount = 0;

    // Builds in progress (scene or template), innermost last; each holds the components
    // whose Awake waits for that build to end.
    std::vector<std::vector<Handle<Component>>> builds;
    int buildingScene = 0;  // handle of the scene being built, 0 when none

    std::vector<EngineSystem*> systems;
    std::vector<EngineSystem*> systemsPass;  // the copy a frame step walks
    bool inFrame = false;
    std::uint64_t nextOrder = 1;
    std::int64_t nextInstanceId = 1;

    // Lifecycle helpers.
    void registerComponent(Component* c);
    void activateComponent(Component* c);
    void deactivateComponent(Component* c);
    void refreshActive(GameObject* go);
    void beginBuild();
    void endBuild();
    void destroyObjectNow(GameObject* go);
    void destroyComponentNow(Component* c);
    // Whether `parent` may take a child now: not while it is being destroyed.
    static bool takesChildren(const Transform& parent);
    // A request the engine does not serve: one line in the platform log, naming it.
    static void refuse(std::string_view what);
    // Destroys at once every root object (with its children) that `which` picks.
    void destroyRoots(const std::function<bool(const GameObject& root)>& which);
    void applySceneOp(const SceneOp& op);
    void processDestroys();
    // Puts `c` into or out of each callback list, as its state now says.
    void syncLists(Component* c);
    // Drops `c` from a callback's list for good: it does not define that callback.
    void dropCallback(Component* c, Callback which);
    void listScheduled(Component* c);
    // Orders components by creation, for the sorted lists above.
    static bool EarlierBorn(const Component* c, std::uint64_t order);
    // Index of the first component in `items` created after `order`.
    static std::size_t indexAfter(const std::vector<Component*>& items, std::uint64_t order);
    // Hands the heap's free pages back to the system when a Single load asked for it.
    void releaseFreedMemory();
    void runStarts();
    void runRoutines();
    void runCallbacks(Callback which);
    int currentCreationScene() const;
    GameObject* adopt(std::unique_ptr<GameObject> go);
    void resetAll();
};
