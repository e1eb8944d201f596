/*
 * Builds the analysis object from the installed factory, falling back to BT_Result when none is
 * set or it returns null.
 */
#include "swing/BT_ResultSeam.h"

#include <mutex>

#include "swing/BT_Result.h"

namespace {

std::mutex s_FactoryMutex;
BT_ResultSeam::Factory s_Factory;  // guarded by s_FactoryMutex

}  // namespace

BT_ResultSeam::Factory BT_ResultSeam::Install(Factory factory) {
    const std::lock_guard lock(s_FactoryMutex);
    Factory previous = std::move(s_Factory);
    s_Factory = std::move(factory);
    return previous;
}

std::unique_ptr<BT_ResultSeam> BT_ResultSeam::Create(RandomSource& random) {
    Factory factory;
    {
        const std::lock_guard lock(s_FactoryMutex);
        // Copied under the lock but called after its release, so a factory that itself calls
        // Install does not deadlock.
        factory = s_Factory;
    }
    if (factory) {
        if (std::unique_ptr<BT_ResultSeam> made = factory()) {
            return made;
        }
    }
    return std::make_unique<BT_Result>(random);
}
