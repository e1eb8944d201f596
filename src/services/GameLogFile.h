#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/core/NumberFormat.h"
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

    // "True" or "False".
    static const char* Bool(bool on) { return on ? "True" : "False"; }
    // Each value in `pattern`, followed by " , ".
    static std::string Values(std::span<const float> values, std::string_view pattern);

    // The shot's launch lines the developer logs share, "Speed Ball" to "Spin Side".
    template <typename Shot>
    void WriteShotInfo(const Shot& s);
    // The shot's swing lines the developer logs share, "S/P/Club Rot" to "World".
    template <typename Shot>
    void WriteSwingInfo(const Shot& s);

  private:
    std::string m_Path;
    std::string m_Text;
};

template <typename Shot>
void GameLogFile::WriteShotInfo(const Shot& s) {
    WriteLine("Speed Ball , " + FormatNumber(s.m_Speed_Ball, "000.000"));
    WriteLine("Ang Front , " + FormatNumber(s.m_Angle_Front, "000.000"));
    WriteLine("Ang Side , " + FormatNumber(s.m_Angle_Side, "000.000"));
    WriteLine("Spin Back , " + FormatNumber(s.m_Spin_Back, "000.000"));
    WriteLine("Spin Side , " + FormatNumber(s.m_Spin_Side, "000.000"));
}

template <typename Shot>
void GameLogFile::WriteSwingInfo(const Shot& s) {
    WriteLine("S/P/Club Rot , " + Values(s.m_SwingPath_ClubRot, "0.0"));
    WriteLine("S/P/Club Dir , " + Values(s.m_SwingPath_ClubDir, "0.0"));
    WriteLine(std::string("S/T/ Check , ") + Bool(s.m_SwingTempo_Check1) + " , " +
              Bool(s.m_SwingTempo_Check2) + " , ");
    WriteLine("S/T/ Slot , " + std::to_string(s.m_SwingTempo_Slot1) + " , " +
              std::to_string(s.m_SwingTempo_Slot2) + " , ");
    WriteLine("S/T/ Count , " + std::to_string(s.m_SwingTempo_Count1) + " , " +
              std::to_string(s.m_SwingTempo_Count2) + " , ");
    WriteLine("[ SHOT SUB ]");
    WriteLine("Speed Ang , " + FormatNumber(s.m_Speed_Angle, "000.000"));
    WriteLine("[ Speed Ex ]");
    WriteLine("Ball , " + FormatNumber(s.m_SpeedEx_Ball, "000.000"));
    WriteLine("Club , " + FormatNumber(s.m_SpeedEx_Club, "000.000"));
    WriteLine("World ,  " + FormatNumber(s.m_SpeedEx_World, "000.000"));
}

}  // namespace _GameLib
