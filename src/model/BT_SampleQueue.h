#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>

// A bounded first-in first-out queue of sensor samples shared by the main thread (which appends
// and empties it) and the sensor worker (which takes samples). Every call takes the queue's own
// lock for its one access; a sample is always read or taken whole. When the queue is full a new
// sample pushes out the oldest one, and the drop is counted: the newest motion is what a swing
// needs, and a stopped worker must not let the queue grow without end.
template <class T>
class BT_SampleQueue {
  public:
    // `capacity` is at least 2, so a pair always fits.
    explicit BT_SampleQueue(int capacity) : m_Capacity(capacity) {}

    void Push(const T& sample) {
        const std::lock_guard lock(m_Mutex);
        MakeRoom(1);
        m_Items.push_back(sample);
    }
    // Both samples within one hold of the lock, so no reader sees only the first.
    void PushPair(const T& first, const T& second) {
        const std::lock_guard lock(m_Mutex);
        MakeRoom(2);
        m_Items.push_back(first);
        m_Items.push_back(second);
    }
    // The oldest sample, left in place.
    std::optional<T> Peek() const {
        const std::lock_guard lock(m_Mutex);
        if (m_Items.empty()) {
            return std::nullopt;
        }
        return m_Items.front();
    }
    // Removes and returns the oldest sample.
    std::optional<T> TryDequeue() {
        const std::lock_guard lock(m_Mutex);
        if (m_Items.empty()) {
            return std::nullopt;
        }
        T out = m_Items.front();
        m_Items.pop_front();
        return out;
    }
    // Removes the oldest sample if there is one.
    void Drop() {
        const std::lock_guard lock(m_Mutex);
        if (!m_Items.empty()) {
            m_Items.pop_front();
        }
    }
    int Count() const {
        const std::lock_guard lock(m_Mutex);
        return static_cast<int>(m_Items.size());
    }
    // Empties the queue; the drop count stays, it counts over the queue's whole life.
    void Clear() {
        const std::lock_guard lock(m_Mutex);
        m_Items.clear();
    }
    int Capacity() const { return m_Capacity; }
    // Samples pushed out by newer ones since the queue was made.
    std::int64_t DropCount() const {
        const std::lock_guard lock(m_Mutex);
        return m_Dropped;
    }

  private:
    void MakeRoom(int needed) {
        while (!m_Items.empty() && static_cast<int>(m_Items.size()) + needed > m_Capacity) {
            m_Items.pop_front();
            ++m_Dropped;
        }
    }

    const int m_Capacity;
    mutable std::mutex m_Mutex;
    std::deque<T> m_Items;       // oldest first; guarded by m_Mutex
    std::int64_t m_Dropped = 0;  // guarded by m_Mutex
};
