#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "model/GolfDocment.h"
#include "platform/ble/SimulatedSwingDef.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/os/SleepService.h"
#include "sensor/BT_ManagerScript.h"
#include "swing/BT_Client.h"
#include "swing/BT_Result.h"

namespace {

using _GolfLib::GolfDocment;

constexpr const char* kSensor = "5C:F3:70:00:00:01";

// A 'D' frame (one sample with a sequence number) of a sensor quaternion.
std::vector<std::uint8_t> SampleFrame(const Quaternion& q, int sequence) {
    std::vector<std::uint8_t> f(17, 0);
    f[0] = 'D';
    f[1] = static_cast<std::uint8_t>(sequence & 0xFF);
    const float parts[4] = {q.w, q.x, q.y, q.z};
    for (int i = 0; i < 4; ++i) {
        const auto v = static_cast<std::uint16_t>(static_cast<std::int16_t>(parts[i] * 10000.0f));
        f[static_cast<std::size_t>(2 + 2 * i)] = static_cast<std::uint8_t>(v & 0xFF);
        f[static_cast<std::size_t>(3 + 2 * i)] = static_cast<std::uint8_t>(v >> 8);
    }
    f[10] = 'E';
    return f;
}

void Arm() {
    auto& d = GolfDocment::m_SenData;
    d.m_ShotCount.fetch_add(1);
    d.m_Shot_State = 0;
    d.m_Ready_CheckTimes = 0.0f;
    d.m_Shot_TimeCount = 0.0;
    d.m_ReadyQuat_Angle.Set({});
    d.m_ReadyQuat_AngleMove1.Set({});
    d.m_ReadyQuat_AngleMove2.Set({});
    d.Move_DataClear();
    d.m_Ready_State = 1;
}

// One sample of a recorded scripted putt per iteration: the link parses its notification and
// queues it, and one worker pass takes it through the ring, the address check and the state
// machine (the analysis is the build's default). The sensor sends 200 samples a second; the
// budget is 1 % of the 5 ms period, 50 us a sample. The swing is re-armed, untimed, after each
// finish or miss.
void BM_SwingWorkerPassPerSample(benchmark::State& state) {
    Engine::Reset();
    GolfDocment::Reset();
    const SleepService::Sleeper previous = SleepService::Install([](std::chrono::milliseconds) {});
    GolfDocment::gPlay.m_ViewMode = _GolfLib::_VIEW_MODE::PLAY;
    GolfDocment::gCourse.CourseData_MakeBuiltIn();
    GolfDocment::gCourse.Course_SetSelect(4000);
    GolfDocment::gCourse.Hole_SetSelect(0);
    GolfDocment::gUser.UserPlay_SetSlot(0);
    GolfDocment::gUser.m_UserData[0].m_BallData.m_Club = 51;

    auto* link = GameObject::Create("SensorObject")->AddComponent<BT_ManagerScript>();
    link->OnCharacteristicDiscovered(kSensor, "FFF0", "FFF1");
    link->SetActiveID(std::string(kSensor));
    link->RequestMotionData();
    const std::shared_ptr<BT_LinkShared> shared = link->GetLinkShared();
    shared->m_bDeviceActive = true;  // stands in for an initialised central
    GolfDocment::m_SenData.m_Thread_Generation = 1;
    BT_Client client(1, shared);

    const SimulatedSwingDef swing;
    std::vector<std::vector<std::uint8_t>> frames;
    for (int n = 0; n < 800; ++n) {
        frames.push_back(SampleFrame(swing.SensorPose(n), n));
    }
    const std::string id = kSensor;
    const std::string chr = "FFF1";
    Arm();
    std::size_t n = 0;
    for (auto _ : state) {
        auto& d = GolfDocment::m_SenData;
        if (n == frames.size() || d.m_Ready_State.load() == 0) {
            state.PauseTiming();
            link->ReSetQueueClear();
            Arm();
            n = 0;
            state.ResumeTiming();
        }
        link->DidUpdateCharacteristicWithDeviceAddressValueAction(id, chr, std::span(frames[n++]));
        benchmark::DoNotOptimize(client.Pass());
    }
    if (GolfDocment::m_SenData.m_ShotCount.load() < 2 && state.iterations() > 800) {
        state.SkipWithError("the swing was never finished");
    }
    state.SetItemsProcessed(state.iterations());
    SleepService::Install(previous);
    Engine::Reset();
    GolfDocment::Reset();
}
BENCHMARK(BM_SwingWorkerPassPerSample);

// The analysis after the hit of a recorded scripted putt: Set and ShotData over the ring the
// worker filled, once per iteration (the shot record is taken, untimed, before each). The
// analysis runs after the 30 samples that follow the hit, which take 150 ms to arrive; the
// budget is 1 % of that, 1.5 ms, and the aim under 1 ms.
void BM_SwingAnalysisPutt(benchmark::State& state) {
    Engine::Reset();
    GolfDocment::Reset();
    const SleepService::Sleeper previous = SleepService::Install([](std::chrono::milliseconds) {});
    GolfDocment::gPlay.m_ViewMode = _GolfLib::_VIEW_MODE::PLAY;
    GolfDocment::gCourse.CourseData_MakeBuiltIn();
    GolfDocment::gCourse.Course_SetSelect(4000);
    GolfDocment::gCourse.Hole_SetSelect(0);
    GolfDocment::gUser.UserPlay_SetSlot(0);
    _GolfLib::GolfUser& user = GolfDocment::gUser.m_UserData[0];
    user.m_BallData.m_Club = 51;
    auto& d = GolfDocment::m_SenData;
    d.m_BallHit_Mode = true;

    auto* link = GameObject::Create("SensorObject")->AddComponent<BT_ManagerScript>();
    link->OnCharacteristicDiscovered(kSensor, "FFF0", "FFF1");
    link->SetActiveID(std::string(kSensor));
    link->RequestMotionData();
    const std::shared_ptr<BT_LinkShared> shared = link->GetLinkShared();
    shared->m_bDeviceActive = true;
    d.m_Thread_Generation = 1;
    BT_Client client(1, shared);
    SimulatedSwingDef swing;
    swing.m_Face = -5.0f;
    swing.m_Path = 3.0f;
    Arm();
    for (int n = 0; n < 800 && d.m_Shot_State.load() < 4; ++n) {
        std::vector<std::uint8_t> frame = SampleFrame(swing.SensorPose(n), n);
        link->DidUpdateCharacteristicWithDeviceAddressValueAction(kSensor, "FFF1",
                                                                  std::span(frame));
        client.Pass();
    }
    if (d.m_Shot_State.load() < 4) {
        state.SkipWithError("the putt was never analysed");
    }

    RandomSource random(1);
    BT_Result result(random);
    for (auto _ : state) {
        state.PauseTiming();
        GolfDocment::gShotData.m_Event = false;
        state.ResumeTiming();
        result.Set(user);
        result.ShotData(user);
        benchmark::DoNotOptimize(result.m_Speed_Ball);
    }
    if (!result.CheckImpact() || !GolfDocment::gShotData.m_Event.load()) {
        state.SkipWithError("the putt was not published");
    }
    SleepService::Install(previous);
    Engine::Reset();
    GolfDocment::Reset();
}
BENCHMARK(BM_SwingAnalysisPutt);

}  // namespace
