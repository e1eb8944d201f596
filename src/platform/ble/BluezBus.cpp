/*
 * Mirrors BlueZ's objects from the D-Bus system bus and turns their changes into the central's
 * Post* reports. Open connects, picks an adapter and fills the device, service and characteristic
 * tables; Start then hands the connection and tables to one thread, whose Loop handles bus
 * messages and the work queued through Run. The tables have no lock, so after Start the operations
 * have to run on that thread. Method calls are asynchronous, and a device's link state decides
 * whether a late answer still counts. Stop ends the thread before it releases the connection.
 */
#include "platform/ble/BluezBus.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <utility>

#include <sdbus-c++/sdbus-c++.h>

#include "platform/ble/BleUuid.h"
#include "platform/os/ActivityBridgeHost.h"
#include "platform/os/PlatformLog.h"

namespace {

using bluez::Clock;
using bluez::Interfaces;
using bluez::ManagedObjects;
using bluez::Properties;

constexpr const char* kBluez = "org.bluez";
constexpr const char* kAdapter = "org.bluez.Adapter1";
constexpr const char* kDevice = "org.bluez.Device1";
constexpr const char* kService = "org.bluez.GattService1";
constexpr const char* kCharacteristic = "org.bluez.GattCharacteristic1";
constexpr const char* kProperties = "org.freedesktop.DBus.Properties";
constexpr const char* kObjectManager = "org.freedesktop.DBus.ObjectManager";
constexpr const char* kDBus = "org.freedesktop.DBus";
constexpr const char* kDBusPath = "/org/freedesktop/DBus";
constexpr const char* kAlreadyConnected = "org.bluez.Error.AlreadyConnected";

// The bus library takes timeouts in microseconds: 250 ms becomes 250000.
std::uint64_t Usec(std::chrono::milliseconds ms) {
    return static_cast<std::uint64_t>(std::chrono::microseconds(ms).count());
}

// A property of the given type; none when it is missing or of another type (peers and stacks
// are data, not trusted to be well formed).
template <typename T>
std::optional<T> Get(const Properties& props, const std::string& name) {
    const auto it = props.find(name);
    if (it == props.end()) {
        return std::nullopt;
    }
    try {
        if (it->second.containsValueOfType<T>()) {
            return it->second.get<T>();
        }
    } catch (const sdbus::Error&) {
    }
    return std::nullopt;
}

// BlueZ's manufacturer data as advertising structures: length, 0xFF, company ID low byte first,
// then the data; an entry too long for one structure is left out.
std::vector<std::uint8_t> AdvertisingStructures(const Properties& props) {
    std::vector<std::uint8_t> out;
    const auto it = props.find("ManufacturerData");
    if (it == props.end()) {
        return out;
    }
    try {
        const auto entries = it->second.get<std::map<std::uint16_t, sdbus::Variant>>();
        for (const auto& [company, value] : entries) {
            if (!value.containsValueOfType<std::vector<std::uint8_t>>()) {
                continue;
            }
            const auto data = value.get<std::vector<std::uint8_t>>();
            // The length byte counts the type byte, two company bytes and the data, so 252 bytes
            // of data give 255, the most one byte can hold.
            if (data.size() > 252) {
                continue;
            }
            // Company 0x1234 with two data bytes gives 05 FF 34 12 and then the data.
            out.push_back(static_cast<std::uint8_t>(data.size() + 3));
            out.push_back(0xFF);
            out.push_back(static_cast<std::uint8_t>(company & 0xFF));
            out.push_back(static_cast<std::uint8_t>(company >> 8));
            out.insert(out.end(), data.begin(), data.end());
        }
    } catch (const sdbus::Error&) {
        // An error part way drops the entries already built, so the result is never half a list.
        out.clear();
    }
    return out;
}

// Changes ASCII letters alone and so does not depend on the locale.
std::string Lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

// The slash check keeps siblings apart: "/x/hci0/dev" is under "/x/hci0", but "/x/hci01" is not,
// nor is "/x/hci0" itself.
bool Under(const std::string& path, const std::string& parent) {
    return path.size() > parent.size() && path.compare(0, parent.size(), parent) == 0 &&
           path[parent.size()] == '/';
}

}  // namespace
template <typename Fill, typename Done>
void BluezCentral::Bus::Call(const std::string& path, const char* interface, const char* method,
                             Fill&& fill, std::chrono::milliseconds timeout, Done done,
                             const char* expected) {
    // fill runs before Call returns, so it may capture by reference. done is kept until the answer
    // comes and has to own what it captures.
    const std::string name(method);
    try {
        sdbus::IProxy& proxy = ProxyFor(path);
        auto call = proxy.createMethodCall(interface, method);
        fill(call);
        proxy.callMethod(
            call,
            [this, name, expected, done = std::move(done)](sdbus::MethodReply&,
                                                           const sdbus::Error* error) {
                // The error named by expected is not logged but still reaches done, which may
                // treat it as a success.
                if (error != nullptr && error->getName() != expected) {
                    LogOnce(name, error->getName(), error->getMessage());
                }
                done(error);
            },
            Usec(timeout));
    } catch (const sdbus::Error& e) {
        LogOnce(name, e.getName(), e.getMessage());
        done(&e);
    }
}

// The descriptor is closed after the thread has ended, because Loop polls it until then.
BluezCentral::Bus::~Bus() {
    if (m_Thread.joinable()) {
        Stop();
    }
    if (m_WakeFd >= 0) {
        ::close(m_WakeFd);
    }
}

// Returns an empty text on success, otherwise the reason for the failure. The calls here block,
// which is possible because the bus thread does not run yet.
std::string BluezCentral::Bus::Open() {
    try {
        m_Connection = sdbus::createSystemBusConnection();
    } catch (const sdbus::Error& e) {
        return "no system bus (" + e.getMessage() + ")";
    }
    try {
        // Signals carry the sender's unique bus name, not "org.bluez", so the owner is looked up
        // for FromBluez to compare with.
        auto dbus = sdbus::createProxy(*m_Connection, kDBus, kDBusPath);
        auto call = dbus->createMethodCall(kDBus, "GetNameOwner");
        call << std::string(kBluez);
        auto reply = dbus->callMethod(call, Usec(m_Options.initTimeout));
        reply >> m_Owner;
    } catch (const sdbus::Error& e) {
        return "BlueZ is not on the system bus (" + e.getMessage() + ")";
    }
    ManagedObjects objects;
    try {
        // The matches are installed before the objects are fetched, so a change that happens in
        // between is not missed; it waits on the connection until the loop handles it.
        AddMatches();
        auto root = sdbus::createProxy(*m_Connection, kBluez, "/");
        auto call = root->createMethodCall(kObjectManager, "GetManagedObjects");
        auto reply = root->callMethod(call, Usec(m_Options.initTimeout));
        reply >> objects;
    } catch (const sdbus::Error& e) {
        return "BlueZ did not answer (" + e.getMessage() + ")";
    }
    for (const auto& [path, interfaces] : objects) {
        if (interfaces.count(kAdapter) != 0) {
            m_AdapterPath = path;  // the map is ordered: the first adapter
            break;
        }
    }
    if (m_AdapterPath.empty()) {
        return "no Bluetooth adapter in BlueZ";
    }
    // Needs m_AdapterPath, since Added takes only devices below it. With live false, devices BlueZ
    // already knows are not reported as discoveries.
    for (const auto& [path, interfaces] : objects) {
        Added(path, interfaces, false);
    }
    // Non-blocking, so that DrainWake cannot hang the bus thread.
    m_WakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (m_WakeFd < 0) {
        return "no event descriptor for the D-Bus thread";
    }
    m_AdapterPresent = true;
    return {};
}

void BluezCentral::Bus::Start() {
    m_Thread = std::thread([this] { Loop(); });
}

// The shutdown is queued like other work, so it runs on the bus thread after everything queued
// before it. Proxies and match slots were made from the connection and are released before it.
void BluezCentral::Bus::Stop() {
    Run([this] { BeginShutdown(); });
    m_Thread.join();
    m_Proxies.clear();
    m_Slots.clear();
    m_Connection.reset();
}

void BluezCentral::Bus::Run(std::function<void()> work) {
    {
        const std::lock_guard lock(m_WorkMutex);
        m_Work.push_back(std::move(work));
    }
    // Wakes the poll in Loop or Rest. Several writes before a read add up to one wake-up, which is
    // enough because RunWork takes the whole queue.
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = ::write(m_WakeFd, &one, sizeof one);
}

void BluezCentral::Bus::StartScan(const std::vector<std::string>& serviceUuids) {
    // The scan stays asked for while BlueZ or its adapter is away; it starts when they return.
    m_Scanning = true;
    // Starts a new record of reported devices; DeviceChanged consults it when nothing but a name
    // changes.
    m_ReportedThisScan.clear();
    m_ScanUuids = serviceUuids;
    if (Ready("StartDiscovery")) {
        Discover();
    }
}

// Called by StartScan, and by Added when an adapter returns while a scan is still asked for.
void BluezCentral::Bus::Discover() {
    std::map<std::string, sdbus::Variant> filter;
    filter["Transport"] = sdbus::Variant(std::string("le"));
    if (!m_ScanUuids.empty()) {
        std::vector<std::string> uuids;
        for (const std::string& u : m_ScanUuids) {
            // The central hands over upper-case UUIDs, while BlueZ spells them in lower case.
            uuids.push_back(Lower(u));
        }
        filter["UUIDs"] = sdbus::Variant(uuids);
    }
    // Sent before StartDiscovery without waiting for the answer; the bus keeps the order of the
    // two calls.
    Call(
        m_AdapterPath, kAdapter, "SetDiscoveryFilter", [&](sdbus::MethodCall& c) { c << filter; },
        m_Options.callTimeout, [](const sdbus::Error*) {});
    m_DiscoveryAsked = true;
    // The number ties a failure to its own start. If start 1 fails after a stop and start 2, then
    // 1 differs from 2 and the flag of the running start is left alone.
    const int start = ++m_DiscoveryStarts;
    Call(
        m_AdapterPath, kAdapter, "StartDiscovery", [](sdbus::MethodCall&) {}, m_Options.callTimeout,
        [this, start](const sdbus::Error* error) {
            if (error != nullptr && start == m_DiscoveryStarts) {
                m_DiscoveryAsked = false;
            }
        });
}

void BluezCentral::Bus::StopScan() {
    if (!m_Scanning) {
        return;
    }
    // Cleared before the adapter is checked, so a scan stopped during an outage does not resume
    // when the adapter returns.
    m_Scanning = false;
    // A stop follows its start on the bus, so a start still unanswered is stopped too.
    if (m_DiscoveryAsked && Ready("StopDiscovery")) {
        m_DiscoveryAsked = false;
        Call(
            m_AdapterPath, kAdapter, "StopDiscovery", [](sdbus::MethodCall&) {},
            m_Options.callTimeout, [](const sdbus::Error*) {});
    }
}

// An attempt that cannot be made is answered with a disconnection, which runs the caller's
// onDisconnected and clears the central's entry.
void BluezCentral::Bus::Connect(const std::string& id) {
    if (!Ready("Connect")) {
        m_Central.PostDisconnected(id);
        return;
    }
    Device* d = FindDevice(id);
    if (d == nullptr) {
        LogOnce("Connect", "unknown device", "");
        m_Central.PostDisconnected(id);
        return;
    }
    if (d->link == Link::Connected) {
        MarkConnected(*d);  // reported again to the new connection's callbacks
        return;
    }
    // The attempt under way will answer for this request too.
    if (d->link == Link::Connecting) {
        return;
    }
    // Set before the call goes out, because both its answer and DeviceChanged act on a link that
    // is Connecting.
    d->link = Link::Connecting;
    d->gattReported = false;
    const std::string path = d->path;
    Call(
        path, kDevice, "Connect", [](sdbus::MethodCall&) {}, m_Options.connectTimeout,
        [this, path](const sdbus::Error* error) {
            // Looked up again by path, because the device may have been removed while the call was
            // pending. If the link is no longer Connecting, a property change or a disconnect has
            // already settled the matter.
            const auto it = m_Devices.find(path);
            if (it == m_Devices.end() || it->second.link != Link::Connecting) {
                return;
            }
            Device& dev = it->second;
            if (error == nullptr || error->getName() == kAlreadyConnected) {
                // A plain success without the Connected property does nothing yet: DeviceChanged
                // marks the device when the property arrives. After AlreadyConnected no such
                // change can be counted on, so the flag is set here.
                if (error != nullptr || dev.connected) {
                    dev.connected = true;
                    MarkConnected(dev);
                }
            } else {
                Lost(dev);
            }
        },
        kAlreadyConnected);
}

void BluezCentral::Bus::Disconnect(const std::string& id) {
    // Without a usable device the disconnection is reported at once, so the caller's callback
    // still gets its answer.
    Device* d = Ready("Disconnect") ? FindDevice(id) : nullptr;
    if (d == nullptr) {
        m_Central.PostDisconnected(id);
        return;
    }
    d->link = Link::Disconnecting;
    const std::string path = d->path;
    Call(
        path, kDevice, "Disconnect", [](sdbus::MethodCall&) {}, m_Options.callTimeout,
        [this, path](const sdbus::Error*) {
            const auto it = m_Devices.find(path);
            // The property change and this answer can come in either order. Whichever is first
            // calls Lost, which resets the link, so the disconnection is posted once. An error
            // answer ends the link as well.
            if (it != m_Devices.end() && it->second.link == Link::Disconnecting) {
                Lost(it->second);
            }
        });
}

void BluezCentral::Bus::Subscribe(const std::string& id, const std::string& service,
                                  const std::string& characteristic) {
    const std::string path = FindCharacteristic(id, service, characteristic, "StartNotify");
    if (path.empty() || m_Notifying.count(path) != 0) {
        return;
    }
    // Entered before the call, so values that arrive ahead of its answer are already passed on. A
    // failure removes the entry, and a later Subscribe can try again.
    m_Notifying[path] = Target{id, m_Characteristics[path].uuid};
    Call(
        path, kCharacteristic, "StartNotify", [](sdbus::MethodCall&) {}, m_Options.callTimeout,
        [this, path](const sdbus::Error* error) {
            if (error != nullptr) {
                m_Notifying.erase(path);
            }
        });
}

void BluezCentral::Bus::Unsubscribe(const std::string& id, const std::string& service,
                                    const std::string& characteristic) {
    const std::string path = FindCharacteristic(id, service, characteristic, "StopNotify");
    // Erasing first stops the values at once; when nothing was erased there was no subscription
    // and no call is sent.
    if (path.empty() || m_Notifying.erase(path) == 0) {
        return;
    }
    Call(
        path, kCharacteristic, "StopNotify", [](sdbus::MethodCall&) {}, m_Options.callTimeout,
        [](const sdbus::Error*) {});
}

void BluezCentral::Bus::Write(const std::string& id, const std::string& service,
                              const std::string& characteristic,
                              const std::vector<std::uint8_t>& bytes) {
    const std::string path = FindCharacteristic(id, service, characteristic, "WriteValue");
    if (path.empty()) {
        return;
    }
    const Characteristic& ch = m_Characteristics[path];
    // Checked against the flags BlueZ reported, so a characteristic without this kind of write
    // gets one log line instead of a call.
    if (std::find(ch.flags.begin(), ch.flags.end(), "write-without-response") == ch.flags.end()) {
        LogOnce("WriteValue", "no write without response",
                "characteristic " + ch.uuid + " does not take one; nothing sent");
        return;
    }
    Call(
        path, kCharacteristic, "WriteValue",
        [&](sdbus::MethodCall& c) {
            std::map<std::string, sdbus::Variant> options;
            // In BlueZ "command" selects the write without response.
            options["type"] = sdbus::Variant(std::string("command"));
            c << bytes << options;
        },
        m_Options.callTimeout, [](const sdbus::Error*) {});
}

void BluezCentral::Bus::SetPowered(bool on) {
    if (!Ready("Powered")) {
        return;
    }
    Call(
        m_AdapterPath, kProperties, "Set",
        [&](sdbus::MethodCall& c) {
            // Properties.Set takes the interface, the property name and the value wrapped in a
            // variant.
            c << std::string(kAdapter) << std::string("Powered") << sdbus::Variant(on);
        },
        m_Options.callTimeout, [](const sdbus::Error*) {});
}

// A round handles bus messages first, then queued work. After a round with messages the thread
// rests until the batch time is over, so signals gather and are handled together; after a quiet
// round it blocks in poll. During shutdown it does not rest and no wait runs far past the
// deadline.
void BluezCentral::Bus::Loop() {
    while (true) {
        const auto round = Clock::now();
        const bool handled = ProcessBus();
        RunWork();
        // The end comes when the connection is broken, the last calls are answered or the deadline
        // has passed.
        if (m_ShuttingDown &&
            (m_Broken || m_ShutdownCalls == 0 || Clock::now() >= m_ShutdownDeadline)) {
            return;
        }
        if (handled && !m_ShuttingDown) {
            Rest(round + m_Options.batch);
            // Goes round again instead of polling, because messages that came in during the rest
            // have to be processed first.
            continue;
        }
        // The second slot is filled when the connection works. With a broken one the thread waits
        // for the wake descriptor alone.
        pollfd fds[2] = {{m_WakeFd, POLLIN, 0}, {-1, 0, 0}};
        int timeout = -1;
        nfds_t count = 1;
        if (!m_Broken) {
            try {
                const auto data = m_Connection->getEventLoopPollData();
                fds[1] = {data.fd, data.events, 0};
                timeout = data.getPollTimeout();
                count = 2;
            } catch (const sdbus::Error& e) {
                ConnectionBroken(e);
            }
        }
        if (m_ShuttingDown) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  m_ShutdownDeadline - Clock::now())
                                  .count();
            // The cast rounds down, so 0.4 ms left would become a wait of 0 and spin. Adding one
            // makes 12.7 ms left a wait of 13, just past the deadline.
            const int bound = static_cast<int>(std::max<long long>(0, left)) + 1;
            // A negative timeout means waiting without limit, so the bound replaces it; otherwise
            // the shorter of the two counts.
            timeout = timeout < 0 ? bound : std::min(timeout, bound);
        }
        ::poll(fds, count, timeout);
        DrainWake(fds[0]);
    }
}

// Empties the connection's queue and tells whether there was anything in it, which Loop uses to
// choose between resting and polling.
bool BluezCentral::Bus::ProcessBus() {
    bool handled = false;
    if (!m_Broken) {
        try {
            while (m_Connection->processPendingRequest()) {
                handled = true;
            }
        } catch (const sdbus::Error& e) {
            ConnectionBroken(e);
        }
    }
    return handled;
}

// Waits on the wake descriptor alone, so bus traffic does not cut the rest short. Queued work
// still runs at once, after the pending messages, so that it sees current tables. A remainder
// below one millisecond counts as zero and ends the rest.
void BluezCentral::Bus::Rest(Clock::time_point until) {
    while (!m_ShuttingDown) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        if (left <= 0) {
            return;
        }
        pollfd fd{m_WakeFd, POLLIN, 0};
        if (::poll(&fd, 1, static_cast<int>(left)) > 0) {
            DrainWake(fd);
            ProcessBus();
            RunWork();
        }
    }
}

void BluezCentral::Bus::DrainWake(const pollfd& fd) {
    if ((fd.revents & POLLIN) != 0) {
        std::uint64_t ignored = 0;
        // Reading sets the event counter back to zero; without it the descriptor would stay
        // readable and poll would return at once.
        [[maybe_unused]] const ssize_t n = ::read(m_WakeFd, &ignored, sizeof ignored);
    }
}

void BluezCentral::Bus::RunWork() {
    std::vector<std::function<void()>> work;
    {
        const std::lock_guard lock(m_WorkMutex);
        // The work runs outside the lock, so threads calling Run do not wait for it, and one
        // item's bus error does not stop the next.
        work.swap(m_Work);
    }
    for (auto& w : work) {
        try {
            w();
        } catch (const sdbus::Error& e) {
            LogOnce("call", e.getName(), e.getMessage());
        }
    }
}

// Runs on the bus thread. It sends the closing calls and counts them; Loop then keeps running
// until the count is back to zero or the deadline passes.
void BluezCentral::Bus::BeginShutdown() {
    m_ShuttingDown = true;
    m_ShutdownDeadline = Clock::now() + m_Options.shutdownTimeout;
    // With no BlueZ to talk to the count stays zero, and Loop ends in the same round.
    if (m_Broken || m_Owner.empty()) {
        return;
    }
    const auto last = [this](const std::string& path, const char* interface, const char* method) {
        ++m_ShutdownCalls;
        Call(
            path, interface, method, [](sdbus::MethodCall&) {}, m_Options.shutdownTimeout,
            [this](const sdbus::Error*) { --m_ShutdownCalls; });
    };
    if (m_Scanning && m_DiscoveryAsked) {
        m_Scanning = false;
        last(m_AdapterPath, kAdapter, "StopDiscovery");
    }
    for (const auto& [path, target] : m_Notifying) {
        last(path, kCharacteristic, "StopNotify");
    }
    m_Notifying.clear();
    for (auto& [path, d] : m_Devices) {
        if (d.link == Link::Connecting || d.link == Link::Connected) {
            // Reset before the call, so the property change that follows does not post a
            // disconnection.
            d.link = Link::None;
            last(path, kDevice, "Disconnect");
        }
    }
}

// Once m_Broken is set, ProcessBus and Ready leave the connection alone. BluezGone reports the
// open links as disconnected.
void BluezCentral::Bus::ConnectionBroken(const sdbus::Error& e) {
    LogOnce("bus", e.getName(), e.getMessage());
    m_Broken = true;
    BluezGone();
}

// The method name serves the log line alone.
bool BluezCentral::Bus::Ready(const char* method) {
    if (m_Broken || m_Owner.empty() || !m_AdapterPresent.load()) {
        LogOnce(method, "no adapter", "BlueZ or its adapter is gone");
        return false;
    }
    return true;
}

// Proxies are kept by path and reused. If creating one throws, the empty entry stays and the next
// call tries again.
sdbus::IProxy& BluezCentral::Bus::ProxyFor(const std::string& path) {
    auto& proxy = m_Proxies[path];
    if (!proxy) {
        proxy = sdbus::createProxy(*m_Connection, kBluez, path);
    }
    return *proxy;
}

void BluezCentral::Bus::LogOnce(const std::string& what, const std::string& error,
                                const std::string& detail) {
    // The detail is not part of the key, so the same failure with another message is not logged
    // again until Added clears the set.
    if (m_Logged.insert(what + " " + error).second) {
        PlatformLog::Write("bluez: " + what + " failed: " + error +
                           (detail.empty() ? "" : " (" + detail + ")"));
    }
}

void BluezCentral::Bus::AddMatches() {
    // Catches errors from badly formed signals here; if they reached ProcessBus, they would be
    // taken for a broken connection.
    const auto handler = [this](void (Bus::*fn)(sdbus::Message&)) {
        return [this, fn](sdbus::Message& msg) {
            try {
                (this->*fn)(msg);
            } catch (const sdbus::Error& e) {
                LogOnce("signal " + msg.getMemberName(), e.getName(), e.getMessage());
            }
        };
    };
    // The returned slots keep the matches alive. This rule and the next name no sender, which is
    // why their handlers check FromBluez.
    m_Slots.push_back(m_Connection->addMatch(
        "type='signal',interface='org.freedesktop.DBus.Properties',member='PropertiesChanged',"
        "path_namespace='/org/bluez'",
        handler(&Bus::OnPropertiesChanged)));
    m_Slots.push_back(m_Connection->addMatch(
        "type='signal',interface='org.freedesktop.DBus.ObjectManager',path='/'",
        handler(&Bus::OnObjectManager)));
    m_Slots.push_back(m_Connection->addMatch(
        "type='signal',sender='org.freedesktop.DBus',interface='org.freedesktop.DBus',"
        "member='NameOwnerChanged',arg0='org.bluez'",
        handler(&Bus::OnNameOwnerChanged)));
}

// While BlueZ is away the owner is empty and no signal is accepted.
bool BluezCentral::Bus::FromBluez(const sdbus::Message& msg) const {
    return !m_Owner.empty() && msg.getSender() == m_Owner;
}

void BluezCentral::Bus::OnNameOwnerChanged(sdbus::Message& msg) {
    std::string name;
    std::string oldOwner;
    std::string newOwner;
    msg >> name >> oldOwner >> newOwner;
    if (name != kBluez) {
        return;
    }
    // An empty new owner means BlueZ left, an empty old one that it appeared. A direct handover
    // has both names, so the old state is cleared before the new one is loaded.
    if (oldOwner == m_Owner && !m_Owner.empty()) {
        BluezGone();
    }
    if (!newOwner.empty()) {
        BluezBack(newOwner);
    }
}

void BluezCentral::Bus::BluezBack(const std::string& owner) {
    // Set before the request, so signals that arrive ahead of its answer already pass FromBluez.
    m_Owner = owner;
    try {
        sdbus::IProxy& root = ProxyFor("/");
        auto call = root.createMethodCall(kObjectManager, "GetManagedObjects");
        root.callMethod(
            call,
            [this, owner](sdbus::MethodReply& reply, const sdbus::Error* error) {
                if (owner != m_Owner) {
                    return;  // left again before it answered
                }
                if (error != nullptr) {
                    LogOnce("GetManagedObjects", error->getName(), error->getMessage());
                    return;
                }
                ManagedObjects objects;
                reply >> objects;
                // The map is ordered by path, so an adapter comes before the devices below it, and
                // Added knows the adapter path when it checks them.
                for (const auto& [path, interfaces] : objects) {
                    Added(path, interfaces, false);
                }
            },
            Usec(m_Options.callTimeout));
    } catch (const sdbus::Error& e) {
        LogOnce("GetManagedObjects", e.getName(), e.getMessage());
    }
}

void BluezCentral::Bus::BluezGone() {
    // Links are reported lost before the tables are cleared, because Lost needs the device's
    // address. m_Scanning is left as it is, so Added can resume the scan.
    for (auto& [path, d] : m_Devices) {
        if (d.link != Link::None) {
            Lost(d);
        }
    }
    m_Owner.clear();
    m_AdapterPresent = false;
    m_DiscoveryAsked = false;
    m_Devices.clear();
    m_Services.clear();
    m_Characteristics.clear();
    m_Notifying.clear();
}

void BluezCentral::Bus::OnObjectManager(sdbus::Message& msg) {
    if (!FromBluez(msg)) {
        return;
    }
    sdbus::ObjectPath path;
    if (msg.getMemberName() == "InterfacesAdded") {
        Interfaces interfaces;
        msg >> path >> interfaces;
        // live is true here: a device that appears now may be a discovery, unlike those from a
        // snapshot.
        Added(path, interfaces, true);
    } else if (msg.getMemberName() == "InterfacesRemoved") {
        std::vector<std::string> interfaces;
        msg >> path >> interfaces;
        Removed(path, interfaces);
    }
}

void BluezCentral::Bus::Added(const std::string& path, const Interfaces& interfaces, bool live) {
    for (const auto& [interface, props] : interfaces) {
        if (interface == kAdapter && (path == m_AdapterPath || !m_AdapterPresent.load())) {
            // The adapter this central uses, or the first one to appear while it has none.
            const bool back = !m_AdapterPresent.load();
            m_AdapterPath = path;
            m_AdapterPresent = true;
            if (back) {
                // Failures of the outage were logged once; a later outage logs its own.
                m_Logged.clear();
            }
            // Resumes a scan that was asked for before or during the outage.
            if (back && m_Scanning && !m_DiscoveryAsked) {
                Discover();
            }
        } else if (interface == kDevice && Under(path, m_AdapterPath)) {
            Device& d = m_Devices[path];
            d.path = path;
            // An entry that already has an address was known before, so another added interface
            // does not report it again.
            const bool wasKnown = !d.address.empty();
            UpdateDevice(d, props, {});
            if (live && !wasKnown) {
                Seen(d);  // appeared: during a scan, that is a discovery
            }
        } else if (interface == kService) {
            Service& s = m_Services[path];
            s.device = Get<sdbus::ObjectPath>(props, "Device").value_or(sdbus::ObjectPath());
            s.uuid = Get<std::string>(props, "UUID").value_or("");
        } else if (interface == kCharacteristic) {
            Characteristic& c = m_Characteristics[path];
            c.service = Get<sdbus::ObjectPath>(props, "Service").value_or(sdbus::ObjectPath());
            c.uuid = Get<std::string>(props, "UUID").value_or("");
            c.flags =
                Get<std::vector<std::string>>(props, "Flags").value_or(std::vector<std::string>{});
        }
    }
}

void BluezCentral::Bus::Removed(const std::string& path,
                                const std::vector<std::string>& interfaces) {
    for (const std::string& interface : interfaces) {
        if (interface == kAdapter && path == m_AdapterPath) {
            // Links end here, but the device entries stay until their own removal or BluezGone.
            for (auto& [p, d] : m_Devices) {
                if (d.link != Link::None) {
                    Lost(d);
                }
            }
            m_AdapterPresent = false;
            m_DiscoveryAsked = false;
        } else if (interface == kDevice) {
            const auto it = m_Devices.find(path);
            if (it == m_Devices.end()) {
                continue;
            }
            // Reported before the erase, since Lost reads the entry.
            if (it->second.link != Link::None) {
                Lost(it->second);
            }
            m_ReportedThisScan.erase(path);
            m_Devices.erase(it);
        } else if (interface == kService) {
            m_Services.erase(path);
        } else if (interface == kCharacteristic) {
            m_Characteristics.erase(path);
            m_Notifying.erase(path);
        }
    }
}

void BluezCentral::Bus::OnPropertiesChanged(sdbus::Message& msg) {
    if (!FromBluez(msg)) {
        return;
    }
    std::string interface;
    msg >> interface;
    const std::string path = msg.getPath();
    if (interface == kCharacteristic) {
        // Only what this central subscribed to; the entry goes with the connection.
        const auto target = m_Notifying.find(path);
        if (target != m_Notifying.end()) {
            if (auto value = ReadValue(msg)) {
                m_Central.PostValue(target->second.address, target->second.uuid, std::move(*value));
            }
        }
        return;
    }
    Properties changed;
    std::vector<std::string> invalidated;
    msg >> changed >> invalidated;
    if (interface == kDevice) {
        const auto it = m_Devices.find(path);
        if (it != m_Devices.end()) {
            DeviceChanged(it->second, changed, invalidated);
        }
    } else if (interface == kAdapter && path == m_AdapterPath) {
        // True when the property is present and false. A missing property gives an empty optional,
        // which does not equal false.
        if (Get<bool>(changed, "Powered") == false) {
            for (auto& [p, d] : m_Devices) {
                if (d.link != Link::None) {
                    Lost(d);
                }
            }
            m_Scanning = false;
            m_DiscoveryAsked = false;
        }
    }
}

// Takes the "Value" bytes straight from the message. Other entries must still be read, because a
// message is consumed in order. The result is empty when there is no "Value" holding a byte array.
std::optional<std::vector<std::uint8_t>> BluezCentral::Bus::ReadValue(sdbus::Message& msg) {
    std::optional<std::vector<std::uint8_t>> value;
    if (!msg.enterContainer("{sv}")) {
        return value;
    }
    while (msg.enterDictEntry("sv")) {
        std::string key;
        std::string type;
        std::string contents;
        msg >> key;
        msg.peekType(type, contents);
        if (key == "Value" && contents == "ay") {
            std::vector<std::uint8_t> bytes;
            msg.enterVariant("ay");
            msg >> bytes;
            msg.exitVariant();
            value = std::move(bytes);
        } else {
            sdbus::Variant other;
            msg >> other;
        }
        msg.exitDictEntry();
    }
    // The enterDictEntry that finds no more entries leaves the message marked as failed, so the
    // mark is cleared before the container is left.
    msg.clearFlags();
    msg.exitContainer();
    return value;
}

// Merges the properties that came and leaves the others as they were. The result tells whether the
// update stems from a received advertisement.
bool BluezCentral::Bus::UpdateDevice(Device& d, const Properties& props,
                                     const std::vector<std::string>& invalidated) {
    if (auto a = Get<std::string>(props, "Address")) {
        d.address = *a;
    }
    if (auto n = Get<std::string>(props, "Name")) {
        d.name = *n;
    }
    if (auto r = Get<std::int16_t>(props, "RSSI")) {
        d.rssi = *r;
    }
    if (props.count("ManufacturerData") != 0) {
        d.advertising = AdvertisingStructures(props);
    }
    if (auto c = Get<bool>(props, "Connected")) {
        d.connected = *c;
    }
    if (auto r = Get<bool>(props, "ServicesResolved")) {
        d.servicesResolved = *r;
    }
    if (std::find(invalidated.begin(), invalidated.end(), "Name") != invalidated.end()) {
        d.name.clear();
    }
    // Presence alone counts, including for properties that are not stored, such as "TxPower".
    for (const char* sighting : {"RSSI", "ManufacturerData", "ServiceData", "AdvertisingData",
                                 "AdvertisingFlags", "TxPower"}) {
        if (props.count(sighting) != 0) {
            return true;
        }
    }
    return false;
}

void BluezCentral::Bus::DeviceChanged(Device& d, const Properties& changed,
                                      const std::vector<std::string>& invalidated) {
    // The old values are saved first, because UpdateDevice overwrites them and the steps below
    // react to the difference.
    const bool wasConnected = d.connected;
    const bool wasResolved = d.servicesResolved;
    const std::string oldName = d.name;
    const bool sighting = UpdateDevice(d, changed, invalidated);
    // A new name alone is passed on for devices already reported in this scan, so the central can
    // fill in a name it lacked.
    if (sighting || (d.name != oldName && m_ReportedThisScan.count(d.path) != 0)) {
        Seen(d);
    }
    // Handles the property arriving before the answer to Connect, which then finds the link no
    // longer Connecting and does nothing.
    if (d.connected && !wasConnected && d.link == Link::Connecting) {
        MarkConnected(d);
    } else if (!d.connected && wasConnected && d.link != Link::None) {
        Lost(d);
        return;
    }
    // Allows the services to be reported again once BlueZ has resolved them anew.
    if (!d.servicesResolved && wasResolved) {
        d.gattReported = false;
    }
    // gattReported prevents a second report when MarkConnected has just made one.
    if (d.servicesResolved && d.link == Link::Connected && !d.gattReported) {
        ReportGatt(d);
    }
}

void BluezCentral::Bus::Seen(Device& d) {
    // Without an address the device could not be named to the central.
    if (!m_Scanning || d.address.empty()) {
        return;
    }
    m_ReportedThisScan.insert(d.path);
    m_Central.PostDiscovered(d.address, d.name, d.rssi, d.advertising);
}

void BluezCentral::Bus::MarkConnected(Device& d) {
    d.link = Link::Connected;
    // Posted ahead of the services, so the callbacks run in that order.
    m_Central.PostConnected(d.address);
    if (d.servicesResolved) {
        ReportGatt(d);
    }
}

void BluezCentral::Bus::ReportGatt(Device& d) {
    d.gattReported = true;
    for (const auto& [path, s] : m_Services) {
        if (s.device == d.path) {
            m_Central.PostServiceDiscovered(d.address, s.uuid);
        }
    }
    // A characteristic names its service and the service names its device, so ownership is found
    // in two steps. A characteristic whose service is not in the table is left out.
    for (const auto& [path, c] : m_Characteristics) {
        const auto s = m_Services.find(c.service);
        if (s != m_Services.end() && s->second.device == d.path) {
            m_Central.PostCharacteristicDiscovered(d.address, s->second.uuid, c.uuid);
        }
    }
}

// Callers check that the link is still open, and resetting it here keeps one loss from being
// posted twice.
void BluezCentral::Bus::Lost(Device& d) {
    d.link = Link::None;
    d.gattReported = false;
    for (auto it = m_Notifying.begin(); it != m_Notifying.end();) {
        // Characteristic paths lie below their device's path, so this ends that device's
        // subscriptions alone. erase returns the next iterator, which keeps the loop valid.
        it = Under(it->first, d.path) ? m_Notifying.erase(it) : std::next(it);
    }
    m_Central.PostDisconnected(d.address);
}

// Compares the address as BlueZ spells it, case included. The pointer is good until the device's
// entry is erased.
BluezCentral::Bus::Device* BluezCentral::Bus::FindDevice(const std::string& id) {
    for (auto& [path, d] : m_Devices) {
        if (d.address == id) {
            return &d;
        }
    }
    return nullptr;
}

// service and characteristic must already be normalised, since they are compared with Normalize's
// result. A UUID BlueZ reports in an unreadable form gives no value and matches nothing. An empty
// path means not found or no adapter, and both are logged.
std::string BluezCentral::Bus::FindCharacteristic(const std::string& id, const std::string& service,
                                                  const std::string& characteristic,
                                                  const char* method) {
    if (!Ready(method)) {
        return {};
    }
    if (const Device* d = FindDevice(id)) {
        for (const auto& [path, c] : m_Characteristics) {
            const auto s = m_Services.find(c.service);
            if (s != m_Services.end() && s->second.device == d->path &&
                BleUuid::Normalize(c.uuid) == characteristic &&
                BleUuid::Normalize(s->second.uuid) == service) {
                return path;
            }
        }
    }
    LogOnce(method, "no such characteristic", characteristic);
    return {};
}
