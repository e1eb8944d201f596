#pragma once

#include <sys/types.h>

#include <map>
#include <memory>
#include <string>

#include <sdbus-c++/sdbus-c++.h>

#include "PrivateBus.h"

// BlueZ as python3-dbusmock's bluez5 template shows it (a mock written by others: adapters and
// devices, no GATT), on a private bus, driven through the template's org.bluez.Mock methods.
class BluezMock {
  public:
    static constexpr const char* kPython = "/usr/bin/python3";  // where Debian installs dbusmock

    explicit BluezMock(PrivateBus& bus);
    ~BluezMock();
    BluezMock(const BluezMock&) = delete;
    BluezMock& operator=(const BluezMock&) = delete;

    bool Running() const { return m_Pid > 0; }

    std::string AddAdapter(const std::string& name, const std::string& alias);  // its path
    std::string AddDevice(const std::string& adapter, const std::string& address,
                          const std::string& alias);  // its path
    // Changes properties of an object and signals the change.
    void UpdateProperties(const std::string& path, const std::string& interface,
                          const std::map<std::string, sdbus::Variant>& properties);
    sdbus::Variant Property(const std::string& path, const std::string& interface,
                            const std::string& name);

  private:
    PrivateBus& m_Bus;
    pid_t m_Pid = -1;
    std::unique_ptr<sdbus::IProxy> m_Root;
};
