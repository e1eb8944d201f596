#pragma once

#include <deque>
#include <mutex>
#include <optional>

// A first-in first-out queue of sensor samples shared by the main thread (which appends and
// empties it) and the sensor worker (which takes samples). Every call takes the queue's own lock
// for its one access; a sample is always read or taken whole.
template <class T>
class BT_SampleQueue {
  public:
    void Push(const T& sample) {
        const std::lock_guard lock(m_Mutex);
        m_Items.push_back(sample);
    }
    // Both samples within one hold of the lock, so no reader sees only the first.
    void PushPair(const T& first, const T& second) {
        const std::lock_guard lock(m_Mutex);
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
    void Clear() {
        const std::lock_guard lock(m_Mutex);
        m_Items.clear();
    }

  private:
    mutable std::mutex m_Mutex;
    std::deque<T> m_Items;  // oldest first; guarded by m_Mutex
};
