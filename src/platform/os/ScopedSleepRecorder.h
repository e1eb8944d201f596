#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "platform/os/SleepService.h"

// While alive, SleepService::Sleep returns at once and the durations asked for are recorded
// here (from any thread). The destructor puts back the sleeper that was installed before, so
// recorders nest.
class ScopedSleepRecorder {
  public:
    ScopedSleepRecorder();
    ~ScopedSleepRecorder();
    ScopedSleepRecorder(const ScopedSleepRecorder&) = delete;
    ScopedSleepRecorder& operator=(const ScopedSleepRecorder&) = delete;

    // Every duration asked for, in the order the calls took the recorder's lock.
    std::vector<std::chrono::milliseconds> Requests() const;
    std::chrono::milliseconds Total() const;
    void Clear();

  private:
    struct Record;
    // Shared with the installed sleeper, so a thread still inside Sleep when the recorder goes
    // away writes into a live record.
    std::shared_ptr<Record> m_Record{};
    SleepService::Sleeper m_Previous{};  // restored by the destructor
};
