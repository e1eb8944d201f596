#pragma once

#include <cstdint>
#include <mutex>

#include "platform/camera/CameraFrame.h"

// The hand-over of camera frames from a capture thread to the main thread: one slot with the
// newest frame, put and taken as a whole under one lock. Frames are swapped in and out, never
// copied, so the three buffers in play (the producer's, the slot's and the taker's) are reused
// and a steady stream allocates nothing. A frame that was not taken before the next one
// arrived is dropped and counted. Thread-safe.
class CameraFrameExchange {
  public:
    // Producer: hands `frame` over; `frame` comes back holding an older buffer to fill next.
    void Publish(CameraFrame& frame);
    // Taker: when a frame arrived since the last take, swaps it into `frame` (whose buffer goes
    // back to the slot) and answers true.
    bool TakeNewest(CameraFrame& frame);
    // Forgets a frame waiting in the slot (a paused camera drops its frames).
    void Discard();
    // Frames replaced in the slot before anyone took them.
    std::uint64_t dropped() const;

  private:
    mutable std::mutex mutex_;
    CameraFrame slot_;           // guarded by mutex_
    bool fresh_ = false;         // guarded by mutex_: slot_ holds a frame not yet taken
    std::uint64_t dropped_ = 0;  // guarded by mutex_
};
