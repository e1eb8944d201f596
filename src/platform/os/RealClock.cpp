/*
 * Reports seconds since this file's globals were initialised, or whatever an installed source
 * returns.
 */
#include "platform/os/RealClock.h"

#include <chrono>
#include <memory>
#include <mutex>

namespace {

const std::chrono::steady_clock::time_point g_Start = std::chrono::steady_clock::now();

std::mutex g_Mutex;
std::shared_ptr<const RealClock::Source> g_Source;  // null: the steady clock

}  // namespace

double RealClock::SecondsSinceStart() {
    std::shared_ptr<const Source> source;
    {
        const std::lock_guard lock(g_Mutex);
        // Copying the pointer keeps the source alive if another thread replaces it meanwhile, and
        // lets it run without the lock, so it may call SetSource itself.
        source = g_Source;
    }
    if (source) {
        return (*source)();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - g_Start).count();
}

void RealClock::SetSource(Source source) {
    auto next = source ? std::make_shared<const Source>(std::move(source)) : nullptr;
    const std::lock_guard lock(g_Mutex);
    g_Source = std::move(next);
}
