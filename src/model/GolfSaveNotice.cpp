/*
 * Logs and counts each failed save; taking the notice resets the count, so several failures lead
 * to a single notice.
 */
#include "model/GolfSaveNotice.h"

#include "platform/os/PlatformLog.h"

namespace _GolfLib {

void GolfSaveNotice::Failed(const std::string& what, const std::string& path) {
    PlatformLog::Write(what + ": " + path + " could not be written; it is unchanged");
    ++m_Pending;
}

bool GolfSaveNotice::Take() {
    const bool due = m_Pending > 0;
    m_Pending = 0;
    return due;
}

}  // namespace _GolfLib
