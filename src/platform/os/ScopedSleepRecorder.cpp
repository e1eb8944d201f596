/*
 * Replaces the installed sleeper with one that only notes durations, then restores the old one.
 * Recorders must end in the reverse order of their creation, or an earlier sleeper is put back too
 * soon.
 */
#include "platform/os/ScopedSleepRecorder.h"

#include <mutex>
#include <numeric>

struct ScopedSleepRecorder::Record {
    mutable std::mutex mutex;
    std::vector<std::chrono::milliseconds> requests;
};

ScopedSleepRecorder::ScopedSleepRecorder() : m_Record(std::make_shared<Record>()) {
    // Captures the record rather than this, so the sleeper can outlive the recorder. The record
    // must exist before Install, as other threads may call the sleeper at once.
    m_Previous = SleepService::Install([record = m_Record](std::chrono::milliseconds duration) {
        const std::lock_guard lock(record->mutex);
        record->requests.push_back(duration);
    });
}

ScopedSleepRecorder::~ScopedSleepRecorder() {
    SleepService::Install(std::move(m_Previous));
}

std::vector<std::chrono::milliseconds> ScopedSleepRecorder::Requests() const {
    const std::lock_guard lock(m_Record->mutex);
    return m_Record->requests;
}

std::chrono::milliseconds ScopedSleepRecorder::Total() const {
    const std::lock_guard lock(m_Record->mutex);
    return std::accumulate(m_Record->requests.begin(), m_Record->requests.end(),
                           std::chrono::milliseconds(0));
}

void ScopedSleepRecorder::Clear() {
    const std::lock_guard lock(m_Record->mutex);
    m_Record->requests.clear();
}
