/*
 * Keeps one process-wide factory behind a mutex: Install swaps it, and Create runs a copy of it,
 * falling back to BT_Result when the factory is empty or makes nothing.
 */
#include "swing/SwingAnalysis.h"

#include <mutex>

#include "swing/BT_Result.h"

namespace {

std::mutex s_FactoryMutex;
SwingAnalysis::Factory s_Factory;  // guarded by s_FactoryMutex

}  // namespace

SwingAnalysis::Factory SwingAnalysis::Install(Factory factory) {
    const std::lock_guard lock(s_FactoryMutex);
    Factory previous = std::move(s_Factory);
    s_Factory = std::move(factory);
    return previous;
}

std::unique_ptr<SwingAnalysis> SwingAnalysis::Create(RandomSource& random) {
    Factory factory;
    {
        const std::lock_guard lock(s_FactoryMutex);
        // Copied so that the factory runs without the lock and may call Install itself without a
        // deadlock.
        factory = s_Factory;
    }
    if (factory) {
        if (std::unique_ptr<SwingAnalysis> made = factory()) {
            return made;
        }
    }
    return std::make_unique<BT_Result>(random);
}
