#pragma once

// The BlueZ central's D-Bus side: the connection, BlueZ's object tree as last seen, and the thread
// that makes every call and receives every signal. Private to the BlueZ central.

#include <poll.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <sdbus-c++/sdbus-c++.h>

#include "platform/ble/BluezCentral.h"

namespace bluez {

using Clock = std::chrono::steady_clock;
using Properties = std::map<std::string, sdbus::Variant>;
using Interfaces = std::map<std::string, Properties>;
using ManagedObjects = std::map<sdbus::ObjectPath, Interfaces>;

}  // namespace bluez

class BluezCentral::Bus {
    using Clock = bluez::Clock;
    using Properties = bluez::Properties;
    using Interfaces = bluez::Interfaces;
    using ManagedObjects = bluez::ManagedObjects;

  public:
    Bus(BluezCentral& central, const Options& options) : m_Central(central), m_Options(options) {}

    ~Bus();

    Bus(const Bus&) = delete;
    Bus& operator=(const Bus&) = delete;

    // Main thread, before the thread runs: the connection, BlueZ's owner, the signal matches and
    // the object tree. Empty on success, else why not.
    std::string Open();

    const std::string& AdapterPath() const { return m_AdapterPath; }
    bool AdapterPresent() const { return m_AdapterPresent.load(); }

    void Start();

    // Main thread: the last calls (discovery, notifications, connections), a short wait for
    // their answers, then the thread ends and the connection closes.
    void Stop();

    // Any thread: the work runs on the D-Bus thread, in the order handed over.
    void Run(std::function<void()> work);

    void StartScan(const std::vector<std::string>& serviceUuids);

    void StopScan();

    void Connect(const std::string& id);

    void Disconnect(const std::string& id);

    void Subscribe(const std::string& id, const std::string& service,
                   const std::string& characteristic);

    void Unsubscribe(const std::string& id, const std::string& service,
                     const std::string& characteristic);

    void Write(const std::string& id, const std::string& service, const std::string& characteristic,
               const std::vector<std::uint8_t>& bytes);

    void SetPowered(bool on);

  private:
    enum class Link { None, Connecting, Connected, Disconnecting };

    struct Device {
        std::string path;
        std::string address;
        std::string name;  // empty while BlueZ knows none
        int rssi = 0;      // dBm, last known
        std::vector<std::uint8_t> advertising;
        bool connected = false;
        bool servicesResolved = false;
        Link link = Link::None;     // what this central asked for and was told
        bool gattReported = false;  // its services were reported to the current connection
    };
    struct Service {
        std::string device;  // object path
        std::string uuid;
    };
    struct Characteristic {
        std::string service;  // object path
        std::string uuid;
        std::vector<std::string> flags;
    };

    // The thread: every waiting D-Bus message, then the game's work (so the work sees every
    // message that came before it), then a wait for either.
    void Loop();

    // The discovery filter and StartDiscovery for the scan asked for.
    void Discover();

    // True when a message was handled.
    bool ProcessBus();

    // Lets bus messages gather until `until`; work from the game ends the wait early for it
    // (after the messages that came before it).
    void Rest(Clock::time_point until);

    void DrainWake(const pollfd& fd);

    void RunWork();

    void BeginShutdown();

    // The connection to the bus is gone: nothing more arrives or leaves.
    void ConnectionBroken(const sdbus::Error& e);

    // False (logged once) when calls cannot reach an adapter.
    bool Ready(const char* method);

    // One asynchronous call. `done` gets the error, or null on success; an error is logged once
    // per kind unless it is the expected one.
    template <typename Fill, typename Done>
    void Call(const std::string& path, const char* interface, const char* method, Fill&& fill,
              std::chrono::milliseconds timeout, Done done, const char* expected = "");

    sdbus::IProxy& ProxyFor(const std::string& path);

    void LogOnce(const std::string& what, const std::string& error, const std::string& detail);

    void AddMatches();

    // Only BlueZ's own signals count: anyone on the bus may send a signal.
    bool FromBluez(const sdbus::Message& msg) const;

    void OnNameOwnerChanged(sdbus::Message& msg);

    // BlueZ left the bus (or the bus went): every connection is lost, the adapter with it.
    void BluezGone();

    // BlueZ (re)took its name: its tree is read again and the first adapter in it taken.
    void BluezBack(const std::string& owner);

    void OnObjectManager(sdbus::Message& msg);

    void Added(const std::string& path, const Interfaces& interfaces, bool live);

    void Removed(const std::string& path, const std::vector<std::string>& interfaces);

    void OnPropertiesChanged(sdbus::Message& msg);

    // The "Value" among a characteristic's changed properties, read in place: notifications
    // are the bulk of the traffic, and building a variant for each costs more than the rest.
    static std::optional<std::vector<std::uint8_t>> ReadValue(sdbus::Message& msg);

    // Returns whether the change is a sighting (a fresh RSSI or advertising report).
    bool UpdateDevice(Device& d, const Properties& props,
                      const std::vector<std::string>& invalidated);

    void DeviceChanged(Device& d, const Properties& changed,
                       const std::vector<std::string>& invalidated);

    void Seen(Device& d);

    void MarkConnected(Device& d);

    void ReportGatt(Device& d);

    void Lost(Device& d);

    Device* FindDevice(const std::string& id);

    // The characteristic's object path (service and characteristic normalised), or empty
    // (logged once) when the device's tree has no such one.
    std::string FindCharacteristic(const std::string& id, const std::string& service,
                                   const std::string& characteristic, const char* method);

    BluezCentral& m_Central;
    const Options m_Options;
    std::unique_ptr<sdbus::IConnection> m_Connection;
    std::string m_Owner;  // BlueZ's unique name on the bus; empty once it left
    std::string m_AdapterPath;
    std::atomic<bool> m_AdapterPresent{false};  // read by the main thread
    std::thread m_Thread;
    int m_WakeFd = -1;
    std::mutex m_WorkMutex;
    std::vector<std::function<void()>> m_Work;  // guarded by m_WorkMutex

    // Everything below belongs to the D-Bus thread (and to Open before the thread starts).
    std::map<std::string, std::unique_ptr<sdbus::IProxy>> m_Proxies;  // by object path
    std::vector<sdbus::Slot> m_Slots;
    std::map<std::string, Device> m_Devices;  // by object path
    std::map<std::string, Service> m_Services;
    std::map<std::string, Characteristic> m_Characteristics;
    // The characteristics this central started notifying, by object path: where their values go.
    struct Target {
        std::string address;
        std::string uuid;  // as BlueZ spells it
    };
    std::map<std::string, Target> m_Notifying;
    bool m_Scanning = false;               // the game's scan runs: sightings are discoveries
    std::vector<std::string> m_ScanUuids;  // the scan's service filter
    bool m_DiscoveryAsked = false;         // StartDiscovery went out and did not fail
    int m_DiscoveryStarts = 0;
    std::set<std::string> m_ReportedThisScan;  // device paths
    std::set<std::string> m_Logged;            // failure kinds logged so far
    bool m_Broken = false;
    bool m_ShuttingDown = false;
    int m_ShutdownCalls = 0;
    Clock::time_point m_ShutdownDeadline{};
};
