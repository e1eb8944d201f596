#pragma once

#include <sys/types.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <sdbus-c++/sdbus-c++.h>

#include "PrivateBus.h"

// One simulated sensor as the fake BlueZ service shows it.
struct FakeSensorDef {
    std::string address = "5C:F3:70:00:00:01";
    std::string name = "A0000001";
    std::string profile = "GAP";  // or "MLDP"
    std::string motion = "Q";     // 'Q' pairs, 'D' with sequence numbers, 'A' with acceleration
    bool known = false;           // in BlueZ's tree before any discovery
    bool nameLater = false;       // BlueZ learns the name after the address
    bool writeWithoutResponse = true;
    std::vector<std::uint8_t> manufacturer;  // company 0xFFFF's advertised data
};

// The test's handle on the fake BlueZ service (the fake_bluez program of the tests) on a private
// bus: starts it, waits until it owns org.bluez, and drives it through its control interface.
class FakeBluezService {
  public:
    static constexpr const char* kAdapterPath = "/org/bluez/hci0";

    // `hang`: the service takes the name and never answers anything.
    explicit FakeBluezService(PrivateBus& bus, bool hang = false);
    ~FakeBluezService();
    FakeBluezService(const FakeBluezService&) = delete;
    FakeBluezService& operator=(const FakeBluezService&) = delete;

    bool Running() const { return m_Pid > 0; }
    // Kills the service: BlueZ leaves the bus.
    void Stop();

    std::string AddSensor(const FakeSensorDef& def);  // its device path
    void RemoveDevice(const std::string& address);
    void SetFault(const std::string& fault, bool on);  // "ErrorReplies", "NoReplies", ...
    void Notify(const std::string& address, const std::vector<std::uint8_t>& bytes);
    // Every write the sensor got: bytes and the "type" option.
    std::vector<std::pair<std::string, std::string>> Writes(const std::string& address);
    // Connected, Subscribed, Authenticated, Streaming (bool), SamplesSent (int).
    std::map<std::string, sdbus::Variant> Sensor(const std::string& address);
    bool SensorFlag(const std::string& address, const std::string& key);
    int SamplesSent(const std::string& address);
    // Discovering (bool), Starts (int), Transport (string), UUIDs (strings).
    std::map<std::string, sdbus::Variant> Discovery();
    // Every org.bluez call in order ("Device1.Connect <path>", "Adapter1.Powered=false", ...).
    std::vector<std::string> Calls();
    bool Powered();
    void SetPowered(bool on);

  private:
    PrivateBus& m_Bus;
    pid_t m_Pid = -1;
    std::unique_ptr<sdbus::IProxy> m_Control;
    std::unique_ptr<sdbus::IProxy> m_Adapter;
};
