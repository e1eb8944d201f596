#pragma once

#include <string>
#include <string_view>

#include "platform/os/LocalClock.h"

namespace _GameLib {

// One comma-separated developer log file: lines are collected, then written whole when the
// file is closed (UTF-8 without a byte-order mark, each line ended by a line feed), through
// AtomicFile, so a failed write leaves no file and no partial file and an earlier file of the
// same name as it was. The folder is made when missing.
class GameLogFile {
  public:
    // folder + "/" + prefix + "_YYYY_MMDD_HHMM_SS.csv" of the moment `at`.
    static std::string FileName(const std::string& folder, std::string_view prefix,
                                const LocalDateTime& at);

    explicit GameLogFile(std::string path) : m_Path(std::move(path)) {}

    const std::string& Path() const { return m_Path; }
    const std::string& Text() const { return m_Text; }
    void WriteLine(std::string_view line);
    // Writes the file; on failure (the folder cannot be made, the disk is full, any write
    // fails) answers false and says so in one platform-log line that names the file.
    bool Close();

  private:
    std::string m_Path;
    std::string m_Text;
};

}  // namespace _GameLib
