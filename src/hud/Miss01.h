#pragma once

#include <string>

#include "hud/GateBanner.h"
#include "platform/core/Vector3.h"
#include "services/GameLogFile.h"

namespace _GolfLib {
struct GolfQuatData;
struct GolfUser;
}  // namespace _GolfLib

// The banner of a swing without a valid impact: "M I S S" in every language, on the real
// frame time. In the developer edition it also writes the miss-shot log when it starts: the
// last swing, the player, the shot record, the hit indices and the 2200 motion samples around
// the hit, with the angle columns unwrapped row to row.
class Miss01 : public GateBanner {
  public:
    static constexpr const char* kTemplate = "Effect/Miss/Miss01";
    static constexpr int kRowsBefore = 2000;  // samples before the hit index
    static constexpr int kRowsFrom = 200;     // samples from the hit index on

    // The previous row's unwrapped "Ang", "R/Q" and "R/E" triples, degrees.
    Vector3 m_LineRot1 = {};
    Vector3 m_LineRot2 = {};
    Vector3 m_LineRot3 = {};

    // On the device, outside FORMAL, with a play user: writes
    // "/storage/sdcard1/ShotData/MissShot_<local time>.csv" on removable storage.
    void LogFile();
    // The writer of the new file (the club type plays no part).
    _GameLib::GameLogFile LogFileName(int clubType) const;
    // The header sections.
    void LogFileInfo(_GameLib::GameLogFile& file, const _GolfLib::GolfUser& user) const;
    // The hit sections and the sample rows, the ring copied in one hold of its lock.
    void LogFileData(_GameLib::GameLogFile& file);
    // One sample row numbered nNum (the two further numbers play no part).
    void LogFileDataList(_GameLib::GameLogFile& file, int nNum, int a, int b,
                         const _GolfLib::GolfQuatData& sample);

    // A triple unwrapped against the previous row's: x by half turns past 90 degrees, y and z
    // by whole turns past 180, each at most once.
    static Vector3 Unwrap(const Vector3& previous, Vector3 t);

  protected:
    std::string StartCaption() const override { return "M I S S"; }
    void Banner_Init() override { LogFile(); }
};
