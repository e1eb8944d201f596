/*
 * Starts the fake BlueZ executable on a private bus and steers it from the test. Two proxies share
 * the org.bluez name: one calls the control interface to add sensors, set faults and read back
 * what the fake recorded, the other reads and writes the adapter's ordinary BlueZ property. Both
 * exist only once the constructor has seen the name appear, so no call may be made after a failed
 * start. Nothing is cached here, so each query asks the child process again.
 */
#include "FakeBluezService.h"

namespace {

constexpr const char* kControl = "org.tovarix.FakeBluez";

}  // namespace

FakeBluezService::FakeBluezService(PrivateBus& bus, bool hang) : m_Bus(bus) {
    std::vector<std::string> argv = {TOVARIX_FAKE_BLUEZ};
    if (hang) {
        argv.emplace_back("--hang");
    }
    m_Pid = m_Bus.Spawn(argv, "fake_bluez");
    // A spawn failure and a name that doesn't appear within 10 seconds end alike: the child, if
    // there is one, is stopped and both proxies stay null.
    if (m_Pid <= 0 || !m_Bus.WaitForName("org.bluez", std::chrono::seconds(10))) {
        Stop();
        return;
    }
    m_Control = sdbus::createProxy(m_Bus.Connection(), "org.bluez", "/org/tovarix/FakeBluez");
    m_Adapter = sdbus::createProxy(m_Bus.Connection(), "org.bluez", kAdapterPath);
}

FakeBluezService::~FakeBluezService() {
    Stop();
}

// Resetting the pid makes a second call do nothing, so the destructor can follow a failed
// constructor or an earlier Stop().
void FakeBluezService::Stop() {
    if (m_Pid > 0) {
        m_Bus.Stop(m_Pid);
        m_Pid = -1;
    }
}

std::string FakeBluezService::AddSensor(const FakeSensorDef& def) {
    // Each Variant takes its D-Bus type from the field's C++ type, so changing a field's type in
    // FakeSensorDef also changes what the fake receives.
    std::map<std::string, sdbus::Variant> d;
    d["Address"] = sdbus::Variant(def.address);
    d["Name"] = sdbus::Variant(def.name);
    d["Profile"] = sdbus::Variant(def.profile);
    d["Motion"] = sdbus::Variant(def.motion);
    d["Known"] = sdbus::Variant(def.known);
    d["NameLater"] = sdbus::Variant(def.nameLater);
    d["WriteWithoutResponse"] = sdbus::Variant(def.writeWithoutResponse);
    d["Manufacturer"] = sdbus::Variant(def.manufacturer);
    // The reply is a D-Bus object path, a different wire type from a string, so it is read as
    // ObjectPath and converted on return.
    sdbus::ObjectPath path;
    m_Control->callMethod("AddSensor").onInterface(kControl).withArguments(d).storeResultsTo(path);
    return path;
}

void FakeBluezService::RemoveDevice(const std::string& address) {
    // With no result to store, sdbus-c++ sends the call when the temporary invoker is destroyed at
    // the end of the statement.
    m_Control->callMethod("RemoveDevice").onInterface(kControl).withArguments(address);
}

void FakeBluezService::SetFault(const std::string& fault, bool on) {
    m_Control->callMethod("SetFault").onInterface(kControl).withArguments(fault, on);
}

void FakeBluezService::Notify(const std::string& address, const std::vector<std::uint8_t>& bytes) {
    m_Control->callMethod("Notify").onInterface(kControl).withArguments(address, bytes);
}

std::vector<std::pair<std::string, std::string>> FakeBluezService::Writes(
    const std::string& address) {
    std::vector<sdbus::Struct<std::vector<std::uint8_t>, std::string>> writes;
    m_Control->callMethod("Writes").onInterface(kControl).withArguments(address).storeResultsTo(
        writes);
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& w : writes) {
        const auto& bytes = std::get<0>(w);
        // Built from the byte range, so zero bytes survive: {0x41, 0x00} becomes a string of
        // length 2.
        out.emplace_back(std::string(bytes.begin(), bytes.end()), std::get<1>(w));
    }
    return out;
}

std::map<std::string, sdbus::Variant> FakeBluezService::Sensor(const std::string& address) {
    std::map<std::string, sdbus::Variant> d;
    m_Control->callMethod("Sensor").onInterface(kControl).withArguments(address).storeResultsTo(d);
    return d;
}

bool FakeBluezService::SensorFlag(const std::string& address, const std::string& key) {
    // A missing key throws std::out_of_range, and a value that isn't a D-Bus boolean throws
    // sdbus::Error.
    return Sensor(address).at(key).get<bool>();
}

int FakeBluezService::SamplesSent(const std::string& address) {
    return Sensor(address).at("SamplesSent").get<std::int32_t>();
}

std::map<std::string, sdbus::Variant> FakeBluezService::Discovery() {
    std::map<std::string, sdbus::Variant> d;
    m_Control->callMethod("Discovery").onInterface(kControl).storeResultsTo(d);
    return d;
}

std::vector<std::string> FakeBluezService::Calls() {
    std::vector<std::string> calls;
    m_Control->callMethod("Calls").onInterface(kControl).storeResultsTo(calls);
    return calls;
}

bool FakeBluezService::Powered() {
    return m_Adapter->getProperty("Powered").onInterface("org.bluez.Adapter1").get<bool>();
}

void FakeBluezService::SetPowered(bool on) {
    // Goes through the standard property interface, not the control one, as a BlueZ client would.
    m_Adapter->setProperty("Powered").onInterface("org.bluez.Adapter1").toValue(on);
}
