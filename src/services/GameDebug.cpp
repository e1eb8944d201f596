/*
 * Builds the prefixed line only after the switch is found on, so a disabled log costs one atomic
 * read.
 */
#include "services/GameDebug.h"

#include <string>

#include "platform/os/PlatformLog.h"

namespace _GameLib {

void GameDebug::Log(std::string_view text) {
    if (!m_State.load(std::memory_order_relaxed)) {
        return;
    }
    std::string line;
    line.reserve(kPrefix.size() + text.size());
    line.append(kPrefix).append(text);
    PlatformLog::Write(line);
}

}  // namespace _GameLib
