#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "App.h"
#include "AppOptions.h"
#include "model/GolfDocment.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/os/AppPaths.h"
#include "services/SoundManager.h"
#include "shell/ActivityBridge.h"
#include "shell/ShellScenes.h"
#include "support/Harness.h"
#include "ui/PopExitGame.h"

namespace {

using _GolfLib::GolfDocment;

int ThreadCount() {
    int n = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator("/proc/self/task")) {
        ++n;
    }
    return n;
}

// What the probe saw during the run.
struct ProbeLog {
    int clickFrame = -1;      // frame in which Yes was pressed
    int lastFrame = -1;       // last frame the probe was updated in
    int threadsAtClick = -1;  // threads of the process when Yes was pressed
};
ProbeLog g_Log;

// In the main menu with the sensor worker running and a phrase spoken: opens the exit dialog
// and presses Yes once the dialog has started.
class ExitProbe : public Component {
  public:
    void Update() override {
        g_Log.lastFrame = Time::frameCount();
        if (!m_Opened) {
            if (WorkerBeats()) {
                m_Opened =
                    SceneManager::LoadScene(PopExitGame::kSceneName, LoadSceneMode::Additive);
            }
            return;
        }
        GameObject* root = GameObject::Find(PopExitGame::kRootName);
        if (g_Log.clickFrame < 0 && root != nullptr && GolfDocment::gViewDlg.m_Pop_GameExit) {
            g_Log.threadsAtClick = ThreadCount();
            g_Log.clickFrame = Time::frameCount();
            root->GetComponent<PopExitGame>()->Button_ClickYes();
        }
    }

  private:
    // Waits for the worker's first beat (the run's frames are not paced, so they could all pass
    // before the new thread is scheduled); false if it has not come within 10 s.
    static bool WorkerBeats() {
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (GolfDocment::m_SenData.m_Thread_Count.load() == 0) {
            if (std::chrono::steady_clock::now() > give_up) {
                return false;
            }
            std::this_thread::yield();
        }
        return true;
    }

    bool m_Opened = false;
};

void BuildProbeScene() {
    GolfDocment::gPlay.m_ViewMode = _GolfLib::_VIEW_MODE::SELECT;
    SoundManager::CreateService();
    Object::DontDestroyOnLoad(BuildMainProcessor());
    ActivityBridgeHost::Options quiet;
    quiet.speaker = [](const SpeechUtterance&, const std::atomic<bool>&) {};
    GolfDocment::m_AndroidJavaObject = std::make_shared<ActivityBridge>(quiet);
    ActivityBridge::Speak("US", "ready , ");
    GameObject::Create("Probe")->AddComponent<ExitProbe>();
}

// Yes in the main menu: the frame loop ends after that very frame with exit code 0, and every
// thread the game started (the sensor worker, the speech thread) is joined before the run
// returns.
TEST(AppQuit, YesInTheMainMenuEndsTheLoopAfterThatFrameWithEveryThreadJoined) {
    Harness harness;
    const auto data =
        std::filesystem::temp_directory_path() / ("tovarix_appquit_" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    g_Log = {};
    // The records take their file names from the data folder when they are made.
    AppPaths::SetDataFolder(data.string());
    GolfDocment::Reset();
    SceneManager::Register("AppQuitProbe", BuildProbeScene);
    // A thread started and joined first, so that runtime threads which come with the first
    // thread (ThreadSanitizer's) are already counted.
    std::thread([] {}).join();
    const int before = ThreadCount();

    AppOptions options;
    options.headless = true;
    options.frames = 600;
    options.scene = "AppQuitProbe";
    options.dataFolder = data.string();
    options.storageRoot = data.string();
    options.sensor = SensorBackend::Sim;
    const int code = RunApp(options, _GolfLib::_COMPILE_VERSION::FORMAL);

    EXPECT_EQ(code, 0);
    ASSERT_GT(g_Log.clickFrame, 0);
    EXPECT_EQ(g_Log.lastFrame, g_Log.clickFrame);
    EXPECT_GE(g_Log.threadsAtClick, before + 2);  // the sensor worker and the speech thread
    EXPECT_EQ(ThreadCount(), before);
    EXPECT_EQ(GolfDocment::m_AndroidJavaObject, nullptr);
    std::filesystem::remove_all(data);
}

}  // namespace
