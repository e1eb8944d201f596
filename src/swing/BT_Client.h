#pragma once

#include <chrono>

// The sensor worker: MainProc is the body of the thread the sensor supervisor starts. Each pass
// moves the heartbeat m_Thread_Count of the motion record, which the supervisor's watchdog
// watches, and then sleeps through SleepService.
//
// A worker carries the generation it was started with. The supervisor gives every new worker
// the next generation and stores it in m_Thread_Generation of the motion record; a worker that
// finds another generation there at the start of a pass returns without touching anything
// more, so a replaced worker never writes again once it wakes up.
class BT_Client {
  public:
    explicit BT_Client(int generation) : m_Generation(generation) {}

    int Generation() const { return m_Generation; }
    // The thread body; returns once this worker's generation is no longer the current one.
    void MainProc();

  private:
    const int m_Generation;
    std::chrono::milliseconds m_SleepTime{1};  // between passes
};
