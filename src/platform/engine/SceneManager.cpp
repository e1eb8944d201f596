/*
 * Keeps scene builders by name and turns load and unload requests into entries of one World queue,
 * so their order is kept. Names and handles are checked when the request is made, not when it is
 * applied. LoadSceneNow alone can skip the queue, outside a frame. The queries return copies taken
 * from the World's scene list.
 */
#include "platform/engine/SceneManager.h"

#include <algorithm>

#include "platform/engine/World.h"

void SceneManager::Register(const std::string& name, Builder builder) {
    World::get().sceneBuilders[name] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) {
    const auto& b = World::get().sceneBuilders;
    return b.find(name) != b.end();
}

void SceneManager::Unregister(const std::string& name) {
    // Only the builder goes; scenes already built from it stay loaded.
    World::get().sceneBuilders.erase(name);
}

namespace {
// Logs the refusal itself, so both loads just return false. A builder may still be unregistered
// between this test and the moment a queued load is applied.
bool Known(const std::string& name) {
    if (!SceneManager::IsRegistered(name)) {
        World::refuse("no scene '" + name + "' to load");
        return false;
    }
    return true;
}
}  // namespace

bool SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    if (!Known(name)) {
        return false;
    }
    World::get().pendingSceneOps.push_back({true, name, mode});
    return true;
}

bool SceneManager::UnloadScene(const std::string& name) {
    World& w = World::get();
    const bool loaded = IsLoaded(name);
    // A load of the same name asked earlier in this frame counts too.
    const bool pending =
        std::any_of(w.pendingSceneOps.begin(), w.pendingSceneOps.end(),
                    [&](const World::SceneOp& op) { return op.load && op.name == name; });
    if (!loaded && !pending) {
        World::refuse("no scene '" + name + "' loaded to unload");
        return false;
    }
    w.pendingSceneOps.push_back({false, name, LoadSceneMode::Single});
    return true;
}

bool SceneManager::UnloadScene(const Scene& scene) {
    World& w = World::get();
    const bool loaded = std::any_of(w.scenes.begin(), w.scenes.end(),
                                    [&](const Scene& s) { return s.handle == scene.handle; });
    // Handle 0 is what a default Scene carries, such as the result of a failed query, so it is
    // refused in every case.
    if (!loaded || scene.handle == 0) {
        World::refuse("no scene '" + scene.name + "' loaded to unload");
        return false;
    }
    // The handle goes with the name, because the name alone can't tell two loads of one scene
    // apart.
    w.pendingSceneOps.push_back({false, scene.name, LoadSceneMode::Single, scene.handle});
    return true;
}

bool SceneManager::LoadSceneNow(const std::string& name, LoadSceneMode mode) {
    if (!Known(name)) {
        return false;
    }
    // Inside a frame the caller may be a routine or a callback of an object the load destroys,
    // so the load waits for the frame's scene step like any other.
    World& w = World::get();
    if (w.inFrame) {
        w.pendingSceneOps.push_back({true, name, mode});
    } else {
        w.applySceneOp({true, name, mode});
    }
    return true;
}

Scene SceneManager::GetActiveScene() {
    const World& w = World::get();
    for (const Scene& s : w.scenes) {
        if (s.handle == w.activeScene) {
            return s;
        }
    }
    // No match gives a default Scene, with handle 0 and isLoaded false; IsLoaded relies on the
    // same result from GetSceneByName.
    return {};
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    // When a name is loaded more than once, the first entry in the list wins.
    for (const Scene& s : World::get().scenes) {
        if (s.name == name) {
            return s;
        }
    }
    return {};
}

bool SceneManager::IsLoaded(std::string_view name) {
    return GetSceneByName(name).isLoaded;
}

std::uint64_t SceneManager::replacementCount() {
    return World::get().sceneReplacements;
}

int SceneManager::sceneCount() {
    return static_cast<int>(World::get().scenes.size());
}

std::vector<Scene> SceneManager::loadedScenes() {
    return World::get().scenes;
}
