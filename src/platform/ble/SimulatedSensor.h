#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ble/SimulatedSensorDef.h"
#include "platform/ble/SimulatedSensorLink.h"

// A swing sensor as seen from its own side of the link, speaking the 17-byte frame protocol:
// when the app subscribes it asks "WHO"; the right identity reply makes it send its
// authentication frame followed by its version, firmware and battery reports; it answers the
// text commands (each ending in a carriage return) and streams motion frames at 200 samples/s
// between "MDRQ" and "MDST". Tests and demonstrations press its keys, report stability, switch
// it off or send raw bytes. Carried by a SimulatedSensorLink (the simulated central, or a
// stand-in Bluetooth service); one thread at a time.
class SimulatedSensor {
  public:
    static constexpr int kSamplesPerSecond = 200;
    static constexpr std::size_t kFrameSize = 17;

    SimulatedSensor(SimulatedSensorLink& link, SimulatedSensorDef def);

    const SimulatedSensorDef& Def() const { return m_Def; }
    const std::string& ID() const { return m_Def.m_ID; }
    // Replaces the pose the sensor streams (see SimulatedSensorDef::m_Motion).
    void SetMotion(std::function<Quaternion(double)> motion) { m_Def.m_Motion = std::move(motion); }
    void SetBatteryByte(std::uint8_t value) { m_Def.m_BatteryByte = value; }

    // Its service and characteristics as the stack reports them.
    std::string ServiceUuid() const;
    std::string NotifyCharacteristicUuid() const;
    std::string WriteCharacteristicUuid() const;

    bool PoweredOn() const { return m_PoweredOn; }
    bool Connected() const { return m_Connected; }
    bool Subscribed() const { return m_Subscribed; }
    bool Authenticated() const { return m_Authenticated; }  // took the right identity reply
    bool Streaming() const { return m_Streaming; }
    bool ReadyLedOn() const { return m_ReadyLed; }
    int DataMode() const { return m_DataMode; }  // last "CHMDn" digit, 1 at start
    int FindDeviceCount() const { return m_FindDevice; }
    int RunningBallCount() const { return m_RunningBall; }
    // Motion samples streamed since the last "MDRQ".
    int SamplesSent() const { return m_SamplesSent; }

    // Every write the app made, one text per write, bytes as received.
    const std::vector<std::string>& Writes() const { return m_Writes; }
    void ClearWrites() { m_Writes.clear(); }

    // Key frames: "KEY" digit "DN"/"UP" 'E'. Keys 1 to 3; others are sent as given.
    void PressKey(int key);
    void ReleaseKey(int key);
    void ClickKey(int key);
    void ReportStability(bool stable);
    // Sends its power-off frame with the reason digit and drops the link.
    void PowerOff(int reasonDigit);
    void PowerOn();
    // Drops the link without a word (out of range).
    void LoseLink();
    // Sends bytes as one notification (any length; tests use it for broken input).
    void SendRaw(std::span<const std::uint8_t> bytes);
    void SendRaw(std::string_view bytes);

    // Advances the sensor's clock: motion samples and battery reports that fall due are sent.
    void Advance(double seconds);

    // The link's side, called by what carries the sensor: a central connected, the link went,
    // notifications were switched on or off, the central wrote bytes.
    void OnConnected();
    void OnLinkLost();
    void OnSubscribed();
    void OnUnsubscribed();
    void OnWrite(std::span<const std::uint8_t> bytes);

  private:
    void HandleCommand(std::string_view command);
    void SendFrame(std::string_view text);  // padded with zeros to 17 bytes
    void SendFrameBytes(std::vector<std::uint8_t> frame);
    void SendReports();
    void SendBattery();
    void SendVersions();
    void SendKey(int key, bool down);
    void StreamDue();

    SimulatedSensorLink& m_Link;
    SimulatedSensorDef m_Def;
    bool m_PoweredOn = true;
    bool m_Connected = false;
    bool m_Subscribed = false;
    bool m_Authenticated = false;
    bool m_Streaming = false;
    bool m_ReadyLed = false;
    int m_DataMode = 1;
    int m_FindDevice = 0;
    int m_RunningBall = 0;
    double m_StreamTime = 0.0;  // s since "MDRQ"
    int m_SamplesSent = 0;
    double m_BatteryTime = 0.0;   // s since the last battery report
    std::string m_CommandBuffer;  // bytes written since the last carriage return
    std::vector<std::string> m_Writes;
};
