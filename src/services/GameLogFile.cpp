/*
 * Collects a log in memory and writes it only in Close, so lines are lost if the object goes away
 * without that call.
 */
#include "services/GameLogFile.h"

#include <filesystem>

#include "platform/core/NumberFormat.h"
#include "platform/os/AtomicFile.h"
#include "platform/os/FileSystem.h"
#include "platform/os/PlatformLog.h"

namespace _GameLib {

std::string GameLogFile::FileName(const std::string& folder, std::string_view prefix,
                                  const LocalDateTime& at) {
    // Fixed-width, zero-padded fields, largest unit first, make names with the same prefix sort by
    // time.
    return folder + "/" + std::string(prefix) + "_" + FormatNumber(at.year, "0000") + "_" +
           FormatNumber(at.month, "00") + FormatNumber(at.day, "00") + "_" +
           FormatNumber(at.hour, "00") + FormatNumber(at.minute, "00") + "_" +
           FormatNumber(at.second, "00") + ".csv";
}

void GameLogFile::WriteLine(std::string_view line) {
    m_Text += line;
    m_Text += '\n';
}

std::string GameLogFile::Values(std::span<const float> values, std::string_view pattern) {
    std::string text;
    for (const float v : values) {
        // The separator also follows the last value: 1.5 and 2 in "0.0" give "1.5 , 2.0 , ".
        text += FormatNumber(v, pattern);
        text += " , ";
    }
    return text;
}

bool GameLogFile::Close() {
    const std::string folder = std::filesystem::path(m_Path).parent_path().string();
    // The folder comes first; if it cannot be made, no write is tried.
    if (!FileSystem::CreateDirectories(folder) || !AtomicFile::WriteText(m_Path, m_Text)) {
        PlatformLog::Write("developer log: " + m_Path + " could not be written");
        return false;
    }
    return true;
}

}  // namespace _GameLib
