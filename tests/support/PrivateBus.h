#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sdbus-c++/sdbus-c++.h>

// A D-Bus daemon of the test's own, started with its own configuration in a temporary folder and
// stopped by its process id, so the BlueZ tests never touch the machine's system bus. Programs
// started through it (the fake BlueZ service, the BlueZ mock, the game) find it as their system
// bus; PointSystemBusHere does the same for the test process itself until the bus goes.
class PrivateBus {
  public:
    PrivateBus();
    // Stops every program it started, then the daemon, and restores the test's system bus.
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    // The daemon answered; Error() says why not.
    bool Running() const { return !m_Address.empty(); }
    const std::string& Error() const { return m_Error; }
    const std::string& Address() const { return m_Address; }
    const std::filesystem::path& Folder() const { return m_Folder; }

    // DBUS_SYSTEM_BUS_ADDRESS of this process names this bus (until the bus goes).
    void PointSystemBusHere();

    // Starts a program whose system bus is this one, its output in a log file of the folder
    // named after `logName`; the process id, or -1.
    pid_t Spawn(const std::vector<std::string>& argv, const std::string& logName);
    // Stops a program it started: SIGTERM, then SIGKILL if it lingers; waits for it.
    void Stop(pid_t pid);

    // The test's own connection to the bus, for calls to the services on it.
    sdbus::IConnection& Connection() { return *m_Connection; }
    // True once the name has an owner, false after `limit`.
    bool WaitForName(std::string_view name, std::chrono::milliseconds limit);
    bool HasOwner(std::string_view name);

  private:
    std::filesystem::path m_Folder;
    pid_t m_Daemon = -1;
    std::string m_Address;
    std::string m_Error;
    std::unique_ptr<sdbus::IConnection> m_Connection;
    std::vector<pid_t> m_Children;
    bool m_Pointed = false;
    std::optional<std::string>
        m_SavedSystemBus;  // the test's own setting before PointSystemBusHere
};

// Calls `step` until `done` holds, sleeping 1 ms between tries; false when `limit` of real time
// passed first. For waiting on other processes, never for measuring time.
bool Eventually(const std::function<bool()>& done, const std::function<void()>& step,
                std::chrono::milliseconds limit = std::chrono::seconds(10));
