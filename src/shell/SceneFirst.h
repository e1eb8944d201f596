#pragma once

#include <string>

#include "platform/engine/Component.h"

// The first scene's controller. It prepares the process for every later scene: keeps the
// persistent root "MainProcessor", asks for the permissions the app lacks (device only), sets
// the course-data directories, reads the language and option files, applies the sound
// volumes, the debug switch, the screen's orientation and render resolution; then, on the
// first frame whose summed time exceeds kHandOverTime, it loads "Game_Update".
class SceneFirst : public Component {
  public:
    static constexpr float kHandOverTime = 0.5f;  // s
    static constexpr const char* kRootName = "MainProcessor";
    static constexpr const char* kNextScene = "Game_Update";

    float m_TimeCount = 0.0f;  // s since the scene started, summed frame steps

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGUI() override;
    // The platform's country-code message is accepted and ignored.
    void OnMessage(const std::string& name, const std::string& argument) override;

    // The start-up steps, in the order Start runs them.
    static void AndroidPermissionCheck();
    static void SetupDirectory();
    void FileLoad();

    // The device's directory values, resolved under the storage root, and the development
    // host's fixed ones.
    static void SetupDirectory_Android();
    static void SetupDirectory_Editor();

    // Nothing to do on this platform.
    void Company_Init() {}
    void CreateDirectory_CoursePlay() {}
    void CreateDirectory_CourseBack() {}
};
