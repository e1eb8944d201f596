#pragma once

#include <functional>
#include <string>
#include <string_view>

class GameObject;
class Transform;

// Object templates registered by resource path ("Effect/Miss/Miss01"). Instantiating builds
// the template at once: its Awake calls run inside the call, after the builder has wired the
// whole object, and Start comes at the start of the next frame.
class Resources {
  public:
    // The builder fills `root`, an object already named after the path's last part.
    using TemplateBuilder = std::function<void(GameObject& root)>;

    static void RegisterTemplate(const std::string& path, TemplateBuilder builder);
    static bool HasTemplate(std::string_view path);
    // Forgets the template at `path` (nothing for an unknown path); objects made from it stay.
    static void UnregisterTemplate(std::string_view path);
    // A new object from the template, under `parent` when given. Null, with a line in the
    // platform log, for a missing path or a parent that is being destroyed.
    static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
};
