/*
 * Acts out a swing sensor's side of the link: it builds fixed-size frames and passes them to
 * SimulatedSensorLink::SensorNotify. After a subscription it asks "WHOE", and the matching
 * identity reply authenticates it and brings its tag, versions and battery level. OnWrite gathers
 * bytes into commands ending in a carriage return, and HandleCommand changes state or answers.
 * Advance moves the battery and stream clocks while connected, and StreamDue sends the motion
 * frames that have come due. Connecting and losing the link both reset the session state.
 */
#include "platform/ble/SimulatedSensor.h"

#include <algorithm>
#include <cmath>

#include "platform/ble/BleUuid.h"

namespace {

struct ProfileUuids {
    std::string_view service;
    std::string_view notify;
    std::string_view write;
};

// GAPI uses the four-digit short form and GAP the full form of the same numbers. MLDP gives one
// UUID for notifying and writing, which the central has to report only once.
ProfileUuids UuidsOf(SimulatedProfile profile) {
    switch (profile) {
        case SimulatedProfile::GAPI:
            return {"FFF0", "FFF1", "FFF2"};
        case SimulatedProfile::MLDP:
            return {"00035b03-58e6-07dd-021a-08123a000300", "00035b03-58e6-07dd-021a-08123a000301",
                    "00035b03-58e6-07dd-021a-08123a000301"};
        case SimulatedProfile::GAP:
            break;
    }
    return {"0000FFF0-0000-1000-8000-00805F9B34FB", "0000FFF1-0000-1000-8000-00805F9B34FB",
            "0000FFF2-0000-1000-8000-00805F9B34FB"};
}

// Only ASCII letters change; a case other than Lower or Upper leaves the UUID as the table spells
// it.
std::string Spell(std::string_view uuid, SimulatedUuidCase c) {
    std::string out(uuid);
    for (char& ch : out) {
        if (c == SimulatedUuidCase::Lower && ch >= 'A' && ch <= 'Z') {
            ch = static_cast<char>(ch - 'A' + 'a');
        } else if (c == SimulatedUuidCase::Upper && ch >= 'a' && ch <= 'z') {
            ch = static_cast<char>(ch - 'a' + 'A');
        }
    }
    return out;
}

// A unit value scaled by 10000 (or a raw count) as the sensor's signed 16-bit number.
std::int16_t ToInt16(float value) {
    // NaN would pass through the clamp, and converting it to an integer is undefined.
    if (std::isnan(value)) {
        return 0;
    }
    const float r = std::round(value);
    // Clamping has to come before the cast, since converting an out-of-range float is undefined.
    // For example, 1.0 scaled to 10000 fits, while 40000 becomes 32767.
    return static_cast<std::int16_t>(std::clamp(r, -32768.0f, 32767.0f));
}

void PutInt16(std::vector<std::uint8_t>& frame, std::size_t at, std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    // Low byte first: -10000 is 0xD8F0 as unsigned, so it is stored as F0, D8.
    frame[at] = static_cast<std::uint8_t>(u & 0xFF);
    frame[at + 1] = static_cast<std::uint8_t>(u >> 8);
}

// W, X, Y, Z from byte `at` on.
void PutQuaternion(std::vector<std::uint8_t>& frame, std::size_t at, const Quaternion& q) {
    PutInt16(frame, at, ToInt16(q.w * 10000.0f));
    PutInt16(frame, at + 2, ToInt16(q.x * 10000.0f));
    PutInt16(frame, at + 4, ToInt16(q.y * 10000.0f));
    PutInt16(frame, at + 6, ToInt16(q.z * 10000.0f));
}

}  // namespace

SimulatedSensor::SimulatedSensor(SimulatedSensorLink& link, SimulatedSensorDef def)
    : m_Link(link), m_Def(std::move(def)) {}

std::string SimulatedSensor::ServiceUuid() const {
    return Spell(UuidsOf(m_Def.m_Profile).service, m_Def.m_UuidCase);
}

std::string SimulatedSensor::NotifyCharacteristicUuid() const {
    return Spell(UuidsOf(m_Def.m_Profile).notify, m_Def.m_UuidCase);
}

std::string SimulatedSensor::WriteCharacteristicUuid() const {
    return Spell(UuidsOf(m_Def.m_Profile).write, m_Def.m_UuidCase);
}

void SimulatedSensor::PressKey(int key) {
    SendKey(key, true);
}

void SimulatedSensor::ReleaseKey(int key) {
    SendKey(key, false);
}

void SimulatedSensor::ClickKey(int key) {
    SendKey(key, true);
    SendKey(key, false);
}

void SimulatedSensor::SendKey(int key, bool down) {
    std::string text = "KEY";
    // The double remainder yields one digit even for negative input: 12 gives '2', and -3 gives -3
    // + 10 = '7'. Pressing key 1 sends "KEY1DNE".
    text += static_cast<char>('0' + (key % 10 + 10) % 10);
    text += down ? "DN" : "UP";
    text += 'E';
    SendFrame(text);
}

void SimulatedSensor::ReportStability(bool stable) {
    SendFrame(stable ? "STABLE1E" : "STABLE0E");
}

void SimulatedSensor::PowerOff(int reasonDigit) {
    if (!m_PoweredOn) {
        return;
    }
    std::string text = "POWEROFF";
    text += static_cast<char>('0' + (reasonDigit % 10 + 10) % 10);
    text += 'E';
    // The farewell frame must go out while the link is still up, or SensorNotify drops it. The
    // power flag falls before LoseLink so that the lost link does not make the sensor advertise
    // again.
    SendFrame(text);
    m_PoweredOn = false;
    LoseLink();
}

void SimulatedSensor::PowerOn() {
    if (m_PoweredOn) {
        return;
    }
    m_PoweredOn = true;
    m_Link.SensorAdvertises(*this);
}

void SimulatedSensor::LoseLink() {
    // The link answers by calling OnLinkLost, which clears m_Connected, so a repeated call does
    // nothing.
    if (m_Connected) {
        m_Link.SensorLinkLost(*this);
    }
}

void SimulatedSensor::SendRaw(std::span<const std::uint8_t> bytes) {
    m_Link.SensorNotify(*this, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

void SimulatedSensor::SendRaw(std::string_view bytes) {
    SendRaw(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

void SimulatedSensor::Advance(double seconds) {
    if (!m_Connected || !(seconds > 0.0)) {
        return;
    }
    if (m_Authenticated && m_Def.m_BatteryReportPeriod > 0.0) {
        m_BatteryTime += seconds;
        if (m_BatteryTime >= m_Def.m_BatteryReportPeriod) {
            // Starting again from zero drops any excess, so one Advance sends at most one periodic
            // report: with a 10 s period, a 25 s step sends one, not two.
            m_BatteryTime = 0.0;
            SendBattery();
        }
    }
    if (m_Streaming) {
        m_StreamTime += seconds;
        StreamDue();
    }
}

void SimulatedSensor::StreamDue() {
    // Samples are due at whole multiples of 5 ms after "MDRQ"; the small allowance keeps a
    // sum of frame steps that lands on a multiple from missing it by rounding.
    const int due = static_cast<int>(std::floor(m_StreamTime * kSamplesPerSecond + 1e-6));
    // Sample numbers, not the current time, set the pose, so the motion is the same however the
    // frame steps fall. Without a motion function the sensor rests at identity.
    const auto pose = [this](int sample) {
        const double t = static_cast<double>(sample) / kSamplesPerSecond;
        return m_Def.m_Motion ? m_Def.m_Motion(t) : Quaternion::identity();
    };
    // Catches up on everything due and leaves through the returns below. A 0.1 s step makes 20
    // samples due, sent as 10 pair frames or 20 single ones.
    while (m_Streaming) {
        std::vector<std::uint8_t> frame(kFrameSize, 0);
        const int sample = m_SamplesSent;
        switch (m_Def.m_MotionKind) {
            case SimulatedMotionKind::QuaternionPair:
                // A pair waits until both samples are due: with 5 due, samples 0 to 3 go out and
                // sample 4 waits for sample 5.
                if (sample + 2 > due) {
                    return;
                }
                frame[0] = 'Q';
                PutQuaternion(frame, 1, pose(sample));
                PutQuaternion(frame, 9, pose(sample + 1));
                m_SamplesSent += 2;
                break;
            case SimulatedMotionKind::QuaternionSequence:
                if (sample + 1 > due) {
                    return;
                }
                frame[0] = 'D';
                // The counter is one byte and wraps, so sample 260 is sent as 4.
                frame[1] = static_cast<std::uint8_t>(sample & 0xFF);
                PutQuaternion(frame, 2, pose(sample));
                frame[10] = 'E';
                m_SamplesSent += 1;
                break;
            case SimulatedMotionKind::QuaternionAcceleration: {
                if (sample + 1 > due) {
                    return;
                }
                frame[0] = 'A';
                frame[1] = static_cast<std::uint8_t>(sample & 0xFF);
                PutQuaternion(frame, 2, pose(sample));
                const double t = static_cast<double>(sample) / kSamplesPerSecond;
                const Vector3 a = m_Def.m_Acceleration ? m_Def.m_Acceleration(t) : Vector3{};
                // Acceleration goes out as raw counts, without the factor of 10000 that
                // quaternions get.
                PutInt16(frame, 10, ToInt16(a.x));
                PutInt16(frame, 12, ToInt16(a.y));
                PutInt16(frame, 14, ToInt16(a.z));
                // This is the longest layout here, so kFrameSize must be at least 17.
                frame[16] = 'E';
                m_SamplesSent += 1;
                break;
            }
        }
        SendFrameBytes(std::move(frame));
    }
}

void SimulatedSensor::OnConnected() {
    m_Connected = true;
    // The stream clock and sample count are not reset here; "MDRQ" does that when streaming
    // begins.
    m_Subscribed = false;
    m_Authenticated = false;
    m_Streaming = false;
    m_CommandBuffer.clear();
    m_BatteryTime = 0.0;
}

void SimulatedSensor::OnLinkLost() {
    m_Connected = false;
    m_Subscribed = false;
    m_Authenticated = false;
    m_Streaming = false;
    m_ReadyLed = false;
    m_CommandBuffer.clear();
}

void SimulatedSensor::OnSubscribed() {
    // Must be set before sending, because the link drops frames for an unsubscribed sensor.
    // Subscribing again within an authenticated connection does not repeat the question.
    m_Subscribed = true;
    if (!m_Authenticated) {
        SendFrame("WHOE");
    }
}

void SimulatedSensor::OnUnsubscribed() {
    // Streaming is not stopped: samples keep being counted while their frames are dropped, so a
    // later subscription gets no burst of old ones.
    m_Subscribed = false;
}

void SimulatedSensor::OnWrite(std::span<const std::uint8_t> bytes) {
    // Each write is recorded as it arrived, apart from the command assembly below.
    m_Writes.emplace_back(bytes.begin(), bytes.end());
    for (std::uint8_t b : bytes) {
        // Commands are split at carriage returns, not at writes, so "MD" followed by "RQ\r" is one
        // command, and one write may carry several.
        if (b == '\r') {
            // HandleCommand can end in OnLinkLost, which clears m_CommandBuffer, so the command
            // needs a string of its own. The clear gives the moved-from buffer a known state.
            const std::string command = std::move(m_CommandBuffer);
            m_CommandBuffer.clear();
            HandleCommand(command);
        } else if (m_CommandBuffer.size() < 64) {
            // Bytes beyond 64 are discarded until the next carriage return, which bounds the
            // buffer.
            m_CommandBuffer += static_cast<char>(b);
        }
    }
}

void SimulatedSensor::HandleCommand(std::string_view command) {
    if (command == m_Def.m_Identity.m_IdentityReply) {
        m_Authenticated = true;
        SendFrame(m_Def.m_Identity.m_AuthTag + "E");
        SendReports();
    } else if (command == "MDRQ") {
        // The clock and the count restart together because StreamDue compares them; an old count
        // would hold frames back until the clock caught up.
        m_Streaming = true;
        m_StreamTime = 0.0;
        m_SamplesSent = 0;
    } else if (command == "MDST") {
        m_Streaming = false;
    } else if (command == "RLON") {
        m_ReadyLed = true;
    } else if (command == "RLOFF") {
        m_ReadyLed = false;
    } else if (command == "RNGB") {
        ++m_RunningBall;
    } else if (command == "FNDD") {
        ++m_FindDevice;
    } else if (command == "BGRQ") {
        SendBattery();
    } else if (command == "DVRQ") {
        SendVersions();
    } else if (command == "PWOFF") {
        PowerOff(3);
    } else if (command.size() == 5 && command.substr(0, 4) == "CHMD" && command[4] >= '1' &&
               command[4] <= '9') {
        // "CHMD3" selects mode 3. Changing the mode also ends the stream, so another "MDRQ" is
        // needed to resume.
        m_DataMode = command[4] - '0';
        m_Streaming = false;
    }
}

void SimulatedSensor::SendReports() {
    SendVersions();
    SendBattery();
}

void SimulatedSensor::SendBattery() {
    std::vector<std::uint8_t> frame(kFrameSize, 0);
    frame[0] = 'B';
    frame[1] = 'G';
    frame[2] = m_Def.m_BatteryByte;
    frame[3] = 'E';
    SendFrameBytes(std::move(frame));
}

void SimulatedSensor::SendVersions() {
    const std::string& v = m_Def.m_DeviceVersion;
    // Four characters put the end mark at byte 7, as in "Ver1234E"; any other length takes the
    // unmarked form.
    if (v.size() == 4) {
        SendFrame("Ver" + v + "E");
    } else {
        // The long frame has no end mark; byte 7 must not read as one.
        std::string text = "Ver" + v.substr(0, 14);
        // Byte 7 holds the fifth version character, so "1.02E7" is sent as "Ver1.02e7".
        if (text.size() > 7 && text[7] == 'E') {
            text[7] = 'e';
        }
        SendFrame(text);
    }
    SendFrame("F" + m_Def.m_FirmwareVersion.substr(0, 7));
}

void SimulatedSensor::SendFrame(std::string_view text) {
    std::vector<std::uint8_t> frame(kFrameSize, 0);
    // Short text leaves zeros behind it, and text longer than a frame is cut.
    std::copy_n(text.begin(), std::min(text.size(), kFrameSize), frame.begin());
    SendFrameBytes(std::move(frame));
}

void SimulatedSensor::SendFrameBytes(std::vector<std::uint8_t> frame) {
    m_Link.SensorNotify(*this, std::move(frame));
}
