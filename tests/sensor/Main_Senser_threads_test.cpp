#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "SupervisorFixture.h"
#include "platform/os/SleepService.h"
#include "services/GolfLangString.h"
#include "services/GolfUtil.h"
#include "shell/ActivityBridge.h"
#include "swing/BT_Client.h"

namespace {

using _GolfLib::_GAME_MODE;
using _GolfLib::GolfDocment;
using sensor_test::SupervisorTest;

// The supervisor with real worker threads. The workers sleep for real, except the one a test
// stalls: the first worker to sleep while m_Stall is set is held in its sleep until Release.
// The main thread never really sleeps.
class WatchdogThreadsTest : public SupervisorTest {
  protected:
    void SetUp() override {
        SupervisorTest::SetUp();
        Main_Senser::s_ThreadStart = true;
        m_Beat = false;  // the workers beat
        m_Main = std::this_thread::get_id();
        m_Previous = SleepService::Install([this](std::chrono::milliseconds d) { Sleep(d); });
    }
    void TearDown() override {
        Release();
        SupervisorTest::TearDown();  // joins every worker
        SleepService::Install(std::move(m_Previous));
    }

    void Sleep(std::chrono::milliseconds d) {
        const std::thread::id self = std::this_thread::get_id();
        if (self == m_Main) {
            return;
        }
        {
            std::unique_lock lock(m_Mutex);
            if (m_Stall && m_Stalled == std::thread::id{}) {
                m_Stalled = self;
                m_Changed.notify_all();
            }
            if (self == m_Stalled) {
                if (m_Released) {
                    m_StalledSleptAgain = true;
                    return;
                }
                m_Changed.wait(lock, [this] { return m_Released; });
                return;
            }
        }
        std::this_thread::sleep_for(d);
    }

    void Release() {
        const std::lock_guard lock(m_Mutex);
        m_Released = true;
        m_Changed.notify_all();
    }

    // Waits (without a deadline: the test's timeout bounds it) until the heartbeat differs
    // from `seen`.
    static int WaitForBeatOtherThan(int seen) {
        int now = GolfDocment::m_SenData.m_Thread_Count.load();
        while (now == seen) {
            std::this_thread::yield();
            now = GolfDocment::m_SenData.m_Thread_Count.load();
        }
        return now;
    }

    std::thread::id m_Main;
    SleepService::Sleeper m_Previous;
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    bool m_Stall = false;  // guarded by m_Mutex, like the three below
    std::thread::id m_Stalled;
    bool m_Released = false;
    bool m_StalledSleptAgain = false;
};

// A worker whose heartbeat moves between the checks is never replaced.
TEST_F(WatchdogThreadsTest, LiveHeartbeatIsNeverReplaced) {
    BootToLoop();
    const std::shared_ptr<BT_Client> worker = m_Senser->m_Client;
    ASSERT_TRUE(m_Senser->m_Thread.joinable());
    for (int check = 0; check < 20; ++check) {
        // The worker has beaten since the supervisor's last check; the next one sees it.
        WaitForBeatOtherThan(m_Senser->m_Thread_CheckCount);
        Step(5);  // one check
        EXPECT_EQ(m_Senser->m_Thread_CheckReset, 0) << check;
    }
    EXPECT_EQ(m_Senser->m_Client, worker);
    EXPECT_TRUE(m_Senser->ReplacedThreads().empty());
}

// A stalled worker is replaced at the sixth unchanged check with both states 0; from then on
// only the new worker beats, and the old one, woken, stops without touching anything.
TEST_F(WatchdogThreadsTest, StalledWorkerIsReplacedAndNeverWritesAgain) {
    {
        const std::lock_guard lock(m_Mutex);
        m_Stall = true;
    }
    Boot();
    Step();  // the supervisor starts the first worker
    {
        std::unique_lock lock(m_Mutex);
        m_Changed.wait(lock, [this] { return m_Stalled != std::thread::id{}; });
    }
    ASSERT_EQ(GolfDocment::m_SenData.m_Thread_Count.load(), 1);  // one beat, then the stall
    const std::shared_ptr<BT_Client> first = m_Senser->m_Client;
    EXPECT_EQ(m_Senser->m_Thread.get_id(), m_Stalled);
    Step(kLoopFrames - 1);
    GolfDocment::m_SenData.m_Ready_State = 2;
    GolfDocment::m_SenData.m_Shot_State = 3;
    Step(4 + 5 * 6 - 1);  // the first check, then five unchanged ones
    EXPECT_EQ(m_Senser->m_Client, first);
    EXPECT_EQ(m_Senser->m_Thread_CheckReset, 5);
    Step();  // the sixth
    ASSERT_NE(m_Senser->m_Client, first);
    EXPECT_EQ(m_Senser->m_Client->Generation(), first->Generation() + 1);
    EXPECT_EQ(m_Senser->ReplacedThreads().size(), 1u);
    EXPECT_EQ(GolfDocment::m_SenData.m_Ready_State.load(), 0);
    EXPECT_EQ(GolfDocment::m_SenData.m_Shot_State.load(), 0);
    WaitForBeatOtherThan(1);  // the new worker beats

    Release();
    m_Harness.reset();  // the supervisor goes: every worker is stopped and joined
    const std::lock_guard lock(m_Mutex);
    EXPECT_FALSE(m_StalledSleptAgain);
}

// Arming a swing speaks the distance from the ball to the hole in the interface language,
// through the activity; Chinese traditional speaks it in English.
class SpeechThreadsTest : public SupervisorTest {};

TEST_F(SpeechThreadsTest, ArmingSpeaksTheTargetDistance) {
    using Calls = std::vector<std::pair<std::string, std::string>>;
    using _GolfLib::GolfLangString;
    using _GolfLib::GolfUtil;
    struct Case {
        int lang;
        int unit;
        const char* code;
        float distance;  // in the unit
    };
    const std::vector<Case> cases = {
        {1, 0, "KOREAN", 5.0f},
        {4, 1, "US", GolfUtil::MeterToYard(5.0f)},
        {2, 2, "JAPANESE", GolfUtil::MeterToFeet(5.0f)},
        {3, 0, "SIMPLIFIED_CHINESE", 5.0f},
        {0, 0, "US", 5.0f},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        ActivityBridgeHost::Options options;
        options.speaker = [](const SpeechUtterance&, const std::atomic<bool>&) {};
        GolfDocment::m_AndroidJavaObject = std::make_shared<ActivityBridge>(options);
        GolfDocment::gPlay.m_LangMode = static_cast<_GolfLib::_LANG_MODE>(c.lang);
        GolfDocment::gOption.m_DistUnit = c.unit;
        GolfDocment::gOption.m_PuttingPractice_DistanceRandom = true;
        GolfDocment::gOption.m_TTS_TargetDistance = true;
        GolfDocment::gCourse.CourseData_MakeBuiltIn();
        GolfDocment::gCourse.Course_SetSelect(4000);
        GolfDocment::gCourse.Hole_SetSelect(0);
        ASSERT_NE(GolfDocment::gCourse.CourseData_GetSelectHole(), nullptr);
        GolfDocment::gCourse.CourseData_GetSelectHole()->m_HoleCup_Average = {3.0f, 9.0f, 4.0f};
        PlayView(_GAME_MODE::GATEBALL_PRACTICE1);
        BootToLoop();
        SimulatedSensor& sensor = Active(1);
        Step(4);
        sensor.PressKey(2);
        Step();
        sensor.ReleaseKey(2);
        Step();
        ASSERT_EQ(GolfDocment::m_SenData.m_Ready_State.load(), 1);
        EXPECT_EQ(
            GolfDocment::m_AndroidJavaObject->calls(),
            (Calls{{"TTS_Pitch", "10"},
                   {"TTS_SpeechRate", "9"},
                   {"TTS_SetLang", c.code},
                   {"TTS_Play", GolfLangString::TTS_TargetDistance(c.lang, c.distance, c.unit)}}))
            << c.lang;
    }
}

// Without the options' consent or a selected hole nothing is spoken.
TEST_F(SpeechThreadsTest, NoSpeechWithoutTheOptionsOrAHole) {
    for (int variant = 0; variant < 3; ++variant) {
        TearDown();
        SetUp();
        ActivityBridgeHost::Options options;
        options.speaker = [](const SpeechUtterance&, const std::atomic<bool>&) {};
        GolfDocment::m_AndroidJavaObject = std::make_shared<ActivityBridge>(options);
        GolfDocment::gOption.m_PuttingPractice_DistanceRandom = variant != 0;
        GolfDocment::gOption.m_TTS_TargetDistance = variant != 1;
        GolfDocment::gCourse.CourseData_MakeBuiltIn();
        GolfDocment::gCourse.Course_SetSelect(variant == 2 ? 1 : 4000);
        PlayView(_GAME_MODE::GATEBALL_PRACTICE1);
        BootToLoop();
        SimulatedSensor& sensor = Active(1);
        Step(4);
        sensor.PressKey(2);
        Step();
        sensor.ReleaseKey(2);
        Step();
        ASSERT_EQ(GolfDocment::m_SenData.m_Ready_State.load(), 1) << variant;
        EXPECT_TRUE(GolfDocment::m_AndroidJavaObject->calls().empty()) << variant;
    }
}

}  // namespace
