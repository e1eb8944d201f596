/*
 * Keeps the books between the game's operations and a backend's reports. An operation checks that
 * the central is initialised, normalises UUIDs, stores its callbacks in a table and calls the
 * backend's hook. A Post* call builds a Report, and Post stamps it with the current generation and
 * queues it under m_ReportsMutex. Poll takes the queue and hands its reports to Deliver, which
 * finds the callback in the tables. The tables have no lock, so they belong to the main thread;
 * the queue and the atomic counters are what posting threads share with it.
 */
#include "platform/ble/BleCentral.h"

#include <algorithm>

#include "platform/ble/BleEventPump.h"
#include "platform/ble/BleUuid.h"

namespace {

// A function-local static is built on first use, so the order in which other statics are
// initialised does not matter.
std::shared_ptr<BleCentral>& InstalledCentral() {
    static std::shared_ptr<BleCentral> central;
    return central;
}

}  // namespace

BleCentral::BleCentral() = default;
BleCentral::~BleCentral() = default;

// Installing another central replaces the pointer without de-initialising the earlier one, which
// lives on while somebody else holds it.
void BleCentral::Install(std::shared_ptr<BleCentral> central) {
    InstalledCentral() = std::move(central);
    BleEventPump::Register();
}

// Returns a copy of the shared pointer, so the central stays alive for the caller even if another
// one is installed meanwhile.
std::shared_ptr<BleCentral> BleCentral::Installed() {
    return InstalledCentral();
}

// A failed OnInitialize leaves m_Initialized false, so a later call tries again.
bool BleCentral::Initialize() {
    if (!m_Initialized) {
        m_Initialized = OnInitialize();
    }
    return m_Initialized;
}

// Two steps together discard undelivered reports. Bumping m_Generation catches those Poll has
// already moved into its batch, because their stamp no longer matches; clearing m_Reports catches
// those still queued.
void BleCentral::Deinitialize() {
    if (!m_Initialized) {
        return;
    }
    m_Generation.fetch_add(1);
    m_ScanGeneration.fetch_add(1);
    OnDeinitialize();
    m_Initialized = false;
    m_Scanning = false;
    m_OnDiscovered = nullptr;
    m_OnAdvertising = nullptr;
    m_DiscoveredIDs.clear();
    m_DiscoveredNames.clear();
    m_Connections.clear();
    m_DisconnectRequests.clear();
    m_Subscriptions.clear();
    // Comes after OnDeinitialize, because reports posted while the backend shuts down already
    // carry the new generation and would pass the check in Poll.
    const std::lock_guard lock(m_ReportsMutex);
    m_Reports.clear();
    m_WaitingValues = 0;
}

void BleCentral::ScanForPeripheralsWithServices(const std::vector<std::string>& serviceUuids,
                                                DiscoveredAction onDiscovered,
                                                AdvertisingAction onAdvertising) {
    if (!m_Initialized) {
        return;
    }
    StopScan();
    std::vector<std::string> filter;
    for (const std::string& uuid : serviceUuids) {
        // Texts that Normalize cannot read are left out of the filter.
        if (auto n = BleUuid::Normalize(uuid)) {
            filter.push_back(std::move(*n));
        }
    }
    m_DiscoveredIDs.clear();
    m_DiscoveredNames.clear();
    m_OnDiscovered = std::move(onDiscovered);
    m_OnAdvertising = std::move(onAdvertising);
    m_Scanning = true;
    // Bumped before the hook runs, so discoveries posted from inside OnStartScan already belong to
    // this scan. From the initial 1, the first scan is 2, its stop makes 3 and the next scan is 4;
    // a discovery stamped 2 is then dropped by Deliver.
    m_ScanGeneration.fetch_add(1);
    OnStartScan(filter);
}

// The discovered lists survive a stop; the next scan start or ClearDiscoveredDevices empties them.
void BleCentral::StopScan() {
    if (!m_Initialized || !m_Scanning) {
        return;
    }
    m_Scanning = false;
    m_ScanGeneration.fetch_add(1);
    m_OnDiscovered = nullptr;
    m_OnAdvertising = nullptr;
    OnStopScan();
}

void BleCentral::ClearDiscoveredDevices() {
    m_DiscoveredIDs.clear();
    m_DiscoveredNames.clear();
}

// Connecting again with the same ID replaces the stored callbacks; the earlier ones are dropped
// without a call.
void BleCentral::ConnectToPeripheral(const std::string& id, ConnectedAction onConnected,
                                     ServiceAction onService, CharacteristicAction onCharacteristic,
                                     DisconnectedAction onDisconnected) {
    if (!m_Initialized || id.empty()) {
        return;
    }
    m_Connections[id] = Connection{std::move(onConnected), std::move(onService),
                                   std::move(onCharacteristic), std::move(onDisconnected)};
    OnConnect(id);
}

// The entry is stored even when the callback is empty. Deliver goes by the entry's presence, so an
// empty callback silences the connection's own onDisconnected.
void BleCentral::DisconnectPeripheral(const std::string& id, DisconnectedAction onDisconnected) {
    if (!m_Initialized || id.empty()) {
        return;
    }
    m_DisconnectRequests[id] = std::move(onDisconnected);
    OnDisconnect(id);
}

void BleCentral::SubscribeCharacteristic(const std::string& id, const std::string& service,
                                         const std::string& characteristic,
                                         NotificationStateAction onState, ValueAction onValue) {
    const auto s = BleUuid::Normalize(service);
    const auto c = BleUuid::Normalize(characteristic);
    if (!m_Initialized || id.empty() || !s || !c) {
        return;
    }
    // The key leaves the service out, since value reports name just the device and characteristic.
    // A device therefore has one subscription per characteristic UUID, and subscribing again
    // replaces its callbacks.
    m_Subscriptions[{id, *c}] =
        Subscription{characteristic, std::move(onState), std::move(onValue)};
    OnSubscribe(id, *s, *c);
}

void BleCentral::UnsubscribeCharacteristic(const std::string& id, const std::string& service,
                                           const std::string& characteristic) {
    const auto s = BleUuid::Normalize(service);
    const auto c = BleUuid::Normalize(characteristic);
    if (!m_Initialized || id.empty() || !s || !c) {
        return;
    }
    // With the entry gone, values already queued find no subscription in Deliver and are dropped.
    m_Subscriptions.erase({id, *c});
    OnUnsubscribe(id, *s, *c);
}

// The span is passed on uncopied, so a hook that sends later has to copy the bytes before it
// returns.
void BleCentral::WriteCharacteristicWithoutResponse(const std::string& id,
                                                    const std::string& service,
                                                    const std::string& characteristic,
                                                    std::span<const std::uint8_t> bytes) {
    const auto s = BleUuid::Normalize(service);
    const auto c = BleUuid::Normalize(characteristic);
    if (!m_Initialized || id.empty() || !s || !c) {
        return;
    }
    OnWrite(id, *s, *c, bytes);
}

void BleCentral::Poll() {
    // Runs before the queue is taken, so reports posted from this hook are delivered in the same
    // poll.
    BeforeDelivery();
    std::deque<Report> batch;
    {
        const std::lock_guard lock(m_ReportsMutex);
        // Swapping keeps the lock short and leaves it free during callbacks, which may call
        // operations that post. Such posts land in the now empty queue.
        batch.swap(m_Reports);
        m_WaitingValues = 0;
    }
    for (Report& report : batch) {
        // A callback may de-initialise the central; the rest of the batch then goes.
        if (report.generation == m_Generation.load()) {
            Deliver(report);
        }
    }
}

std::size_t BleCentral::PendingReports() const {
    const std::lock_guard lock(m_ReportsMutex);
    return m_Reports.size();
}

void BleCentral::Post(Report report) {
    report.generation = m_Generation.load();
    const std::lock_guard lock(m_ReportsMutex);
    if (report.kind == ReportKind::Value) {
        // At 4096 waiting values the oldest is erased and the new one takes its place, so the
        // count stays at 4096. The search must succeed here, because m_WaitingValues counts the
        // Value reports in the queue; other kinds keep their order.
        if (m_WaitingValues >= kValueCapacity) {
            const auto oldest =
                std::find_if(m_Reports.begin(), m_Reports.end(),
                             [](const Report& r) { return r.kind == ReportKind::Value; });
            m_Reports.erase(oldest);
            m_DroppedValues.fetch_add(1);
        } else {
            ++m_WaitingValues;
        }
    }
    m_Reports.push_back(std::move(report));
}

void BleCentral::Deliver(Report& r) {
    // Callbacks are copied out before the call: a callback may change the tables.
    switch (r.kind) {
        case ReportKind::Discovered: {
            // A discovery from an earlier scan is dropped even when a new scan is already running.
            if (!m_Scanning || r.scanGeneration != m_ScanGeneration.load()) {
                return;
            }
            const auto listed = std::find(m_DiscoveredIDs.begin(), m_DiscoveredIDs.end(), r.id);
            const bool known = listed != m_DiscoveredIDs.end();
            // Copied before onDiscovered runs, because that callback may stop the scan and so
            // clear the member.
            const AdvertisingAction onAdvertising = m_OnAdvertising;
            if (known) {
                // The two lists are parallel, so the position of the ID is also the position of
                // its name.
                std::string& name = m_DiscoveredNames[static_cast<std::size_t>(
                    std::distance(m_DiscoveredIDs.begin(), listed))];
                if (name.empty()) {
                    name = r.name;
                }
            } else {
                // Both lists grow before the callback, which can then already find the device in
                // them.
                m_DiscoveredIDs.push_back(r.id);
                m_DiscoveredNames.push_back(r.name);
                if (const DiscoveredAction onDiscovered = m_OnDiscovered) {
                    onDiscovered(r.id, r.name);
                }
            }
            // Checked again because onDiscovered may have stopped the scan or started another.
            if (onAdvertising && m_Scanning && r.scanGeneration == m_ScanGeneration.load()) {
                onAdvertising(r.id, r.name, r.rssi, r.bytes);
            }
            return;
        }
        case ReportKind::Connected:
        case ReportKind::Service:
        case ReportKind::Characteristic: {
            const auto it = m_Connections.find(r.id);
            if (it == m_Connections.end()) {
                return;
            }
            if (r.kind == ReportKind::Connected) {
                // The local copy keeps the function alive if the callback connects to the same ID
                // again and overwrites this entry.
                if (const ConnectedAction fn = it->second.onConnected) {
                    fn(r.id);
                }
            } else if (r.kind == ReportKind::Service) {
                if (const ServiceAction fn = it->second.onService) {
                    fn(r.id, r.service);
                }
            } else if (const CharacteristicAction fn = it->second.onCharacteristic) {
                fn(r.id, r.service, r.characteristic);
            }
            return;
        }
        case ReportKind::Disconnected: {
            // A callback given to DisconnectPeripheral wins over the connection's own. The table
            // entries are removed before the call, so the callback may connect again without
            // losing its new entry, and a repeated disconnection report finds nothing and stays
            // silent.
            DisconnectedAction fn;
            bool known = false;
            if (const auto req = m_DisconnectRequests.find(r.id);
                req != m_DisconnectRequests.end()) {
                fn = std::move(req->second);
                m_DisconnectRequests.erase(req);
                known = true;
            }
            if (const auto it = m_Connections.find(r.id); it != m_Connections.end()) {
                if (!known) {
                    fn = std::move(it->second.onDisconnected);
                }
                m_Connections.erase(it);
                known = true;
            }
            std::erase_if(m_Subscriptions, [&](const auto& kv) { return kv.first.first == r.id; });
            if (known && fn) {
                fn(r.id);
            }
            return;
        }
        case ReportKind::NotificationState:
        case ReportKind::Value: {
            // The stack's spelling is normalised to match the subscription key; the callbacks get
            // the spelling the subscriber used.
            const auto c = BleUuid::Normalize(r.characteristic);
            if (!c) {
                return;
            }
            const auto it = m_Subscriptions.find({r.id, *c});
            if (it == m_Subscriptions.end()) {
                return;
            }
            const std::string characteristic = it->second.characteristic;
            if (r.kind == ReportKind::NotificationState) {
                if (const NotificationStateAction fn = it->second.onState) {
                    fn(r.id, characteristic);
                }
            } else if (const ValueAction fn = it->second.onValue) {
                fn(r.id, characteristic, r.bytes);
            }
            return;
        }
    }
}

void BleCentral::PostDiscovered(const std::string& id, const std::string& name, int rssi,
                                std::vector<std::uint8_t> advertisingData) {
    Report r;
    r.kind = ReportKind::Discovered;
    // Stamped when posted, on the posting thread, so Deliver can tell which scan the sighting
    // belongs to.
    r.scanGeneration = m_ScanGeneration.load();
    r.id = id;
    r.name = name;
    r.rssi = rssi;
    r.bytes = std::move(advertisingData);
    Post(std::move(r));
}

void BleCentral::PostConnected(const std::string& id) {
    Report r;
    r.kind = ReportKind::Connected;
    r.id = id;
    Post(std::move(r));
}

void BleCentral::PostServiceDiscovered(const std::string& id, const std::string& service) {
    Report r;
    r.kind = ReportKind::Service;
    r.id = id;
    r.service = service;
    Post(std::move(r));
}

void BleCentral::PostCharacteristicDiscovered(const std::string& id, const std::string& service,
                                              const std::string& characteristic) {
    Report r;
    r.kind = ReportKind::Characteristic;
    r.id = id;
    r.service = service;
    r.characteristic = characteristic;
    Post(std::move(r));
}

void BleCentral::PostDisconnected(const std::string& id) {
    Report r;
    r.kind = ReportKind::Disconnected;
    r.id = id;
    Post(std::move(r));
}

void BleCentral::PostNotificationState(const std::string& id, const std::string& characteristic) {
    Report r;
    r.kind = ReportKind::NotificationState;
    r.id = id;
    r.characteristic = characteristic;
    Post(std::move(r));
}

void BleCentral::PostValue(const std::string& id, const std::string& characteristic,
                           std::vector<std::uint8_t> bytes) {
    Report r;
    r.kind = ReportKind::Value;
    r.id = id;
    r.characteristic = characteristic;
    r.bytes = std::move(bytes);
    Post(std::move(r));
}
