#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Scene.h"

enum class LoadSceneMode { Single, Additive };

// Scenes are built by name from registered builders. Loads and unloads asked during a frame
// take effect at the end of that frame, in request order: a Single load destroys every object
// not kept by DontDestroyOnLoad and replaces every scene; an Additive load builds on top; an
// unload destroys that scene's objects. Objects built get Awake as the load takes effect and
// Start at the start of the next frame.
class SceneManager {
  public:
    using Builder = std::function<void()>;

    // Registers (or replaces) the builder of a scene name.
    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(std::string_view name);
    static void Unregister(const std::string& name);

    // Queues a load; false (nothing queued, a line in the platform log) for an unknown name.
    static bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Queues the unload of the loaded scene with this name; false (and a line in the platform
    // log) when none is loaded or asked for.
    static bool UnloadScene(const std::string& name);
    // Queues the unload of this one load of a scene (a name may be loaded more than once);
    // false (and a line in the platform log) when it is not loaded.
    static bool UnloadScene(const Scene& scene);
    // Loads at once when called outside a frame (start-up and tests); inside a frame it is
    // queued as LoadScene is. False, as LoadScene, for an unknown name.
    static bool LoadSceneNow(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);

    static Scene GetActiveScene();
    // The loaded scene with this name, or a Scene with isLoaded false.
    static Scene GetSceneByName(std::string_view name);
    static bool IsLoaded(std::string_view name);
    static int sceneCount();
    static std::vector<Scene> loadedScenes();
    // Counts the Single loads so far: renderers free the copies of a replaced scene's meshes
    // and textures when it moves.
    static std::uint64_t replacementCount();
};
