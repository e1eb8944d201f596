// A stand-in for bluetoothd on a private bus, for the tests of the BlueZ central: it owns
// org.bluez and shows one adapter and the simulated sensors the tests add the way BlueZ shows
// them (the object manager on "/", Adapter1, Device1, GattService1, GattCharacteristic1, their
// property signals, UUIDs in lower-case 128-bit form). Each sensor's own side is the platform's
// SimulatedSensor, carried here in place of the simulated central, on a clock that follows real
// time.
//
// Tests drive it through org.tovarix.FakeBluez on /org/tovarix/FakeBluez (see the control
// object below). With --hang it takes the name and then never answers anything.

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <sdbus-c++/sdbus-c++.h>

#include "platform/ble/BleUuid.h"
#include "platform/ble/SimulatedSensor.h"
#include "platform/ble/SimulatedSensorLink.h"

namespace {

using Clock = std::chrono::steady_clock;
using Dict = std::map<std::string, sdbus::Variant>;
using Bytes = std::vector<std::uint8_t>;

constexpr const char* kAdapter = "org.bluez.Adapter1";
constexpr const char* kDevice = "org.bluez.Device1";
constexpr const char* kService = "org.bluez.GattService1";
constexpr const char* kCharacteristic = "org.bluez.GattCharacteristic1";
constexpr const char* kControl = "org.tovarix.FakeBluez";
constexpr const char* kAdapterPath = "/org/bluez/hci0";
// One step equals the 5 ms between samples at 200 samples a second, so streamed frames leave close
// to their due time.
constexpr auto kSensorTick = std::chrono::milliseconds(5);         // the sensors' clock step
constexpr auto kAdvertisingTick = std::chrono::milliseconds(100);  // RSSI reports while scanning

// A UUID as BlueZ spells it: 128 bits, lower case.
std::string BluezSpelling(const std::string& uuid) {
    // Text that BleUuid cannot read is kept and only lower-cased. "FFF0" becomes
    // 0000fff0-0000-1000-8000-00805f9b34fb. UUIDs on this bus are compared as plain strings, so
    // both sides of a comparison need this form.
    std::string out = BleUuid::Normalize(uuid).value_or(uuid);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

// A missing key and a value of another D-Bus type both give the fallback, without an error. Rssi
// sent as a 32-bit integer, for example, does not match int16 and the sensor gets -60.
template <typename T>
T Option(const Dict& d, const std::string& key, T fallback) {
    const auto it = d.find(key);
    if (it != d.end() && it->second.containsValueOfType<T>()) {
        return it->second.get<T>();
    }
    return fallback;
}

// Requests from the bus enter through the handlers registered on each object, and they call the
// sensor's On... methods. The sensor answers through the SimulatedSensorLink overrides, which turn
// its frames and lost links into D-Bus signals. Everything runs on the thread that calls Run, so
// the state has no locks. A property signal reads its values through the getters, so a field must
// be changed before its signal is emitted.
class FakeBluez : private SimulatedSensorLink {
  public:
    explicit FakeBluez(sdbus::IConnection& connection) : m_Connection(connection) {
        // InterfacesAdded and InterfacesRemoved signals need an object manager above the object's
        // path, so this comes before the tree is built. The floating slot ties its life to the
        // connection.
        m_Connection.addObjectManager("/", sdbus::floating_slot);
        CreateAdapter();
        CreateControl();
    }

    // Runs until killed: the bus, then the sensors' clocks and the advertising reports.
    void Run() {
        auto last = Clock::now();
        auto nextAdvertising = last + kAdvertisingTick;
        while (true) {
            Process();
            const auto now = Clock::now();
            // Sensors advance by the real time that passed, not by a fixed tick, so a late wake-up
            // delays samples but does not lose them.
            const double elapsed = std::chrono::duration<double>(now - last).count();
            last = now;
            for (auto& s : m_Sensors) {
                s.sensor->Advance(elapsed);
            }
            if (m_Discovering && now >= nextAdvertising) {
                nextAdvertising = now + kAdvertisingTick;
                Advertise();
            }
            // The steps above can put new signals on the connection, so waiting work is handled
            // before the poll data is read.
            Process();
            const auto data = m_Connection.getEventLoopPollData();
            int timeout = data.getPollTimeout();
            const bool anyLinked = std::any_of(m_Sensors.begin(), m_Sensors.end(),
                                               [](const Sensor& s) { return s.connected; });
            // A linked sensor needs the fine tick, discovery alone the coarse one. With neither,
            // no clock has work to do and poll may sleep until a message arrives.
            const int tick = anyLinked       ? static_cast<int>(kSensorTick.count())
                             : m_Discovering ? static_cast<int>(kAdvertisingTick.count())
                                             : -1;
            if (tick >= 0) {
                // A negative bus timeout means no limit, so it cannot go into min directly: -1
                // with tick 100 gives 100, and 20 with tick 5 gives 5.
                timeout = timeout < 0 ? tick : std::min(timeout, tick);
            }
            pollfd fd{data.fd, data.events, 0};
            ::poll(&fd, 1, timeout);
        }
    }

  private:
    // Every waiting message; objects that went during a call are destroyed after it returns.
    void Process() {
        // A handler can retire the very object it was called on. A power-off command through
        // WriteValue ends the link, which removes that characteristic, and VanishOnConnect removes
        // the device inside its own Connect. Destroying the object there would pull the running
        // callback away, so it waits here until the message is done. The last clear takes objects
        // retired while no message was being handled.
        while (m_Connection.processPendingRequest()) {
            m_Graveyard.clear();
        }
        m_Graveyard.clear();
    }

    // Lives only while the sensor is linked. The field notifying decides whether the sensor's
    // frames are passed on, and value holds the last frame for the Value property and its signal.
    struct Characteristic {
        std::string path;
        std::string uuid;
        std::vector<std::string> flags;
        bool notifying = false;
        Bytes value;
        std::unique_ptr<sdbus::IObject> object;
    };
    struct Service {
        std::string path;
        std::string uuid;
        std::unique_ptr<sdbus::IObject> object;
    };
    // The device object exists while exported is true, and the two vectors are filled only while
    // connected is true. The path, the name and the recorded writes stay when the device leaves
    // the tree, so a later discovery can show it again.
    struct Sensor {
        std::unique_ptr<SimulatedSensor> sensor;
        std::string path;
        std::string name;        // advertised name
        bool nameLater = false;  // BlueZ learns the name at the second sighting
        bool nameKnown = false;
        bool writeWithoutResponse = true;
        std::int16_t rssi = -60;
        Bytes manufacturer;  // company 0xFFFF's data; empty for none
        bool exported = false;
        bool connected = false;
        // Rises only after all GATT objects have been announced, and falls together with
        // connected.
        bool resolved = false;
        int sightings = 0;
        std::unique_ptr<sdbus::IObject> object;
        std::vector<Service> services;
        std::vector<Characteristic> characteristics;
        std::vector<sdbus::Struct<Bytes, std::string>> writes;  // bytes and "type" option
    };

    // Every org.bluez method answers through here: false when a fault took the answer over.
    bool Answering(const std::string& call, sdbus::Result<>& result) {
        m_Calls.push_back(call);
        if (m_Faults["ErrorReplies"]) {
            result.returnError(sdbus::Error("org.bluez.Error.Failed", "fault: every call fails"));
            return false;
        }
        if (m_Faults["NoReplies"]) {
            // Keeping the result leaves the call open without a reply, and the client runs into
            // its own timeout.
            m_Held.push_back(std::move(result));
            return false;
        }
        return true;
    }

    void CreateAdapter() {
        m_AdapterObject = sdbus::createObject(m_Connection, kAdapterPath);
        auto& o = *m_AdapterObject;
        o.registerMethod("StartDiscovery")
            .onInterface(kAdapter)
            .implementedAs([this](sdbus::Result<>&& result) {
                if (!Answering("Adapter1.StartDiscovery", result)) {
                    return;
                }
                if (!m_Powered) {
                    result.returnError(
                        sdbus::Error("org.bluez.Error.NotReady", "Resource Not Ready"));
                    return;
                }
                // The asynchronous form of the handler allows the reply to go out first. The
                // client then sees the reply, the Discovering change, the new devices and the
                // first RSSI reports in this order.
                result.returnResults();
                ++m_DiscoveryStarts;
                SetDiscovering(true);
                // Apart from sensors added as Known, this is the one place where devices enter the
                // tree. A sensor added while discovery is running, or one that vanished, therefore
                // appears at the next StartDiscovery. Devices already exported are not announced
                // again.
                for (auto& s : m_Sensors) {
                    if (!s.exported && s.sensor->PoweredOn() && Wanted(s)) {
                        Export(s);
                    }
                }
                Advertise();
            });
        o.registerMethod("StopDiscovery")
            .onInterface(kAdapter)
            .implementedAs([this](sdbus::Result<>&& result) {
                if (!Answering("Adapter1.StopDiscovery", result)) {
                    return;
                }
                if (!m_Discovering) {
                    result.returnError(
                        sdbus::Error("org.bluez.Error.Failed", "No discovery started"));
                    return;
                }
                result.returnResults();
                SetDiscovering(false);
            });
        o.registerMethod("SetDiscoveryFilter")
            .onInterface(kAdapter)
            .implementedAs([this](sdbus::Result<>&& result, Dict filter) {
                if (!Answering("Adapter1.SetDiscoveryFilter", result)) {
                    return;
                }
                // The whole filter is replaced, not merged. It takes effect both for the devices
                // exported at the next StartDiscovery and for the running reports.
                m_Filter = std::move(filter);
                result.returnResults();
            });
        o.registerMethod("RemoveDevice")
            .onInterface(kAdapter)
            .implementedAs([this](sdbus::Result<>&& result, sdbus::ObjectPath path) {
                if (!Answering("Adapter1.RemoveDevice", result)) {
                    return;
                }
                // An unknown path also gets a success reply; nothing is removed then.
                result.returnResults();
                if (Sensor* s = ByPath(path)) {
                    Vanish(*s);
                }
            });
        o.registerProperty("Address").onInterface(kAdapter).withGetter(
            [] { return std::string("00:1A:7D:DA:71:13"); });
        o.registerProperty("Name").onInterface(kAdapter).withGetter(
            [] { return std::string("fake"); });
        // A client switches the power by setting this property. That way does not go through
        // Answering, so the faults leave it alone, and SetPowered records it itself.
        o.registerProperty("Powered")
            .onInterface(kAdapter)
            .withGetter([this] { return m_Powered; })
            .withSetter([this](const bool& on) { SetPowered(on); });
        o.registerProperty("Discovering").onInterface(kAdapter).withGetter([this] {
            return m_Discovering;
        });
        o.finishRegistration();
    }

    void SetDiscovering(bool on) {
        // Starting discovery twice counts two starts but emits the signal once.
        if (m_Discovering != on) {
            m_Discovering = on;
            m_AdapterObject->emitPropertiesChangedSignal(kAdapter, {"Discovering"});
        }
    }

    void SetPowered(bool on) {
        m_Calls.push_back(std::string("Adapter1.Powered=") + (on ? "true" : "false"));
        if (m_Powered == on) {
            return;
        }
        m_Powered = on;
        m_AdapterObject->emitPropertiesChangedSignal(kAdapter, {"Powered"});
        // Switching off ends discovery first and then each link, telling the sensor before its
        // GATT objects go. Devices stay in the tree. Switching on again restores neither discovery
        // nor links.
        if (!on) {
            SetDiscovering(false);
            for (auto& s : m_Sensors) {
                if (s.connected) {
                    s.sensor->OnLinkLost();
                    DropLink(s);
                }
            }
        }
    }

    // Fresh RSSI reports from every advertising sensor in the tree; the second one tells the
    // name of a sensor whose name comes later.
    void Advertise() {
        for (auto& s : m_Sensors) {
            if (!s.exported || s.connected || !s.sensor->PoweredOn() || !Wanted(s)) {
                continue;
            }
            // Counts reports since the device entered the tree. StartDiscovery makes the first one
            // itself, so a late name comes with the next report from Run.
            ++s.sightings;
            // The value alternates so that each report really changes the property. A sensor added
            // with -75 is exported with -75, then shows -60, -61, -60 and so on.
            s.rssi = static_cast<std::int16_t>(s.rssi == -60 ? -61 : -60);
            std::vector<std::string> changed{"RSSI"};
            if (s.nameLater && !s.nameKnown && s.sightings >= 2) {
                // Must be set before the rebuild, because RegisterDevice looks at it to decide
                // whether the Name property exists. It also survives Vanish, so a device that
                // returns has its name from the start.
                s.nameKnown = true;
                RebuildDevice(s);  // Name joins the interface
                changed.push_back("Name");
            }
            s.object->emitPropertiesChangedSignal(kDevice, changed);
        }
    }

    // The discovery filter lets the sensor's reports through (no UUIDs: every device).
    bool Wanted(const Sensor& s) const {
        // The filter's entries are compared as they were sent. A client has to write the 128-bit
        // lower-case form; a plain "fff0" would match no sensor.
        const auto uuids = Option<std::vector<std::string>>(m_Filter, "UUIDs", {});
        return uuids.empty() || std::find(uuids.begin(), uuids.end(),
                                          BluezSpelling(s.sensor->ServiceUuid())) != uuids.end();
    }

    void RegisterDevice(Sensor& s) {
        s.object = sdbus::createObject(m_Connection, s.path);
        auto& o = *s.object;
        // The handlers keep this pointer for as long as the object exists, so the Sensor must
        // already be in m_Sensors, where its address stays the same.
        Sensor* sp = &s;
        o.registerMethod("Connect").onInterface(kDevice).implementedAs(
            [this, sp](sdbus::Result<>&& result) { Connect(*sp, std::move(result)); });
        o.registerMethod("Disconnect")
            .onInterface(kDevice)
            .implementedAs([this, sp](sdbus::Result<>&& result) {
                if (!Answering("Device1.Disconnect " + sp->path, result)) {
                    return;
                }
                if (!sp->connected) {
                    result.returnError(
                        sdbus::Error("org.bluez.Error.NotConnected", "Not Connected"));
                    return;
                }
                // The reply goes out before the removed GATT objects and the fall of Connected are
                // signalled. DropLink leaves the device itself in the tree, ready for another
                // Connect.
                result.returnResults();
                sp->sensor->OnLinkLost();
                DropLink(*sp);
            });
        o.registerMethod("Pair").onInterface(kDevice).implementedAs(
            [this, sp](sdbus::Result<>&& result) {
                if (Answering("Device1.Pair " + sp->path, result)) {
                    result.returnError(
                        sdbus::Error("org.bluez.Error.AuthenticationFailed", "not here"));
                }
            });
        o.registerProperty("Address").onInterface(kDevice).withGetter(
            [sp] { return sp->sensor->ID(); });
        o.registerProperty("AddressType").onInterface(kDevice).withGetter([] {
            return std::string("public");
        });
        // Before the name is known the property is left out altogether instead of being empty, so
        // a client has to cope with its absence.
        if (!s.nameLater || s.nameKnown) {
            o.registerProperty("Name").onInterface(kDevice).withGetter([sp] { return sp->name; });
        }
        o.registerProperty("Alias").onInterface(kDevice).withGetter([sp] {
            if (!sp->nameLater || sp->nameKnown) {
                return sp->name;
            }
            // Without a name the alias is the address with dashes, so "AA:BB" reads "AA-BB". A
            // client that takes Alias for a name would get this text.
            std::string alias = sp->sensor->ID();
            std::replace(alias.begin(), alias.end(), ':', '-');
            return alias;
        });
        o.registerProperty("Adapter").onInterface(kDevice).withGetter(
            [] { return sdbus::ObjectPath(kAdapterPath); });
        o.registerProperty("RSSI").onInterface(kDevice).withGetter([sp] { return sp->rssi; });
        o.registerProperty("ManufacturerData").onInterface(kDevice).withGetter([sp] {
            std::map<std::uint16_t, sdbus::Variant> data;
            // The property is always there; without data it is an empty map.
            if (!sp->manufacturer.empty()) {
                data[0xFFFF] = sdbus::Variant(sp->manufacturer);
            }
            return data;
        });
        o.registerProperty("UUIDs").onInterface(kDevice).withGetter(
            [sp] { return std::vector<std::string>{BluezSpelling(sp->sensor->ServiceUuid())}; });
        o.registerProperty("Paired").onInterface(kDevice).withGetter([] { return false; });
        o.registerProperty("Trusted").onInterface(kDevice).withGetter([] { return false; });
        o.registerProperty("Connected").onInterface(kDevice).withGetter([sp] {
            return sp->connected;
        });
        o.registerProperty("ServicesResolved").onInterface(kDevice).withGetter([sp] {
            return sp->resolved;
        });
        o.finishRegistration();
    }

    void Export(Sensor& s) {
        RegisterDevice(s);
        s.exported = true;
        // Only a registered object can be announced, so the signal comes last. It carries the
        // properties as they stand at this moment.
        s.object->emitInterfacesAddedSignal({kDevice});
    }

    // The same object again with its properties as they are now (no signal).
    void RebuildDevice(Sensor& s) {
        // The old object is destroyed here without waiting in m_Graveyard. Advertise is the only
        // caller, and it runs from Run or from the adapter's StartDiscovery, so none of this
        // device's own methods is in progress.
        s.object.reset();
        RegisterDevice(s);
    }

    // The faults come first, then power, then an existing link. A second Connect on a linked
    // device succeeds and changes nothing.
    void Connect(Sensor& s, sdbus::Result<>&& result) {
        if (!Answering("Device1.Connect " + s.path, result)) {
            return;
        }
        if (m_Faults["VanishOnConnect"]) {
            Vanish(s);
            result.returnError(sdbus::Error("org.bluez.Error.Failed", "Device vanished"));
            return;
        }
        if (!m_Powered) {
            result.returnError(sdbus::Error("org.bluez.Error.NotReady", "Resource Not Ready"));
            return;
        }
        if (s.connected) {
            result.returnResults();
            return;
        }
        // The order is Connected, the reply, the GATT objects one by one, then ServicesResolved. A
        // client that looks for characteristics as soon as Connect returns may find none and has
        // to wait for the last signal.
        s.connected = true;
        s.object->emitPropertiesChangedSignal(kDevice, {"Connected"});
        s.sensor->OnConnected();
        result.returnResults();
        ExportGatt(s);
        s.resolved = true;
        s.object->emitPropertiesChangedSignal(kDevice, {"ServicesResolved"});
    }

    // The device information service, and the sensor's own service in its profile's layout.
    void ExportGatt(Sensor& s) {
        const SimulatedSensor& sensor = *s.sensor;
        // The order of these two matters, since the code below takes index 0 for the device
        // information service and index 1 for the sensor's own.
        s.services.push_back({s.path + "/service0001", "0000180a-0000-1000-8000-00805f9b34fb", {}});
        s.services.push_back({s.path + "/service000a", BluezSpelling(sensor.ServiceUuid()), {}});
        const std::string notify = BluezSpelling(sensor.NotifyCharacteristicUuid());
        const std::string write = BluezSpelling(sensor.WriteCharacteristicUuid());
        const std::string writeFlag = s.writeWithoutResponse ? "write-without-response" : "";
        s.characteristics.push_back({s.services[0].path + "/char0002",
                                     "00002a29-0000-1000-8000-00805f9b34fb",
                                     {"read"},
                                     false,
                                     {},
                                     {}});
        // Some profiles use one characteristic for both directions. It then becomes a single
        // object with all the flags, because two entries with one UUID would leave
        // NotifyCharacteristic to pick the first.
        if (notify == write) {
            std::vector<std::string> flags{"notify", "write"};
            if (!writeFlag.empty()) {
                flags.push_back(writeFlag);
            }
            s.characteristics.push_back(
                {s.services[1].path + "/char000b", notify, flags, false, {}, {}});
        } else {
            std::vector<std::string> flags{"write"};
            if (!writeFlag.empty()) {
                flags.insert(flags.begin(), writeFlag);
            }
            s.characteristics.push_back(
                {s.services[1].path + "/char000b", notify, {"notify"}, false, {}, {}});
            s.characteristics.push_back(
                {s.services[1].path + "/char000e", write, flags, false, {}, {}});
        }
        for (Service& service : s.services) {
            service.object = sdbus::createObject(m_Connection, service.path);
            auto& o = *service.object;
            const std::string uuid = service.uuid;
            o.registerProperty("UUID").onInterface(kService).withGetter([uuid] { return uuid; });
            o.registerProperty("Primary").onInterface(kService).withGetter([] { return true; });
            const std::string device = s.path;
            o.registerProperty("Device").onInterface(kService).withGetter(
                [device] { return sdbus::ObjectPath(device); });
            o.finishRegistration();
            o.emitInterfacesAddedSignal({kService});
        }
        // Registration starts only after the vector is complete. The handlers keep pointers to its
        // elements, and a later push_back could move them.
        for (std::size_t i = 0; i < s.characteristics.size(); ++i) {
            RegisterCharacteristic(s, i);
        }
    }

    void RegisterCharacteristic(Sensor& s, std::size_t index) {
        Characteristic& c = s.characteristics[index];
        c.object = sdbus::createObject(m_Connection, c.path);
        auto& o = *c.object;
        Sensor* sp = &s;
        Characteristic* cp = &c;
        // The parent path is the part before the last slash, so ".../service000a/char000b" belongs
        // to ".../service000a".
        const std::string service = c.path.substr(0, c.path.rfind('/'));
        o.registerMethod("StartNotify")
            .onInterface(kCharacteristic)
            .implementedAs([this, sp, cp](sdbus::Result<>&& result) {
                if (!Answering("GattCharacteristic1.StartNotify " + cp->path, result)) {
                    return;
                }
                if (std::find(cp->flags.begin(), cp->flags.end(), "notify") == cp->flags.end()) {
                    result.returnError(
                        sdbus::Error("org.bluez.Error.NotSupported", "Not Supported"));
                    return;
                }
                result.returnResults();
                // A repeated StartNotify succeeds without a second signal or a second
                // subscription. The flag has to be up before OnSubscribed, because the sensor may
                // send its first frame from inside that call and SensorNotify drops frames while
                // the flag is down.
                if (!cp->notifying) {
                    cp->notifying = true;
                    cp->object->emitPropertiesChangedSignal(kCharacteristic, {"Notifying"});
                    sp->sensor->OnSubscribed();
                }
            });
        o.registerMethod("StopNotify")
            .onInterface(kCharacteristic)
            .implementedAs([this, sp, cp](sdbus::Result<>&& result) {
                if (!Answering("GattCharacteristic1.StopNotify " + cp->path, result)) {
                    return;
                }
                result.returnResults();
                // Also succeeds when nothing was subscribed. The flag falls first, so nothing the
                // sensor sends while handling the call gets through.
                if (cp->notifying) {
                    cp->notifying = false;
                    cp->object->emitPropertiesChangedSignal(kCharacteristic, {"Notifying"});
                    sp->sensor->OnUnsubscribed();
                }
            });
        o.registerMethod("WriteValue")
            .onInterface(kCharacteristic)
            .implementedAs([this, sp, cp](sdbus::Result<>&& result, Bytes value, Dict options) {
                if (!Answering("GattCharacteristic1.WriteValue " + cp->path, result)) {
                    return;
                }
                const std::string type = Option<std::string>(options, "type", "");
                // Only "command" asks for a write without response. A "request", another text or
                // no type at all needs the plain "write" flag. A sensor added with
                // WriteWithoutResponse false therefore refuses commands but accepts requests.
                const bool command = type == "command";
                const auto has = [cp](const char* flag) {
                    return std::find(cp->flags.begin(), cp->flags.end(), flag) != cp->flags.end();
                };
                if (!has(command ? "write-without-response" : "write")) {
                    result.returnError(
                        sdbus::Error("org.bluez.Error.NotSupported", "Not Supported"));
                    return;
                }
                result.returnResults();
                // Recorded before the sensor sees the bytes, because OnWrite may end the link and
                // clear the vector that cp points into. For the same reason OnWrite is the last
                // step of the handler.
                sp->writes.push_back({value, type});
                if (cp->uuid == BluezSpelling(sp->sensor->WriteCharacteristicUuid())) {
                    sp->sensor->OnWrite(value);
                }
            });
        o.registerProperty("UUID").onInterface(kCharacteristic).withGetter([cp] {
            return cp->uuid;
        });
        o.registerProperty("Service").onInterface(kCharacteristic).withGetter([service] {
            return sdbus::ObjectPath(service);
        });
        o.registerProperty("Flags").onInterface(kCharacteristic).withGetter([cp] {
            return cp->flags;
        });
        o.registerProperty("Notifying").onInterface(kCharacteristic).withGetter([cp] {
            return cp->notifying;
        });
        o.registerProperty("Value").onInterface(kCharacteristic).withGetter([cp] {
            return cp->value;
        });
        o.finishRegistration();
        o.emitInterfacesAddedSignal({kCharacteristic});
    }

    // The link went: Connected falls, the GATT objects go (an unpaired device keeps none).
    void DropLink(Sensor& s) {
        // The sensor and the bus can both end a link, so a second call for the same loss does
        // nothing.
        if (!s.connected) {
            return;
        }
        s.connected = false;
        s.resolved = false;
        // Clients see the GATT objects leave before ServicesResolved and Connected fall, and the
        // two properties change in one signal.
        RemoveGatt(s);
        s.object->emitPropertiesChangedSignal(kDevice, {"ServicesResolved", "Connected"});
    }

    void RemoveGatt(Sensor& s) {
        // Characteristics go before the services that contain them. Each removal is signalled
        // while its object still exists, and the object then moves to m_Graveyard because one of
        // its methods may be running.
        for (auto it = s.characteristics.rbegin(); it != s.characteristics.rend(); ++it) {
            it->object->emitInterfacesRemovedSignal({kCharacteristic});
            m_Graveyard.push_back(std::move(it->object));
        }
        for (auto it = s.services.rbegin(); it != s.services.rend(); ++it) {
            it->object->emitInterfacesRemovedSignal({kService});
            m_Graveyard.push_back(std::move(it->object));
        }
        s.characteristics.clear();
        s.services.clear();
    }

    // The device leaves BlueZ's tree at once (out of range and forgotten).
    void Vanish(Sensor& s) {
        if (!s.exported) {
            return;
        }
        // No change of Connected is signalled here. The client learns of the lost link only from
        // the removal of the device, which is a different path from DropLink.
        if (s.connected) {
            s.sensor->OnLinkLost();
            s.connected = false;
            s.resolved = false;
        }
        RemoveGatt(s);
        s.object->emitInterfacesRemovedSignal({kDevice});
        m_Graveyard.push_back(std::move(s.object));
        s.exported = false;
        s.sightings = 0;
    }

    Sensor* ByAddress(const std::string& address) {
        for (auto& s : m_Sensors) {
            if (s.sensor->ID() == address) {
                return &s;
            }
        }
        return nullptr;
    }

    Sensor* ByPath(const std::string& path) {
        for (auto& s : m_Sensors) {
            if (s.path == path) {
                return &s;
            }
        }
        return nullptr;
    }

    // For control methods, which have no other way to report a wrong address. The library sends
    // the thrown error back to the caller as a D-Bus error reply.
    Sensor& Named(const std::string& address) {
        if (Sensor* s = ByAddress(address)) {
            return *s;
        }
        throw sdbus::Error("org.tovarix.FakeBluez.Error.NoSuchSensor", address);
    }

    // Gives null while the sensor is not linked, since the characteristics exist only then.
    Characteristic* NotifyCharacteristic(Sensor& s) {
        const std::string notify = BluezSpelling(s.sensor->NotifyCharacteristicUuid());
        for (auto& c : s.characteristics) {
            if (c.uuid == notify) {
                return &c;
            }
        }
        return nullptr;
    }

    // The sensors' side.
    void SensorNotify(const SimulatedSensor& sensor, Bytes bytes) override {
        Sensor* s = ByAddress(sensor.ID());
        // A frame sent without a link or without StartNotify is lost, not kept for later, as with
        // a real notification.
        Characteristic* c = s != nullptr && s->connected ? NotifyCharacteristic(*s) : nullptr;
        if (c == nullptr || !c->notifying) {
            return;
        }
        c->value = std::move(bytes);
        c->object->emitPropertiesChangedSignal(kCharacteristic, {"Value"});
    }

    void SensorLinkLost(SimulatedSensor& sensor) override {
        if (Sensor* s = ByAddress(sensor.ID())) {
            // The sensor only asks for the loss; its own connection state is updated by this call,
            // before the bus side is taken down.
            sensor.OnLinkLost();
            DropLink(*s);
        }
    }

    // Nothing to do here, because reports come from Advertise on the clock in Run.
    void SensorAdvertises(const SimulatedSensor&) override {}

    // org.tovarix.FakeBluez on /org/tovarix/FakeBluez:
    //   AddSensor(a{sv})  Address s, Name s, Profile s ("GAP" or "MLDP"), Motion s ("Q", "D" or
    //                     "A"), Known b (in the tree before any discovery), NameLater b,
    //                     WriteWithoutResponse b, Rssi n, Manufacturer ay; answers its path
    //   RemoveDevice(s)   the sensor's device leaves the tree
    //   SetFault(s, b)    "ErrorReplies", "NoReplies", "VanishOnConnect"
    //   Notify(s, ay)     the sensor sends these bytes as one notification
    //   Writes(s)         a(ays): every write to the sensor, with its "type" option
    //   Sensor(s)         a{sv}: Connected, Subscribed, Authenticated, Streaming, SamplesSent
    //   Discovery()       a{sv}: Discovering, Starts, Transport, UUIDs of the last filter
    //   Calls()           as: every org.bluez call and power switch, in order
    void CreateControl() {
        m_ControlObject = sdbus::createObject(m_Connection, "/org/tovarix/FakeBluez");
        auto& o = *m_ControlObject;
        o.registerMethod("AddSensor").onInterface(kControl).implementedAs([this](const Dict& d) {
            return AddSensor(d);
        });
        o.registerMethod("RemoveDevice")
            .onInterface(kControl)
            .implementedAs([this](const std::string& address) { Vanish(Named(address)); });
        o.registerMethod("SetFault")
            .onInterface(kControl)
            .implementedAs(
                [this](const std::string& fault, const bool& on) { m_Faults[fault] = on; });
        o.registerMethod("Notify").onInterface(kControl).implementedAs(
            [this](const std::string& address, const Bytes& bytes) {
                Named(address).sensor->SendRaw(bytes);
            });
        o.registerMethod("Writes").onInterface(kControl).implementedAs(
            [this](const std::string& address) { return Named(address).writes; });
        o.registerMethod("Sensor").onInterface(kControl).implementedAs(
            [this](const std::string& address) {
                const SimulatedSensor& s = *Named(address).sensor;
                Dict d;
                d["Connected"] = sdbus::Variant(s.Connected());
                d["Subscribed"] = sdbus::Variant(s.Subscribed());
                d["Authenticated"] = sdbus::Variant(s.Authenticated());
                d["Streaming"] = sdbus::Variant(s.Streaming());
                // The fixed width settles the D-Bus type of the value, so the test can read it as
                // a 32-bit integer.
                d["SamplesSent"] = sdbus::Variant(static_cast<std::int32_t>(s.SamplesSent()));
                return d;
            });
        o.registerMethod("Discovery").onInterface(kControl).implementedAs([this] {
            Dict d;
            d["Discovering"] = sdbus::Variant(m_Discovering);
            d["Starts"] = sdbus::Variant(static_cast<std::int32_t>(m_DiscoveryStarts));
            d["Transport"] = sdbus::Variant(Option<std::string>(m_Filter, "Transport", ""));
            d["UUIDs"] = sdbus::Variant(
                Option<std::vector<std::string>>(m_Filter, "UUIDs", std::vector<std::string>{}));
            return d;
        });
        o.registerMethod("Calls").onInterface(kControl).implementedAs([this] { return m_Calls; });
        o.finishRegistration();
    }

    sdbus::ObjectPath AddSensor(const Dict& d) {
        SimulatedSensorDef def;
        def.m_ID = Option<std::string>(d, "Address", def.m_ID);
        def.m_Name = Option<std::string>(d, "Name", def.m_Name);
        // An unknown profile counts as GAP and an unknown motion as the pair form, without an
        // error.
        def.m_Profile = Option<std::string>(d, "Profile", "GAP") == "MLDP" ? SimulatedProfile::MLDP
                                                                           : SimulatedProfile::GAP;
        const std::string motion = Option<std::string>(d, "Motion", "Q");
        def.m_MotionKind = motion == "D"   ? SimulatedMotionKind::QuaternionSequence
                           : motion == "A" ? SimulatedMotionKind::QuaternionAcceleration
                                           : SimulatedMotionKind::QuaternionPair;
        def.m_RSSI = Option<std::int16_t>(d, "Rssi", -60);
        // The address identifies a sensor here and in the object path, so a second one with the
        // same address is refused.
        if (ByAddress(def.m_ID) != nullptr) {
            throw sdbus::Error("org.tovarix.FakeBluez.Error.Exists", def.m_ID);
        }
        Sensor s;
        // The base is private, so make_unique could not convert the object itself. The cast does
        // it here, inside the class, where the base is accessible.
        s.sensor = std::make_unique<SimulatedSensor>(static_cast<SimulatedSensorLink&>(*this), def);
        std::string tail = def.m_ID;
        // Colons are not allowed in an object path: "AA:BB" gives /org/bluez/hci0/dev_AA_BB.
        std::replace(tail.begin(), tail.end(), ':', '_');
        s.path = std::string(kAdapterPath) + "/dev_" + tail;
        s.name = def.m_Name;
        s.nameLater = Option<bool>(d, "NameLater", false);
        s.writeWithoutResponse = Option<bool>(d, "WriteWithoutResponse", true);
        s.rssi = static_cast<std::int16_t>(def.m_RSSI);
        s.manufacturer = Option<Bytes>(d, "Manufacturer", Bytes{});
        // Stored first and exported afterwards, since the handlers need the address of the stored
        // element, not of the local variable.
        m_Sensors.push_back(std::move(s));
        Sensor& added = m_Sensors.back();
        if (Option<bool>(d, "Known", false)) {
            Export(added);
        }
        return sdbus::ObjectPath(added.path);
    }

    sdbus::IConnection& m_Connection;
    std::unique_ptr<sdbus::IObject> m_AdapterObject;
    std::unique_ptr<sdbus::IObject> m_ControlObject;
    std::deque<Sensor> m_Sensors;  // a deque: the objects' callbacks point at its elements
    std::vector<std::unique_ptr<sdbus::IObject>> m_Graveyard;  // see Process
    bool m_Powered = true;
    bool m_Discovering = false;
    int m_DiscoveryStarts = 0;
    Dict m_Filter;
    std::map<std::string, bool> m_Faults;
    std::vector<sdbus::Result<>> m_Held;  // calls never answered (the NoReplies fault)
    std::vector<std::string> m_Calls;
};

}  // namespace

int main(int argc, char** argv) {
    const bool hang = argc > 1 && std::strcmp(argv[1], "--hang") == 0;
    try {
        // The library takes the address of the system bus from DBUS_SYSTEM_BUS_ADDRESS when that
        // is set, which is how a private bus can be used.
        auto connection = sdbus::createSystemBusConnection();
        if (hang) {
            // The name is owned, so clients find a service, but no message is processed after
            // this. Their calls wait until they time out.
            connection->requestName("org.bluez");
            while (true) {
                ::pause();
            }
        }
        // The tree is complete before the name is taken, so a client that waits for org.bluez to
        // appear finds the adapter at once.
        FakeBluez fake(*connection);
        connection->requestName("org.bluez");
        fake.Run();
    } catch (const sdbus::Error& e) {
        std::fprintf(stderr, "fake_bluez: %s\n", e.what());
        return 1;
    }
    return 0;
}
