/*
 * Advances the adapter reset by one step per frame at most, with all progress kept in the
 * GolfSenInfo passed in, so a caller has to keep calling with the frame time until the answer is
 * true. One timer field serves the listed-sensor check and both power waits, and is set to zero at
 * each change of step.
 */
#include "sensor/BlueToothReSet.h"

#include "model/GolfDocment.h"
#include "platform/os/PlatformLog.h"
#include "sensor/BT_ManagerScript.h"
#include "shell/ActivityBridge.h"

using _GolfLib::GolfSenInfo;

namespace {

void Log(const std::string& line) {
    if (!line.empty()) {
        PlatformLog::Write(line);
    }
}

// Clearing the use flag makes the next Step return at once, so the end is reported for a single
// frame.
void Finish(GolfSenInfo& info) {
    info.m_BlueToothReSet_Use = false;
    info.m_BlueToothReSet_State = 0;
    info.m_BlueToothReSet_Times = 0.0f;
}

}  // namespace

bool BlueToothReSet::Step(GolfSenInfo& info, const BT_ManagerScript& mgr, float timeMove,
                          const Lines& lines) {
    if (!info.m_BlueToothReSet_Use) {
        return false;
    }
    const bool activity = _GolfLib::GolfDocment::m_AndroidJavaObject != nullptr;
    int step = info.m_BlueToothReSet_State;
    // Only the local step changes; the stored state stays 0 until the check succeeds and writes 2.
    if (step == 0 && lines.waitAtStep0) {
        step = 1;
    }
    switch (step) {
        case 1:
            info.m_BlueToothReSet_Times += timeMove;
            // The timer restarts even if a sensor is still listed, so the next check is another
            // kCheck away. With frames of 0.25 s, every second frame checks.
            if (info.m_BlueToothReSet_Times >= kCheck) {
                info.m_BlueToothReSet_Times = 0.0f;
                if (mgr.GetConnectedIDCount() == 0) {
                    info.m_BlueToothReSet_State = 2;
                    Log(lines.checked);
                }
            }
            return false;
        case 2:
            info.m_BlueToothReSet_State = 3;
            info.m_BlueToothReSet_Times = 0.0f;
            // Without an activity the switch is skipped and m_BlueTooth_Active keeps its value,
            // but the steps and waits still run to the end.
            if (activity) {
                info.m_BlueTooth_Active = false;
                ActivityBridge::CallActivity("BluetoothOff", "BtOff");
                Log(lines.off);
            }
            return false;
        case 3:
            info.m_BlueToothReSet_Times += timeMove;
            // Strictly greater: frames of 0.25 s reach exactly 4.0 on the sixteenth, and the
            // seventeenth moves on.
            if (info.m_BlueToothReSet_Times > kPower) {
                info.m_BlueToothReSet_State = 4;
                info.m_BlueToothReSet_Times = 0.0f;
            }
            return false;
        case 4:
            info.m_BlueToothReSet_State = 5;
            info.m_BlueToothReSet_Times = 0.0f;
            if (activity) {
                info.m_BlueTooth_Active = true;
                ActivityBridge::CallActivity("BluetoothOn", "BtOn");
                Log(lines.on);
            }
            return false;
        case 5:
            info.m_BlueToothReSet_Times += timeMove;
            if (info.m_BlueToothReSet_Times > kPower) {
                Finish(info);
                Log(lines.end);
                return true;
            }
            return false;
        default:
            Finish(info);
            return false;
    }
}
