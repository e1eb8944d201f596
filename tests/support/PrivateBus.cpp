/*
 * Runs a D-Bus daemon in a temporary folder, connects to it, and starts programs whose system bus
 * variable names it. The constructor writes the configuration, spawns the daemon, reads its
 * address from a pipe and connects. The address member is set last, so Running() holds only when
 * all of that worked; an earlier failure leaves a message and returns. The destructor therefore
 * has to cope with a bus that got only part of the way. Spawned process ids stay listed until Stop
 * takes them off, and name queries go to the daemon over the test's connection.
 */
#include "PrivateBus.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

extern char** environ;

namespace {

constexpr const char* kSystemBusVariable = "DBUS_SYSTEM_BUS_ADDRESS";

std::string Config(const std::filesystem::path& folder) {
    return "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN\"\n"
           " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
           "<busconfig>\n"
           "  <listen>unix:path=" +
           (folder / "bus").string() +
           "</listen>\n"
           "  <auth>EXTERNAL</auth>\n"
           "  <policy context=\"default\">\n"
           "    <allow user=\"*\"/>\n"
           "    <allow own=\"*\"/>\n"
           "    <allow send_destination=\"*\"/>\n"
           "    <allow receive_sender=\"*\"/>\n"
           "  </policy>\n"
           "</busconfig>\n";
}

// This process's environment with the system bus replaced.
std::vector<std::string> ChildEnvironment(const std::string& address) {
    std::vector<std::string> env;
    const std::string prefix = std::string(kSystemBusVariable) + "=";
    for (char** e = environ; *e != nullptr; ++e) {
        // The prefix ends in "=", so a variable whose name merely starts the same way is kept. The
        // old entry has to go, because with two entries a program could find the wrong one first.
        if (std::strncmp(*e, prefix.c_str(), prefix.size()) != 0) {
            env.emplace_back(*e);
        }
    }
    env.push_back(prefix + address);
    return env;
}

// The result points into `texts`, which must stay alive and unchanged until the spawn call
// returns. The closing null marks the end of the array for posix_spawnp.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> out;
    for (std::string& t : texts) {
        out.push_back(t.data());
    }
    out.push_back(nullptr);
    return out;
}

}  // namespace

PrivateBus::PrivateBus() {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array.
    char pattern[] = "/tmp/tovarix_bus_XXXXXX";
    if (::mkdtemp(pattern) == nullptr) {
        m_Error = "no temporary folder";
        return;
    }
    m_Folder = pattern;
    const auto config = m_Folder / "bus.conf";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // daemon reads it.
    std::ofstream(config) << Config(m_Folder);

    int pipeFds[2] = {-1, -1};
    // Close-on-exec keeps the pipe's own descriptors out of spawned programs; the daemon writes
    // its address to the copy made as descriptor 3.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        m_Error = "no pipe";
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 3);
    const std::string log = (m_Folder / "dbus-daemon.log").string();
    posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> args = {"dbus-daemon", "--config-file=" + config.string(), "--nofork",
                                     "--nopidfile", "--print-address=3"};
    auto argv = Pointers(args);
    const int rc =
        ::posix_spawnp(&m_Daemon, "dbus-daemon", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    // posix_spawnp returns the error number itself, so the message comes from rc and not errno.
    // The process id goes back to -1 because a failed spawn leaves it unspecified, and the
    // destructor signals any positive one.
    if (rc != 0) {
        m_Daemon = -1;
        ::close(pipeFds[0]);
        m_Error = "dbus-daemon did not start: " + std::string(std::strerror(rc));
        return;
    }
    // The daemon prints its address once it listens.
    std::string address;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The address may arrive in pieces, so reading goes on up to the newline. Polling in 100 ms
    // slices lets the deadline be checked while the daemon is silent.
    while (address.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd fd{pipeFds[0], POLLIN, 0};
        if (::poll(&fd, 1, 100) > 0) {
            char buf[256];
            const ssize_t n = ::read(pipeFds[0], buf, sizeof buf);
            // Zero means the daemon's end is closed, for instance because it exited. That shows up
            // because this process has already closed its own write end.
            if (n <= 0) {
                break;
            }
            address.append(buf, static_cast<std::size_t>(n));
        }
    }
    ::close(pipeFds[0]);
    if (address.find('\n') == std::string::npos) {
        m_Error = "dbus-daemon printed no address";
        return;
    }
    address.erase(address.find('\n'));
    try {
        m_Connection = sdbus::createSessionBusConnectionWithAddress(address);
    } catch (const sdbus::Error& e) {
        m_Error = "no connection to the private bus: " + e.getMessage();
        return;
    }
    m_Address = address;
}

PrivateBus::~PrivateBus() {
    // Stop takes the process id off the list before doing anything else, so this loop ends even
    // when the signal fails.
    while (!m_Children.empty()) {
        Stop(m_Children.back());
    }
    m_Connection.reset();
    if (m_Daemon > 0) {
        ::kill(m_Daemon, SIGTERM);
        ::waitpid(m_Daemon, nullptr, 0);
    }
    // No saved value means the variable was not set before, so it is removed rather than set to an
    // empty text.
    if (m_Pointed) {
        if (m_SavedSystemBus) {
            ::setenv(kSystemBusVariable, m_SavedSystemBus->c_str(), 1);
        } else {
            ::unsetenv(kSystemBusVariable);
        }
    }
    if (!m_Folder.empty()) {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(m_Folder, ec);
    }
}

void PrivateBus::PointSystemBusHere() {
    // The old value is saved on the first call only; a second call would otherwise save this bus's
    // own address as the setting to restore.
    if (!m_Pointed) {
        if (const char* old = std::getenv(kSystemBusVariable)) {
            m_SavedSystemBus = old;
        }
        m_Pointed = true;
    }
    ::setenv(kSystemBusVariable, m_Address.c_str(), 1);
}

pid_t PrivateBus::Spawn(const std::vector<std::string>& argvIn, const std::string& logName) {
    if (!Running() || argvIn.empty()) {
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string log = (m_Folder / (logName + ".log")).string();
    // Output is opened first and then copied to the error stream, so both share one log. Appending
    // lets programs started under the same log name add to it.
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<std::string> args = argvIn;
    auto argv = Pointers(args);
    std::vector<std::string> env = ChildEnvironment(m_Address);
    auto envp = Pointers(env);
    pid_t pid = -1;
    const int rc =
        ::posix_spawnp(&pid, args[0].c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        return -1;
    }
    m_Children.push_back(pid);
    return pid;
}

void PrivateBus::Stop(pid_t pid) {
    std::erase(m_Children, pid);
    // kill treats zero and negative ids as process groups, so the -1 of a failed Spawn must not
    // reach it.
    if (pid <= 0 || ::kill(pid, SIGTERM) != 0) {
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    // waitpid answers 0 while the program still runs; its id once reaped, or -1 on error, ends the
    // loop. After 3 seconds SIGKILL follows, which a program cannot catch, so the blocking wait
    // can finish.
    while (::waitpid(pid, nullptr, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

bool PrivateBus::HasOwner(std::string_view name) {
    if (!Running()) {
        return false;
    }
    // The daemon answers this itself, so it works before the named service responds to anything. A
    // failed call throws sdbus::Error, also out of WaitForName.
    auto dbus = sdbus::createProxy(*m_Connection, "org.freedesktop.DBus", "/org/freedesktop/DBus");
    bool owned = false;
    dbus->callMethod("NameHasOwner")
        .onInterface("org.freedesktop.DBus")
        .withArguments(std::string(name))
        .storeResultsTo(owned);
    return owned;
}

bool PrivateBus::WaitForName(std::string_view name, std::chrono::milliseconds limit) {
    // The step is empty because the awaited program runs on its own.
    return Eventually([&] { return HasOwner(name); }, [] {}, limit);
}

bool Eventually(const std::function<bool()>& done, const std::function<void()>& step,
                std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The condition is tried before the clock, so one that already holds succeeds even with a
    // limit of zero. A slow `done` or `step` is not interrupted and can overrun the limit.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
