#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/GolfBallState.h"
#include "model/GolfDocment.h"
#include "platform/ble/BleCentral.h"
#include "platform/ble/SimulatedCentral.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/input/InputFeed.h"
#include "platform/os/AppPaths.h"
#include "platform/os/PlatformInfo.h"
#include "platform/os/PlatformLog.h"
#include "platform/os/RealClock.h"
#include "sensor/BT_ManagerScript.h"
#include "sensor/Main_Menu.h"
#include "sensor/Main_Ready.h"
#include "sensor/Main_Senser.h"
#include "services/SoundManager.h"
#include "shell/ShellScenes.h"
#include "support/Harness.h"
#include "support/TestFolder.h"

namespace sensor_test {

using _GolfLib::GolfDocment;

// The persistent root as the app builds it (frame clock, supervisor, ready indicator, menu and
// their widgets) on a clean engine and model, with a simulated central, an empty data folder
// and no worker thread: the heartbeat is moved by hand, once a frame while m_Beat is set, as a
// live worker would. Frames are steps of kStep, which sum exactly. The loop is enabled, sensor
// play is on and the view is the main menu unless a test changes them before Boot.
class SupervisorTest : public ::testing::Test {
  protected:
    static constexpr float kStep = 0.25f;       // s per frame
    static constexpr int kFramesPerSecond = 4;  // frames of kStep in a second
    static constexpr int kLoopFrames = 12;      // frames until the loop's 3 s have passed

    void SetUp() override {
        m_Harness = std::make_unique<Harness>();
        GolfDocment::Reset();
        AppPaths::SetDataFolder(m_Data.string());
        PlatformLog::SetEcho(false);
        PlatformLog::ClearTail();
        Main_Senser::s_ThreadStart = false;
        // The watchdog counts the real clock; here that clock is the harness's stepped one,
        // so the tests drive it with the frames.
        RealClock::SetSource([] { return Time::realtimeExact(); });
        m_Central = std::make_shared<SimulatedCentral>();
        BleCentral::Install(m_Central);
        GolfDocment::m_SenInfo.m_MainSenser_LoopUse = true;
        GolfDocment::gOption.m_BlueTooth_LinkPlay = true;
        GolfDocment::gPlay.m_ViewMode = _GolfLib::_VIEW_MODE::SELECT;
    }

    void TearDown() override {
        m_Harness.reset();
        RealClock::SetSource({});
        BleCentral::Install(nullptr);
        Main_Senser::s_ThreadStart = true;
        GolfDocment::Reset();
        AppPaths::Reset();
        PlatformLog::SetEcho(true);
    }

    // Builds the root and the sound service; the supervisor starts in the next frame.
    void Boot() {
        SoundManager::CreateService();
        GameObject* root = BuildMainProcessor();
        Object::DontDestroyOnLoad(root);
        m_Senser = root->GetComponent<Main_Senser>();
        m_Ready = root->GetComponent<Main_Ready>();
        m_Menu = root->GetComponent<Main_Menu>();
    }

    // Boots and runs the frames until the supervisor's loop has made its first pass.
    void BootToLoop() {
        Boot();
        Step(kLoopFrames);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            if (m_Beat) {
                auto& count = GolfDocment::m_SenData.m_Thread_Count;
                count.store(count.load() + 1);
            }
            m_Harness->Step(1, kStep);
        }
    }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * kFramesPerSecond)); }

    // Pointer down and up on a widget's centre, a frame each; false when it is not found.
    bool Tap(std::string_view path) {
        const std::optional<Vector2> centre = m_Harness->WidgetCentre(path);
        if (!centre) {
            return false;
        }
        InputFeed::MouseMove(*centre);
        InputFeed::MouseButton(0, true);
        Step();
        InputFeed::MouseButton(0, false);
        Step();
        return true;
    }

    BT_ManagerScript& Link() const { return *m_Senser->m_SenMgr; }

    void WriteRegistry(const std::string& text) const {
        std::ofstream(m_Data / "BluetoothM.txt", std::ios::binary) << text;
    }

    // A healthy simulated sensor n: "A000000n" at 5C:F3:70:00:00:0n.
    static SimulatedSensorDef Def(int n) {
        SimulatedSensorDef d;
        d.m_ID = "5C:F3:70:00:00:0" + std::to_string(n);
        d.m_Name = "A000000" + std::to_string(n);
        return d;
    }
    static std::string Id(int n) { return "5C:F3:70:00:00:0" + std::to_string(n); }

    // Registers sensor n and makes it connected and active the way auto-connect and
    // auto-activation do; its clock then stands still and its writes are cleared.
    SimulatedSensor& Active(int n) {
        SimulatedSensor& sensor = m_Central->AddSensor(Def(n));
        GolfDocment::m_SenInfo.BlueTooth_SensorList_ADD("A000000" + std::to_string(n), Id(n));
        Link().Scan();
        Step();
        Link().Connect(sensor.ID());
        Step(3);
        EXPECT_TRUE(Link().IsConnect(sensor.ID()));
        EXPECT_TRUE(Link().SetActiveID(sensor.ID()));
        m_Central->SetFollowEngineClock(false);
        sensor.ClearWrites();
        return sensor;
    }

    // The play view with player 0 in turn, its ball READY with this club, in a game mode.
    static void PlayView(_GolfLib::_GAME_MODE mode, int club = 51) {
        GolfDocment::gPlay.m_ViewMode = _GolfLib::_VIEW_MODE::PLAY;
        GolfDocment::gPlay.m_GameMode = mode;
        GolfDocment::gUser.UserPlay_SetSlot(0);
        _GolfLib::GolfBall& ball = GolfDocment::gUser.m_UserData[0].m_BallData;
        ball.m_State = static_cast<int>(_GolfLib::_BALL_STATE::READY);
        ball.m_Club = club;
    }

    static bool Shown(const Handle<GameObject>& object) {
        return object.exists() && object->activeInHierarchy();
    }

    // Log lines that start with `prefix`.
    static int LogCount(const std::string& prefix) {
        int n = 0;
        for (const std::string& line : PlatformLog::Tail()) {
            n += line.rfind(prefix, 0) == 0 ? 1 : 0;
        }
        return n;
    }

    // Times an effect event clip was played since the harness started or ClearSounds.
    int EventSounds(int slot) const {
        const auto& clip = SoundManager::Instance()->m_Effect_Event[static_cast<std::size_t>(slot)];
        const std::vector<std::string> played = m_Harness->PlayedClips();
        return clip == nullptr
                   ? -1
                   : static_cast<int>(std::count(played.begin(), played.end(), clip->name()));
    }
    int ButtonSounds(int slot) const {
        const auto& clip =
            SoundManager::Instance()->m_Effect_Button[static_cast<std::size_t>(slot)];
        const std::vector<std::string> played = m_Harness->PlayedClips();
        return clip == nullptr
                   ? -1
                   : static_cast<int>(std::count(played.begin(), played.end(), clip->name()));
    }

    TestFolder m_Data{"tovarix_supervisor"};
    std::unique_ptr<Harness> m_Harness;
    std::shared_ptr<SimulatedCentral> m_Central;
    Main_Senser* m_Senser = nullptr;
    Main_Ready* m_Ready = nullptr;
    Main_Menu* m_Menu = nullptr;
    bool m_Beat = true;
};

}  // namespace sensor_test
