/*
 * Writes a text log for a stopped ball, except in FORMAL builds. BallStopEvent_LogFile creates the
 * file, writes a header with the player, shot and ready values, then the data part, which copies
 * the sensor samples around the hit under the record's lock and writes one row per copied sample.
 * The fields m_LineRot1 to m_LineRot3 carry the last unwrapped angles from row to row, so they are
 * zeroed before the first row and the rows must be written in sample order. The helpers at the top
 * turn enum values, vectors and angles into the text and numbers of those lines.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <string>
#include <vector>

#include "golf/GolfProcessorBall.h"
#include "model/GolfBall.h"
#include "model/GolfClub.h"
#include "model/GolfCompile.h"
#include "model/GolfDocment.h"
#include "model/GolfLevel.h"
#include "model/GolfQuatData.h"
#include "model/GolfSenData.h"
#include "model/GolfUser.h"
#include "platform/core/Mathf.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Quaternion.h"
#include "platform/os/AppPaths.h"
#include "platform/os/LocalClock.h"
#include "platform/os/PlatformInfo.h"
#include "services/GameLogFile.h"

using namespace _GolfLib;
using _GameLib::GameLogFile;

namespace {

constexpr const char* kSeparator = "\n\n";
constexpr const char* kFolder = "ShotData";

std::string Bool(bool on) {
    return GameLogFile::Bool(on);
}

std::string ClubName(int club) {
    switch (static_cast<_GOLF_CLUB>(club)) {
        case _GOLF_CLUB::NO:
            return "NO";
        case _GOLF_CLUB::DRIVER:
            return "DRIVER";
        case _GOLF_CLUB::WOOD3:
            return "WOOD3";
        case _GOLF_CLUB::WOOD5:
            return "WOOD5";
        case _GOLF_CLUB::IRON3:
            return "IRON3";
        case _GOLF_CLUB::IRON4:
            return "IRON4";
        case _GOLF_CLUB::IRON5:
            return "IRON5";
        case _GOLF_CLUB::IRON6:
            return "IRON6";
        case _GOLF_CLUB::IRON7:
            return "IRON7";
        case _GOLF_CLUB::IRON8:
            return "IRON8";
        case _GOLF_CLUB::IRON9:
            return "IRON9";
        case _GOLF_CLUB::WEDGE_P:
            return "WEDGE_P";
        case _GOLF_CLUB::WEDGE_A:
            return "WEDGE_A";
        case _GOLF_CLUB::WEDGE_S:
            return "WEDGE_S";
        case _GOLF_CLUB::PUTTER:
            return "PUTTER";
    }
    // A value that matches no case is written as its plain number, so the line still shows what
    // was stored.
    return std::to_string(club);
}

std::string LevelName(int level) {
    switch (static_cast<_GOLF_LEVEL>(level)) {
        case _GOLF_LEVEL::LOW:
            return "LOW";
        case _GOLF_LEVEL::AMA:
            return "AMA";
        case _GOLF_LEVEL::PRO:
            return "PRO";
        case _GOLF_LEVEL::MAX:
            return "MAX";
    }
    return std::to_string(level);
}

// Each value in `pattern`, followed by " , ".
std::string Values(std::initializer_list<float> values, std::string_view pattern) {
    // The span only borrows the list's temporary array, which lives until the calling expression
    // ends, so it must not be kept beyond this call.
    return GameLogFile::Values(std::span(values.begin(), values.size()), pattern);
}

// An angle triple written third, first, second.
std::string Triple(const Vector3& v, std::string_view pattern) {
    return Values({v.z, v.x, v.y}, pattern);
}

// The triple unwrapped against the previous one: the first component by half turns beyond a
// quarter turn, the others by whole turns beyond a half turn.
Vector3 Unwrap(Vector3 v, const Vector3& previous) {
    // With a previous x of 80 and a new x of -85, the difference is 165, above 90, so the result
    // is 95 and the column runs on without a jump. At most one half turn is applied per call.
    const float d1 = previous.x - v.x;
    if (d1 < -90.0f) {
        v.x -= 180.0f;
    } else if (d1 > 90.0f) {
        v.x += 180.0f;
    }
    // The member pointers let y and z share one rule. A previous 170 followed by -175 differs by
    // 345, above 180, so the new value becomes 185.
    for (float Vector3::*c : {&Vector3::y, &Vector3::z}) {
        const float d = previous.*c - v.*c;
        if (d < -180.0f) {
            v.*c -= 360.0f;
        } else if (d > 180.0f) {
            v.*c += 360.0f;
        }
    }
    return v;
}

// Degrees between two vectors, 0 when the product of their lengths is below 1e-15.
float AngleBetween(const Vector3& a, const Vector3& b) {
    const float lengths = a.magnitude() * b.magnitude();
    // A vector without length has no direction, so a sample that did not move gets 0 here instead
    // of a division by zero.
    if (lengths < 1e-15f) {
        return 0.0f;
    }
    // Rounding can push the quotient slightly past 1 or -1, where acos would return NaN; the clamp
    // prevents that. The result lies between 0 and 180 and carries no sign.
    return std::acos(std::clamp(Vector3::Dot(a, b) / lengths, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

// Brings an angle into the range above -180 up to and including 180. For example 350 becomes -10,
// and -190 first becomes 170 through the added turn and then stays.
float HalfTurn(float degrees) {
    float e = std::fmod(degrees, 360.0f);
    if (e < 0.0f) {
        e += 360.0f;
    }
    return e > 180.0f ? e - 360.0f : e;
}

}  // namespace

GameLogFile GolfProcessorBall::BallStopEvent_LogFileName(int /*clubType*/,
                                                         const LocalDateTime& when) const {
    return GameLogFile(
        GameLogFile::FileName(AppPaths::DataFolder() + "/" + kFolder, "ShotData", when));
}

// Writes the header sections from three sources: the player's ball, the shared sensor record and
// the processor's m_ShotTaken. The sensor values are fetched one at a time without taking m_Lock.
void GolfProcessorBall::BallStopEvent_LogFileInfo(GameLogFile& w, const GolfUser& user) {
    const ShotTaken& s = m_ShotTaken;
    const GolfBall& b = user.GetBallData();
    const GolfSenData& m = GolfDocment::m_SenData;
    w.WriteLine("[ VERSION ]");
    w.WriteLine("S/W , " + std::string(PlatformInfo::AppVersion()));
    w.WriteLine(kSeparator);
    w.WriteLine("[ SENSOR ]");
    w.WriteLine(kSeparator);
    w.WriteLine("[ PLAYER ]");
    w.WriteLine("Club , " + ClubName(b.GetClub()));
    w.WriteLine("Right , " + Bool(user.m_Batter_Right.load()));
    w.WriteLine("Level , " + LevelName(user.m_Level.load()));
    w.WriteLine("HitMode , " + Bool(m.m_BallHit_Mode.load()));
    w.WriteLine("Run Approach , " + Bool(s.m_RunApproach));
    w.WriteLine("Accuracy , " + std::to_string(m.m_BallHit_Accuracy.load()));
    w.WriteLine("Carry , " + FormatNumber(b.m_Carry_Dist, "000.00"));
    w.WriteLine("Dist , " + FormatNumber(b.m_ShotMoveDist, "000.00"));
    w.WriteLine(kSeparator);
    w.WriteLine("[ SHOT INFO ]");
    w.WriteShotInfo(s);
    w.WriteLine("[ SWING INFO ]");
    w.WriteSwingInfo(s);
    w.WriteLine("Velocity ,  " + FormatNumber(s.m_SpeedEx_Velocity, "000.000"));
    w.WriteLine(kSeparator);
    w.WriteLine("[ READY INFO ]");
    w.WriteLine("Num , " + FormatNumber(static_cast<double>(m.m_Ready_Slot.load()), "0000"));
    // Fetched once into a local, so the four components written below come from the same read.
    const Quaternion q = m.m_Ready_Quaternion.Get();
    w.WriteLine("Quaternion , " + Values({q.x, q.y, q.z, q.w}, "00.0000"));
    w.WriteLine("Angle , " + Triple(m.m_Ready_PitchYawRoll.Get(), "000.000"));
    const Vector3 p = m.m_Ready_Pos.Get();
    w.WriteLine("Pos , " + Values({p.x, p.y, p.z}, "00.000"));
    w.WriteLine(kSeparator);
}

void GolfProcessorBall::BallStopEvent_LogFileListInfo(GameLogFile& w) {
    w.WriteLine("Num ,Parent ,");
}

// Works in two phases: copy what the sensor record holds, then format and write from the copies.
// The hit number is read once at the start, so the sample window and the Num line refer to the
// same hit.
void GolfProcessorBall::BallStopEvent_LogFileData(GameLogFile& w) {
    const GolfSenData& m = GolfDocment::m_SenData;
    const int hit = m.m_HitNum.load();
    // The samples and the vote tables are copied under the record's lock once, then written
    // without it, so the sensor worker never waits for the file.
    std::vector<std::pair<int, GolfQuatData>> samples;
    // The loop below adds at most this many samples, so the vector need not grow while the lock is
    // held.
    samples.reserve(static_cast<std::size_t>(kLogBefore + kLogAfter));
    std::array<int, 10> sub1{};
    std::array<float, 10> sub2{};
    {
        const std::lock_guard<std::mutex> lock(m.m_Lock);
        // k counts relative to the hit: 0 is the hit sample, negative values come before it, and
        // kLogAfter itself is excluded. Move_GetRangeSlot turns hit + k into the slot to read.
        for (int k = -kLogBefore; k < kLogAfter; ++k) {
            const GolfQuatData* q = m.Move_GetData(GolfSenData::Move_GetRangeSlot(hit + k));
            // Empty results and samples with shot state -1 are left out. Their k is left out with
            // them, so the Num column can have gaps.
            if (q != nullptr && q->m_ShotState != -1) {
                samples.emplace_back(k, *q);
            }
        }
        sub1 = m.m_HitNum_ImpactSub1;
        sub2 = m.m_HitNum_ImpactSub2;
    }
    const auto n4 = [](int v) { return FormatNumber(static_cast<double>(v), "0000"); };
    w.WriteLine("[ HIT INFO ]");
    w.WriteLine("Ready ," + n4(m.m_Ready_Slot.load()));
    w.WriteLine("Num ," + n4(hit));
    w.WriteLine("Speed ," + n4(m.m_HitNum_Speed.load()));
    w.WriteLine("Impact1 ," + n4(m.m_HitNum_Impact1.load()));
    w.WriteLine("Impact2 ," + n4(m.m_HitNum_Impact2.load()));
    w.WriteLine("Impact3 ," + n4(m.m_HitNum_Impact3.load()));
    w.WriteLine("Angle ," + n4(m.m_HitNum_Angle.load()));
    w.WriteLine("UpDown ," + n4(m.m_HitNum_UpDown.load()));
    w.WriteLine("[ SUB INFO ]");
    w.WriteLine("IMP Use ," + Bool(m.m_ImpactUse.load()));
    w.WriteLine("IMP Ratio ," + FormatNumber(m.m_ImpactRatio.load(), "00.000"));
    w.WriteLine("IMP Ex ," +
                FormatNumber(static_cast<double>(m.m_HitNum_ImpactEx.load()), "00.000"));
    std::string line = "IMP Sub1 , ";
    for (const int v : sub1) {
        line += std::to_string(v) + " , ";
    }
    w.WriteLine(line);
    line = "IMP Sub2 , ";
    for (const float v : sub2) {
        line += FormatNumber(v, "0.00") + " , ";
    }
    w.WriteLine(line);
    w.WriteLine(kSeparator);
    BallStopEvent_LogFileListInfo(w);
    // The first row is therefore unwrapped against zero. A first x of 120 differs by -120, below
    // -90, and is written as -60, while a first y of 170 stays as it is.
    m_LineRot1 = Vector3::zero();
    m_LineRot2 = Vector3::zero();
    m_LineRot3 = Vector3::zero();
    // The samples were stored with rising k, which is the order the unwrapping needs.
    for (const auto& [k, q] : samples) {
        BallStopEvent_LogFileListData(w, k, q);
    }
}

// Builds one row from a sample and updates the three running angles as it goes. Calling it twice
// for a sample, or out of order, would change the unwrapped columns of later rows.
void GolfProcessorBall::BallStopEvent_LogFileListData(GameLogFile& w, int number,
                                                      const GolfQuatData& q) {
    const auto n4 = [](int v) { return FormatNumber(static_cast<double>(v), "0000"); };
    std::string line = "Num , " + n4(number) + " , ";
    line += "Slot, " + n4(q.m_Slot) + " , ";
    line += "Shot, " + n4(q.m_ShotNum) + " , ";
    line += "Shot State, " + n4(q.m_ShotState) + " , ";
    const Quaternion& nq = q.m_Next_Quaternion;
    line += "Quaternion , " + Values({nq.x, nq.y, nq.z, nq.w}, "00.0000");
    // The running value is replaced by the unwrapped one before it is written. Ang is this
    // continuous curve, and Ang[0] beside it keeps the sample's own angles.
    m_LineRot1 = Unwrap(q.m_Next_PitchYawRoll, m_LineRot1);
    line += "Ang , " + Triple(m_LineRot1, "000.000");
    line += "Ang[0], " + Triple(q.m_Next_PitchYawRoll, "000.000");
    line += "Pos , " + Values({q.m_Next_Pos.x, q.m_Next_Pos.y, q.m_Next_Pos.z}, "000.000");
    line += "U/D , " + Values({q.m_Move_UpDown}, "000.0000");
    line += "M , " + Values({q.m_Move_Angle}, "000.0000");
    const Quaternion& pq = q.m_Prev_Quaternion;
    // A quaternion and its negative describe the same rotation, so the absolute value is taken to
    // get the shorter turn. The cap at 1 keeps rounding from leaving the range of acos.
    const float dot =
        std::min(std::fabs(pq.x * nq.x + pq.y * nq.y + pq.z * nq.z + pq.w * nq.w), 1.0f);
    // For unit quaternions the turn is twice the arc cosine of the dot product: 0.7071 gives about
    // 90 degrees. Above the threshold, which is a turn of roughly 0.16 degrees, 0 is written.
    const float turn = dot > 0.999999f ? 0.0f : 2.0f * std::acos(dot) * Mathf::Rad2Deg;
    line += "M2 , " + Values({turn}, "000.0000");
    line += "M/P , " + Triple(q.m_Move_AngleNum, "000.0000");
    line += "R/3D , " + Values({q.m_ReadyInfo_Angle}, "000.0000");
    const Vector3 e = q.m_ReadyInfo_Quaternion.eulerAngles();
    // Euler angles just below 360 become small negative ones here, so R/Q[O] stays near zero for
    // small turns either way.
    const Vector3 rq{HalfTurn(e.x), HalfTurn(e.y), HalfTurn(e.z)};
    m_LineRot2 = Unwrap(rq, m_LineRot2);
    line += "R/Q , " + Triple(m_LineRot2, "000.0000");
    line += "R/Q[O] , " + Triple(rq, "000.0000");
    line += "R/Q/M1 , " + Triple(q.m_ReadyQuat_AngleMove1, "000.0000");
    line += "R/Q/M2 , " + Triple(q.m_ReadyQuat_AngleMove2, "000.0000");
    m_LineRot3 = Unwrap(q.m_ReadyInfo_AngleNum, m_LineRot3);
    line += "R/E , " + Triple(m_LineRot3, "000.0000");
    line += "R/E[O] , " + Triple(q.m_ReadyInfo_AngleNum, "000.0000");
    line += "A/R , " + Values({q.m_Move_AngleRatio}, "000.0000");
    // The sum of y and z is folded back by one half turn when it passes 180 either way: 120 and 80
    // give 200, which is written as 20.
    float s = q.m_ReadyInfo_AngleNum.y + q.m_ReadyInfo_AngleNum.z;
    if (s > 180.0f) {
        s -= 180.0f;
    } else if (s < -180.0f) {
        s += 180.0f;
    }
    line += "F/A , " + Values({s}, "000.000");
    // Height is dropped from both vectors below, so L/A compares horizontal directions only.
    const Vector3 move = q.m_Next_Pos - q.m_Prev_Pos;
    line += "L/A , " +
            Values({AngleBetween({q.m_Ready_Pos.x, 0.0f, q.m_Ready_Pos.z}, {move.x, 0.0f, move.z})},
                   "0.000");
    const Vector3 d = q.m_Next_PosEx - q.m_Prev_PosEx;
    // AngleBetween has no sign, so each of the next three columns takes its side from one
    // component of d. This one is positive when d.x is zero or negative.
    const float back = AngleBetween({d.x, 0.0f, d.z}, Vector3::back());
    line += "L/A/B , " + Values({d.x <= 0.0f ? back : -back}, "0.000");
    const float left = AngleBetween({d.x, 0.0f, d.z}, Vector3::left());
    line += "L/A/L , " + Values({d.z <= 0.0f ? -left : left}, "0.000");
    // The last of the three drops z instead of y, so it measures the direction in the upright x
    // and y plane.
    const float top = AngleBetween({d.x, d.y, 0.0f}, Vector3::left());
    line += "L/A/Top , " + Values({d.y <= 0.0f ? top : -top}, "0.000");
    w.WriteLine(line);
}

// Expects the shot's distances to be stored in the ball already, since the header writes them. The
// file is closed only after both parts are written.
void GolfProcessorBall::BallStopEvent_LogFile(const GolfUser& user) {
    if (GolfDocment::gCompile.m_Compile_Version == _COMPILE_VERSION::FORMAL) {
        return;
    }
    GameLogFile file = BallStopEvent_LogFileName(user.GetBallData().GetClub(), LocalClock::Now());
    BallStopEvent_LogFileInfo(file, user);
    BallStopEvent_LogFileData(file);
    file.Close();
}
