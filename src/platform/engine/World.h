#pragma once

// Engine state shared by the engine's own files; not for game code.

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
    // Components with per-frame callbacks, in creation order; null slots are compacted at
    // the end of the frame.
    std::vector<Component*> updateList;
    // Components holding routines or invokes, so their pass visits only those.
    std::vector<Component*> scheduledOwners;

    std::vector<Scene> scenes;
    int activeScene = 0;  // handle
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
    void compact();
    void runStarts();
    void runRoutines();
    enum class Callback { Update, LateUpdate, OnGUI };
    void runCallbacks(Callback which);
    int currentCreationScene() const;
    GameObject* adopt(std::unique_ptr<GameObject> go);
    void resetAll();
};
