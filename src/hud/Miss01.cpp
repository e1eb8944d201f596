/*
 * Writes a text log of a missed shot: first the player, shot and ready state, then the sensor
 * samples around the hit, one row each. LogFile drives the steps in file order and does nothing
 * off a device or in the FORMAL version. Sensor data shared with the worker is copied under m_Lock
 * and formatted after the lock is released. The m_LineRot fields carry the last written angles
 * from row to row, so rows have to be written in time order.
 */
#include "hud/Miss01.h"

#include <array>
#include <mutex>
#include <optional>
#include <vector>

#include "model/GolfDocment.h"
#include "model/GolfEnumName.h"
#include "platform/core/NumberFormat.h"
#include "platform/os/AppPaths.h"
#include "platform/os/LocalClock.h"
#include "platform/os/PlatformInfo.h"
#include "services/GolfUtil.h"

using _GolfLib::GolfDocment;
using _GolfLib::GolfQuatData;
using _GolfLib::GolfSenData;
using _GolfLib::GolfUtil;

namespace {

constexpr const char* kLogFolder = "/storage/sdcard1/ShotData";
constexpr const char* kGap = "\n\n";  // a line of two line feeds: three empty lines

using _GameLib::GameLogFile;

// Each value in `pattern`, followed by " , ".
template <std::size_t N>
std::string Values(const std::array<float, N>& values, const char* pattern) {
    return GameLogFile::Values(values, pattern);
}

const char* Bool(bool v) {
    return GameLogFile::Bool(v);
}

// Angles are written in the order z, x, y, so (1, 2, 3) comes out as 3, 1, 2; positions in this
// log keep x, y, z.
std::string ZXY(const Vector3& v, const char* pattern) {
    return Values<3>({v.z, v.x, v.y}, pattern);
}

}  // namespace

// Moves the angles t next to the previous row's p, so a column runs on smoothly where the raw
// angle jumps at the end of its range. x shifts by 180 when it differs by more than 90: after 80,
// a raw -80 becomes 100.
Vector3 Miss01::Unwrap(const Vector3& p, Vector3 t) {
    if (p.x - t.x < -90.0f) {
        t.x -= 180.0f;
    } else if (p.x - t.x > 90.0f) {
        t.x += 180.0f;
    }
    // y and z shift by a full turn when they differ by more than 180: after 170, a raw -170
    // differs by 340 and becomes 190.
    for (float* c : {&t.y, &t.z}) {
        const float prev = c == &t.y ? p.y : p.z;
        if (prev - *c < -180.0f) {
            *c -= 360.0f;
        } else if (prev - *c > 180.0f) {
            *c += 360.0f;
        }
    }
    return t;
}

void Miss01::LogFile() {
    if (PlatformInfo::Kind() != PlatformKind::Device ||
        GolfDocment::gCompile.m_Compile_Version == _GolfLib::_COMPILE_VERSION::FORMAL) {
        return;
    }
    const _GolfLib::GolfUser* user = GolfDocment::gUser.UserData_GetPlayUser();
    // Checked before the file object is made, so no log is started without a player.
    if (user == nullptr) {
        return;
    }
    _GameLib::GameLogFile file = LogFileName(user->GetBallData().GetClub());
    LogFileInfo(file, *user);
    LogFileData(file);
    file.Close();
}

// The club argument does not affect the name, which is built from the folder, "MissShot" and the
// current local time.
_GameLib::GameLogFile Miss01::LogFileName(int /*clubType*/) const {
    return _GameLib::GameLogFile(_GameLib::GameLogFile::FileName(
        AppPaths::ResolveStorage(kLogFolder), "MissShot", LocalClock::Now()));
}

void Miss01::LogFileInfo(_GameLib::GameLogFile& w, const _GolfLib::GolfUser& user) const {
    const _GolfLib::GolfBall& ball = user.GetBallData();
    const GolfSenData& m = GolfDocment::m_SenData;
    const _GolfLib::GolfShot& s = GolfDocment::gShotData;
    std::array<bool, GolfSenData::kReasonCount> miss{};
    {
        // The flags are an array that needs the lock to be copied as one set; the lock ends with
        // this block, before any line is written.
        const std::lock_guard<std::mutex> lock(m.m_Lock);
        miss = m.m_MissShot;
    }
    // Read once into a local, so the four components written below belong to the same reading.
    const Quaternion q = m.m_Ready_Quaternion.Get();
    w.WriteLine("[ VERSION ]");
    w.WriteLine("S/W , " + std::string(PlatformInfo::AppVersion()));
    w.WriteLine(kGap);
    w.WriteLine("[ SENSOR ]");
    w.WriteLine(kGap);
    w.WriteLine("[ PLAYER ]");
    w.WriteLine("Club , " + EnumName(static_cast<_GolfLib::_GOLF_CLUB>(ball.GetClub())));
    w.WriteLine(std::string("Right , ") + Bool(user.m_Batter_Right.load()));
    w.WriteLine("Level , " + EnumName(static_cast<_GolfLib::_GOLF_LEVEL>(user.m_Level.load())));
    w.WriteLine(std::string("HitMode , ") + Bool(m.m_BallHit_Mode.load()));
    w.WriteLine("Accuracy , " + std::to_string(m.m_BallHit_Accuracy.load()));
    w.WriteLine("Carry , " + FormatNumber(ball.m_Carry_Dist, "000.00"));
    w.WriteLine("Dist , " + FormatNumber(ball.m_ShotMoveDist, "000.00"));
    w.WriteLine(kGap);
    w.WriteLine("[ SHOT INFO ]");
    w.WriteShotInfo(s);
    w.WriteSwingInfo(s);
    w.WriteLine("[ Miss Shot ]");
    std::string flags;
    for (const bool f : miss) {
        flags += std::string(Bool(f)) + " , ";
    }
    w.WriteLine(flags);
    w.WriteLine(kGap);
    w.WriteLine("[ READY INFO ]");
    w.WriteLine("Num , " + FormatNumber(m.m_Ready_Slot.load(), "0000"));
    w.WriteLine("Quaternion , " + Values<4>({q.x, q.y, q.z, q.w}, "00.000"));
    w.WriteLine("Angle , " + ZXY(m.m_Ready_PitchYawRoll.Get(), "000.000"));
    const Vector3 pos = m.m_Ready_Pos.Get();
    w.WriteLine("Pos , " + Values<3>({pos.x, pos.y, pos.z}, "00.000"));
    w.WriteLine(kGap);
}

// Works in two passes: copy everything needed from the ring, then write. The slow formatting and
// file output thus never hold up the worker.
void Miss01::LogFileData(_GameLib::GameLogFile& w) {
    const GolfSenData& m = GolfDocment::m_SenData;
    std::array<int, 10> sub1{};
    std::array<float, 10> sub2{};
    std::vector<std::optional<GolfQuatData>> samples;
    samples.reserve(kRowsBefore + kRowsFrom);
    // Loaded once, so the rows copied and the "Num" line refer to the same hit even if the atomic
    // changes meanwhile.
    const int hit = m.m_HitNum.load();
    {
        // One consistent picture of the ring: the worker writes no sample meanwhile.
        const std::lock_guard<std::mutex> lock(m.m_Lock);
        sub1 = m.m_HitNum_ImpactSub1;
        sub2 = m.m_HitNum_ImpactSub2;
        for (int i = -kRowsBefore; i < kRowsFrom; ++i) {
            // hit + i can drop below 0 when the hit lies near the first slot, so it goes through
            // Move_GetRangeSlot before the lookup.
            const GolfQuatData* sample = m.Move_GetData(GolfSenData::Move_GetRangeSlot(hit + i));
            // The sample is copied by value, as the pointer leads into data the worker may change
            // after the unlock. A missing sample still takes a place, which keeps position i +
            // kRowsBefore valid for every row.
            samples.push_back(sample != nullptr ? std::optional(*sample) : std::nullopt);
        }
    }
    w.WriteLine("[ HIT INFO ]");
    w.WriteLine("Ready ," + FormatNumber(m.m_Ready_Slot.load(), "0000"));
    w.WriteLine("Num ," + FormatNumber(hit, "0000"));
    w.WriteLine("Speed ," + FormatNumber(m.m_HitNum_Speed.load(), "0000"));
    w.WriteLine("Impact1 ," + FormatNumber(m.m_HitNum_Impact1.load(), "0000"));
    w.WriteLine("Impact2 ," + FormatNumber(m.m_HitNum_Impact2.load(), "0000"));
    w.WriteLine("Angle ," + FormatNumber(m.m_HitNum_Angle.load(), "0000"));
    w.WriteLine("UpDown ," + FormatNumber(m.m_HitNum_UpDown.load(), "0000"));
    w.WriteLine("[ SUB INFO ]");
    w.WriteLine(std::string("IMP Use ,") + Bool(m.m_ImpactUse.load()));
    w.WriteLine("IMP Ratio ," + FormatNumber(m.m_ImpactRatio.load(), "00.000"));
    w.WriteLine("IMP Ex ," + FormatNumber(m.m_HitNum_ImpactEx.load(), "00.000"));
    std::string line = "IMP Sub1 , ";
    for (const int v : sub1) {
        line += std::to_string(v) + " , ";
    }
    w.WriteLine(line);
    w.WriteLine("IMP Sub2 , " + Values(sub2, "0.00"));
    w.WriteLine(kGap);
    // Each log starts its unwrapping from zero and not from the last row of the log before; a
    // first y of 200 is therefore written as -160.
    m_LineRot1 = Vector3::zero();
    m_LineRot2 = Vector3::zero();
    m_LineRot3 = Vector3::zero();
    for (int i = -kRowsBefore; i < kRowsFrom; ++i) {
        // Missing samples give no row, and the next row unwraps against the last one written. The
        // row number i counts from the hit: 0 is the hit sample and negative numbers come before
        // it.
        if (const auto& sample = samples[static_cast<std::size_t>(i + kRowsBefore)]) {
            LogFileDataList(w, i, 0, 0, *sample);
        }
    }
}

void Miss01::LogFileDataList(_GameLib::GameLogFile& w, int nNum, int /*a*/, int /*b*/,
                             const GolfQuatData& s) {
    const Vector3 ang = Unwrap(m_LineRot1, s.m_Next_PitchYawRoll);
    // The unwrapped angle is stored, not the raw one, so the next row continues from the shifted
    // value.
    m_LineRot1 = ang;
    // Kept apart from the unwrapped rq because both are written, rq under "R/Q" and this one under
    // "R/Q[O]".
    const Vector3 q = GolfUtil::Angle_ChangeSign(s.m_ReadyInfo_Quaternion.eulerAngles());
    const Vector3 rq = Unwrap(m_LineRot2, q);
    m_LineRot2 = rq;
    const Vector3 re = Unwrap(m_LineRot3, s.m_ReadyInfo_AngleNum);
    m_LineRot3 = re;
    float fa = s.m_ReadyInfo_AngleNum.y + s.m_ReadyInfo_AngleNum.z;
    if (fa > 180.0f) {
        fa -= 180.0f;
    } else if (fa < -180.0f) {
        fa += 180.0f;
    }
    // Height is dropped from both directions, so "L/A" is the angle between them seen from above:
    // the ready position from the origin against the step from the previous to the next position.
    const Vector3 ready = Vector3(s.m_Ready_Pos.x, 0.0f, s.m_Ready_Pos.z).normalized();
    const Vector3 move =
        Vector3(s.m_Next_Pos.x - s.m_Prev_Pos.x, 0.0f, s.m_Next_Pos.z - s.m_Prev_Pos.z)
            .normalized();
    const char* f4 = "000.0000";
    std::string row = "Num , " + FormatNumber(nNum, "0000") + " , ";
    row += "Slot, " + FormatNumber(s.m_Slot, "0000") + " , ";
    row += "Shot, " + FormatNumber(s.m_ShotNum, "0000") + " , ";
    row += "Ang , " + ZXY(ang, "000.000");
    // Columns marked [O] hold the angles before unwrapping, next to the continuous ones, so a
    // shift can be checked row by row.
    row += "Ang[O] , " + ZXY(s.m_Next_PitchYawRoll, "000.000");
    row += "Pos , " + Values<3>({s.m_Next_Pos.x, s.m_Next_Pos.y, s.m_Next_Pos.z}, "000.000");
    row += "U/D , " + FormatNumber(s.m_Move_UpDown, f4) + " , ";
    row += "M , " + FormatNumber(s.m_Move_Angle, f4) + " , ";
    row += "M/P , " + ZXY(s.m_Move_AngleNum, f4);
    row += "R/3D , " + FormatNumber(s.m_ReadyInfo_Angle, f4) + " , ";
    row += "R/Q , " + ZXY(rq, f4);
    row += "R/Q[O] , " + ZXY(q, f4);
    row += "R/Q/M1 , " + ZXY(s.m_ReadyQuat_AngleMove1, f4);
    row += "R/Q/M2 , " + ZXY(s.m_ReadyQuat_AngleMove2, f4);
    row += "R/E , " + ZXY(re, f4);
    row += "R/E[O] , " + ZXY(s.m_ReadyInfo_AngleNum, f4);
    row += "A/R , " + FormatNumber(s.m_Move_AngleRatio, f4) + " , ";
    row += "F/A , " + FormatNumber(fa, "000.000") + " , ";
    row += "L/A , " + FormatNumber(Vector3::Angle(ready, move), "0.000") + " , ";
    w.WriteLine(row);
}
