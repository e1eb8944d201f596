#pragma once

#include <string>
#include <string_view>

#include "model/GolfCourseFileBuffer.h"

namespace _GolfLib {

// Writes files embedded in course packs and packages out into a folder, never outside it. An
// entry's name comes from the file, so it is reduced to its last component and refused when
// that is empty, ".", ".." or holds a control character; the written path, links resolved
// (the temporary file of the atomic write included), must lie in the folder. A refused entry
// is skipped and logged.
class GolfCourseFileExport {
  public:
    // The part after the last '/' or '\'.
    static std::string_view LastComponent(std::string_view path);
    // The name an entry is written under, or empty when it is refused.
    static std::string SafeName(std::string_view stored);

    // Writes the entry to the file prefix + its safe name in folder (the working folder when
    // empty): the first m_FileSize bytes of its data (all of them when m_FileSize is larger,
    // none when it is negative), creating or replacing the file. False when refused or when the
    // write fails.
    static bool Write(const std::string& folder, std::string_view prefix,
                      const GolfCourseFileBuffer& entry);
};

}  // namespace _GolfLib
