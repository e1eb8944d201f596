/*
 * Runs python3-dbusmock's bluez5 template as a child process on the caller's private bus and
 * drives it over D-Bus. The constructor spawns it and waits for the org.bluez name; only then does
 * it create the root proxy that AddAdapter and AddDevice call through, so Running() has to be true
 * before either is used. The other two calls make a proxy for the object path they are given.
 */
#include "BluezMock.h"

#include <vector>

BluezMock::BluezMock(PrivateBus& bus) : m_Bus(bus) {
    m_Pid =
        m_Bus.Spawn({kPython, "-m", "dbusmock", "--system", "--template", "bluez5"}, "dbusmock");
    if (m_Pid <= 0 || !m_Bus.WaitForName("org.bluez", std::chrono::seconds(20))) {
        if (m_Pid > 0) {
            m_Bus.Stop(m_Pid);
        }
        // Makes Running() false and keeps the destructor from stopping the same process twice.
        m_Pid = -1;
        return;
    }
    m_Root = sdbus::createProxy(m_Bus.Connection(), "org.bluez", "/");
}

BluezMock::~BluezMock() {
    if (m_Pid > 0) {
        m_Bus.Stop(m_Pid);
    }
}

std::string BluezMock::AddAdapter(const std::string& name, const std::string& alias) {
    std::string path;
    m_Root->callMethod("AddAdapter")
        .onInterface("org.bluez.Mock")
        .withArguments(name, alias)
        .storeResultsTo(path);
    return path;
}

std::string BluezMock::AddDevice(const std::string& adapter, const std::string& address,
                                 const std::string& alias) {
    std::string path;
    m_Root->callMethod("AddDevice")
        .onInterface("org.bluez.Mock")
        .withArguments(adapter, address, alias)
        .storeResultsTo(path);
    return path;
}

void BluezMock::UpdateProperties(const std::string& path, const std::string& interface,
                                 const std::map<std::string, sdbus::Variant>& properties) {
    // The path differs from call to call, so this proxy lives only for the call.
    auto object = sdbus::createProxy(m_Bus.Connection(), "org.bluez", path);
    object->callMethod("UpdateProperties")
        .onInterface("org.freedesktop.DBus.Mock")
        .withArguments(interface, properties);
}

sdbus::Variant BluezMock::Property(const std::string& path, const std::string& interface,
                                   const std::string& name) {
    auto object = sdbus::createProxy(m_Bus.Connection(), "org.bluez", path);
    return object->getProperty(name).onInterface(interface);
}
