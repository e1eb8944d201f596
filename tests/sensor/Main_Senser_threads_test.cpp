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
        OpenGate();
        SupervisorTest::TearDown();  // joins every worker
        SleepService::Install(std::move(m_Previous));
    }

    void Sleep(std::chrono::milliseconds d) {
        const std::thread::id self = std::this_thread::get_id();
        if (self == m_Main) {
            return;
        }
        if (m_StallAll.load()) {
            // Every worker stalls until the gate opens; the gate outlives the fixture, so a
            // worker left behind at quit never waits on freed memory.
            std::unique_lock lock(Gate().mutex);
            Gate().stalled += 1;
            Gate().changed.notify_all();
            Gate().changed.wait(lock, [] { return Gate().open; });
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

    struct StallGate {
        std::mutex mutex;
        std::condition_variable changed;
        bool open = false;  // guarded by mutex, like stalled
        int stalled = 0;    // workers held so far
    };
    static StallGate& Gate() {
        static StallGate gate;
        return gate;
    }
    static void OpenGate() {
        const std::lock_guard lock(Gate().mutex);
        Gate().open = true;
        Gate().changed.notify_all();
    }
    static int Stalled() {
        const std::lock_guard lock(Gate().mutex);
        return Gate().stalled;
    }

    std::atomic<bool> m_StallAll{false};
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

// Workers that never end: each stalled one is replaced until four replaced ones wait, then no
// more are started (one log line); quitting waits a bounded time, leaves them behind with one
// log line, and ends.
TEST_F(WatchdogThreadsTest, StuckWorkersAreCappedAndLeftBehindAtQuit) {
    Main_Senser::s_ThreadJoinLimit = std::chrono::milliseconds(50);
    m_StallAll = true;
    BootToLoop();
    // Shares, not weak handles: dropping the last share after a worker dropped its own is what
    // orders the worker's last reads of the model before the fixture resets it.
    std::vector<std::shared_ptr<BT_Client>> workers{m_Senser->m_Client};
    for (int frame = 0; frame < 6 * 5 * 6 + 10; ++frame) {
        const int replaced = static_cast<int>(m_Senser->ReplacedThreads().size());
        {
            // Each worker beats once and stalls before the watchdog looks.
            std::unique_lock lock(Gate().mutex);
            Gate().changed.wait(lock, [&] { return Gate().stalled > replaced; });
        }
        Step();
        if (m_Senser->m_Client != workers.back()) {
            workers.push_back(m_Senser->m_Client);
        }
    }
    EXPECT_EQ(m_Senser->ReplacedThreads().size(), Main_Senser::kThreadReplacedMax);
    EXPECT_EQ(workers.size(), Main_Senser::kThreadReplacedMax + 1);
    EXPECT_EQ(LogCount("Main Senser : sensor worker stalled; replaced"), 4);
    EXPECT_EQ(LogCount("Main Senser : sensor worker stalled; 4 replaced workers still running, "
                       "none started"),
              1);
    Object::Destroy(m_Senser->gameObject());
    Step();  // the supervisor goes and quits within its limit
    EXPECT_EQ(LogCount("Main Senser : 5 sensor worker(s) still running at quit; left behind"), 1);
    // Let the ones left behind end before anything else touches the model.
    OpenGate();
    for (auto& worker : workers) {
        while (worker.use_count() > 1) {
            std::this_thread::yield();
        }
        worker.reset();
    }
    Main_Senser::s_ThreadJoinLimit = std::chrono::milliseconds(2000);
}

// A replaced worker that ends is joined at the watchdog's next check, not at quit.
TEST_F(WatchdogThreadsTest, AReplacedWorkerIsJoinedAtTheCheckAfterItEnds) {
    {
        const std::lock_guard lock(m_Mutex);
        m_Stall = true;
    }
    Boot();
    Step();  // the supervisor starts the first worker, which beats once and stalls
    {
        std::unique_lock lock(m_Mutex);
        m_Changed.wait(lock, [this] { return m_Stalled != std::thread::id{}; });
    }
    const std::weak_ptr<BT_Client> first = m_Senser->m_Client;
    for (int frame = 0; frame < 60 && m_Senser->ReplacedThreads().empty(); ++frame) {
        Step();
    }
    ASSERT_EQ(m_Senser->ReplacedThreads().size(), 1u);
    Release();  // the stalled worker wakes, sees its generation replaced and ends
    // Its thread body has returned once it no longer holds its worker.
    while (!first.expired()) {
        std::this_thread::yield();
    }
    Step(4);
    EXPECT_EQ(m_Senser->ReplacedThreads().size(), 1u);  // no check yet
    Step(2);
    EXPECT_TRUE(m_Senser->ReplacedThreads().empty());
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
