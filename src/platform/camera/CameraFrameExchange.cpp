/*
 * Passes the newest frame between threads by swapping buffers under a mutex, with a flag telling
 * whether the slot's content is still untaken.
 */
#include "platform/camera/CameraFrameExchange.h"

#include <utility>

void CameraFrameExchange::Publish(CameraFrame& frame) {
    const std::lock_guard lock(mutex_);
    if (fresh_) {
        ++dropped_;
    }
    std::swap(slot_, frame);
    fresh_ = true;
}

bool CameraFrameExchange::TakeNewest(CameraFrame& frame) {
    const std::lock_guard lock(mutex_);
    if (!fresh_) {
        return false;
    }
    std::swap(slot_, frame);
    fresh_ = false;
    return true;
}

void CameraFrameExchange::Discard() {
    const std::lock_guard lock(mutex_);
    // The slot keeps its buffer for reuse, and a discarded frame is not counted as dropped.
    fresh_ = false;
}

std::uint64_t CameraFrameExchange::dropped() const {
    const std::lock_guard lock(mutex_);
    return dropped_;
}
