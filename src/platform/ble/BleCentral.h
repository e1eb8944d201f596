#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <utility>
#include <vector>

// The Bluetooth Low Energy central the sensor link talks through. The game calls the operations
// on the main thread; a backend (the simulated central, the BlueZ central) may report from any
// thread through the Post* calls, and every report is delivered as a callback on the main thread
// when the frame polls the central (Poll), never inside the operation that caused it.
//
// Devices are named by their ID (the address). UUIDs are accepted and compared in any spelling
// (see BleUuid); callbacks hand them on in the form the stack reported them. Operations with an
// ID, service or characteristic the central does not know are ignored.
//
// The reports waiting for a poll are bounded: past kValueCapacity waiting notifications the
// oldest waiting notification is dropped and counted (DroppedValues); reports of devices,
// connections and subscriptions are never dropped.
class BleCentral {
  public:
    static constexpr std::size_t kValueCapacity =
        4096;  // waiting notifications: 20 s of a streaming sensor

    using DiscoveredAction = std::function<void(const std::string& id, const std::string& name)>;
    using AdvertisingAction =
        std::function<void(const std::string& id, const std::string& name, int rssi,
                           const std::vector<std::uint8_t>& advertisingData)>;
    using ConnectedAction = std::function<void(const std::string& id)>;
    using ServiceAction = std::function<void(const std::string& id, const std::string& service)>;
    using CharacteristicAction = std::function<void(
        const std::string& id, const std::string& service, const std::string& characteristic)>;
    using DisconnectedAction = std::function<void(const std::string& id)>;
    using NotificationStateAction =
        std::function<void(const std::string& id, const std::string& characteristic)>;
    using ValueAction = std::function<void(const std::string& id, const std::string& characteristic,
                                           std::span<const std::uint8_t> bytes)>;

    BleCentral();
    virtual ~BleCentral();
    BleCentral(const BleCentral&) = delete;
    BleCentral& operator=(const BleCentral&) = delete;

    // The process-wide backend the game's sensor link uses (chosen by the app: simulated or
    // BlueZ). Installing registers the frame hook that polls it. Main thread.
    static void Install(std::shared_ptr<BleCentral> central);
    static std::shared_ptr<BleCentral> Installed();

    // Central role only. True when the central is ready (also when it already was).
    bool Initialize();
    // Drops every connection, subscription, scan, callback and undelivered report silently, and
    // empties the discovered lists.
    void Deinitialize();
    bool IsInitialized() const { return m_Initialized; }

    // Stops a running scan and starts one; an empty filter finds every peripheral. Starting a
    // scan empties the discovered lists; each newly seen device is then appended to them (IDs
    // and names parallel, in discovery order) just before its discovered callback. A later
    // report that names a device listed without a name fills the name in at its place (stacks
    // often learn names after addresses). Every advertising report of the scan goes to the
    // advertising callback.
    void ScanForPeripheralsWithServices(const std::vector<std::string>& serviceUuids,
                                        DiscoveredAction onDiscovered,
                                        AdvertisingAction onAdvertising);
    void StopScan();
    bool IsScanning() const { return m_Scanning; }
    const std::vector<std::string>& DiscoveredDeviceIDs() const { return m_DiscoveredIDs; }
    const std::vector<std::string>& DiscoveredDeviceNames() const { return m_DiscoveredNames; }
    void ClearDiscoveredDevices();

    // Connects; once connected the callbacks report the connection, each service and each
    // characteristic (with its service), and later the disconnection.
    void ConnectToPeripheral(const std::string& id, ConnectedAction onConnected,
                             ServiceAction onService, CharacteristicAction onCharacteristic,
                             DisconnectedAction onDisconnected);
    // The given callback replaces the connection's own for this disconnection.
    void DisconnectPeripheral(const std::string& id, DisconnectedAction onDisconnected);

    void SubscribeCharacteristic(const std::string& id, const std::string& service,
                                 const std::string& characteristic, NotificationStateAction onState,
                                 ValueAction onValue);
    void UnsubscribeCharacteristic(const std::string& id, const std::string& service,
                                   const std::string& characteristic);
    void WriteCharacteristicWithoutResponse(const std::string& id, const std::string& service,
                                            const std::string& characteristic,
                                            std::span<const std::uint8_t> bytes);

    // Main thread, once a frame: delivers every report posted before the call, in order.
    // Reports posted while delivering wait for the next poll.
    void Poll();
    // Reports waiting for the next poll (any thread).
    std::size_t PendingReports() const;
    // Notifications dropped because too many were waiting, since construction (any thread).
    std::uint64_t DroppedValues() const { return m_DroppedValues.load(); }

  protected:
    // Backend hooks, called on the main thread while initialised. UUIDs are normalised.
    virtual bool OnInitialize() = 0;
    virtual void OnDeinitialize() = 0;
    virtual void OnStartScan(const std::vector<std::string>& serviceUuids) = 0;
    virtual void OnStopScan() = 0;
    virtual void OnConnect(const std::string& id) = 0;
    virtual void OnDisconnect(const std::string& id) = 0;
    virtual void OnSubscribe(const std::string& id, const std::string& service,
                             const std::string& characteristic) = 0;
    virtual void OnUnsubscribe(const std::string& id, const std::string& service,
                               const std::string& characteristic) = 0;
    virtual void OnWrite(const std::string& id, const std::string& service,
                         const std::string& characteristic,
                         std::span<const std::uint8_t> bytes) = 0;
    // Runs at the start of every poll, before delivery (the simulated central advances its
    // sensors' clocks here).
    virtual void BeforeDelivery() {}

    // Reports from the backend, from any thread. UUIDs as the stack spells them.
    void PostDiscovered(const std::string& id, const std::string& name, int rssi,
                        std::vector<std::uint8_t> advertisingData = {});
    void PostConnected(const std::string& id);
    void PostServiceDiscovered(const std::string& id, const std::string& service);
    void PostCharacteristicDiscovered(const std::string& id, const std::string& service,
                                      const std::string& characteristic);
    void PostDisconnected(const std::string& id);
    void PostNotificationState(const std::string& id, const std::string& characteristic);
    void PostValue(const std::string& id, const std::string& characteristic,
                   std::vector<std::uint8_t> bytes);

  private:
    enum class ReportKind {
        Discovered,
        Connected,
        Service,
        Characteristic,
        Disconnected,
        NotificationState,
        Value
    };
    struct Report {
        ReportKind kind = ReportKind::Discovered;
        std::uint64_t generation = 0;      // central generation when posted
        std::uint64_t scanGeneration = 0;  // scan generation when posted (discoveries)
        std::string id;
        std::string name;
        std::string service;
        std::string characteristic;
        int rssi = 0;
        std::vector<std::uint8_t> bytes;
    };
    struct Connection {
        ConnectedAction onConnected;
        ServiceAction onService;
        CharacteristicAction onCharacteristic;
        DisconnectedAction onDisconnected;
    };
    struct Subscription {
        std::string characteristic;  // as subscribed, handed to the value callback
        NotificationStateAction onState;
        ValueAction onValue;
    };
    using SubscriptionKey = std::pair<std::string, std::string>;  // id, normalised characteristic

    void Post(Report report);
    void Deliver(Report& report);

    bool m_Initialized = false;
    bool m_Scanning = false;
    DiscoveredAction m_OnDiscovered;
    AdvertisingAction m_OnAdvertising;
    std::vector<std::string> m_DiscoveredIDs;
    std::vector<std::string> m_DiscoveredNames;
    std::map<std::string, Connection> m_Connections;
    std::map<std::string, DisconnectedAction> m_DisconnectRequests;
    std::map<SubscriptionKey, Subscription> m_Subscriptions;

    std::atomic<std::uint64_t> m_Generation{1};      // bumped by Deinitialize
    std::atomic<std::uint64_t> m_ScanGeneration{1};  // bumped by every scan start and stop
    mutable std::mutex m_ReportsMutex;
    std::deque<Report> m_Reports;     // guarded by m_ReportsMutex
    std::size_t m_WaitingValues = 0;  // Value reports in m_Reports; guarded by m_ReportsMutex
    std::atomic<std::uint64_t> m_DroppedValues{0};
};
