#pragma once

#include <mutex>

namespace _GolfLib {

// A value of several parts (a pose, a vector) that the sensor worker thread and the main thread
// both touch: every read and write takes the whole value under its own lock, so no reader sees
// half of a write.
template <class T>
class GolfSharedValue {
  public:
    GolfSharedValue() = default;
    explicit GolfSharedValue(const T& value) : m_Value(value) {}
    GolfSharedValue(const GolfSharedValue&) = delete;
    GolfSharedValue& operator=(const GolfSharedValue&) = delete;

    T Get() const {
        const std::lock_guard lock(m_Mutex);
        return m_Value;
    }
    void Set(const T& value) {
        const std::lock_guard lock(m_Mutex);
        m_Value = value;
    }

  private:
    mutable std::mutex m_Mutex;
    T m_Value{};  // guarded by m_Mutex
};

}  // namespace _GolfLib
