/*
 * Routes waits to a replaceable sleeper, or to the real sleep when none is installed.
 */
#include "platform/os/SleepService.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace {

std::mutex g_Mutex;
std::shared_ptr<const SleepService::Sleeper> g_Sleeper;  // null: the real sleep

}  // namespace

void SleepService::Sleep(std::chrono::milliseconds duration) {
    duration = std::max(duration, std::chrono::milliseconds(0));
    std::shared_ptr<const Sleeper> sleeper;
    {
        const std::lock_guard lock(g_Mutex);
        // Only the pointer is copied under the lock; holding it through the wait would stall
        // Install and every other sleeping thread.
        sleeper = g_Sleeper;
    }
    if (sleeper) {
        (*sleeper)(duration);
    } else {
        std::this_thread::sleep_for(duration);
    }
}

SleepService::Sleeper SleepService::Install(Sleeper sleeper) {
    // An empty function becomes null, so a non-null g_Sleeper can be called without a further
    // test.
    auto next = sleeper ? std::make_shared<const Sleeper>(std::move(sleeper)) : nullptr;
    const std::lock_guard lock(g_Mutex);
    const std::shared_ptr<const Sleeper> previous = std::exchange(g_Sleeper, std::move(next));
    return previous ? *previous : Sleeper{};
}
