#pragma once

#include <atomic>
#include <optional>

#include "model/BT_SampleQueue.h"
#include "model/GolfSenData.h"
#include "model/QueueQuaternionData.h"

// The part of the sensor link that the sensor worker thread uses: the motion sample queue and
// the three flags it tests before it takes a sample. The link owns it through a shared pointer
// and hands the worker its own share, so the worker may outlive the link's object: destroying
// "SensorObject" under a running worker leaves the worker an idle, empty link.
struct BT_LinkShared {
    // Samples the queue holds before the oldest are dropped: as many as the motion ring.
    static constexpr int kSampleQueueLimit = _GolfLib::GolfSenData::kMoveDataCount;

    std::atomic<bool> m_bDeviceActive{false};  // the link has an initialised central
    std::atomic<bool> m_bHasActiveID{false};   // an active sensor is chosen
    std::atomic<bool> m_bDataSending{false};   // streaming asked of the active sensor
    BT_SampleQueue<QueueQuaternionData> m_queueQuaternion{kSampleQueueLimit};

    // A device, an active sensor and streaming on.
    bool IsDataSending() const {
        return m_bDeviceActive.load(std::memory_order_acquire) &&
               m_bHasActiveID.load(std::memory_order_acquire) &&
               m_bDataSending.load(std::memory_order_acquire);
    }
    // The oldest motion sample, removed, whole.
    std::optional<QueueQuaternionData> TryDequeueQuaternion() {
        return m_queueQuaternion.TryDequeue();
    }
};
