#include "swing/BT_Client.h"

#include "model/GolfDocment.h"
#include "platform/os/SleepService.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfSenData;

void BT_Client::MainProc() {
    GolfSenData& data = GolfDocment::m_SenData;
    m_SleepTime = std::chrono::milliseconds(1);
    while (data.m_Thread_Generation.load(std::memory_order_acquire) == m_Generation) {
        // Only the current worker beats, so the load and the store need no read-modify-write.
        int count = data.m_Thread_Count.load(std::memory_order_relaxed) + 1;
        if (count > GolfSenData::kThreadCountMax) {
            count = 0;
        }
        data.m_Thread_Count.store(count, std::memory_order_relaxed);
        SleepService::Sleep(m_SleepTime);
    }
}
