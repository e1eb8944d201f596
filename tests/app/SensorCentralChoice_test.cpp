/*
 * Tests the choice of sensor central at two levels. In process, a SensorCentralChoice is built and
 * the installed central and the stderr lines are checked. From outside, the built program is
 * spawned with its system bus address replaced, and its exit status and log are checked. The
 * fixture's private bus stands in for the system bus, and a FakeBluezService on it plays the
 * adapter, so that service has to be up before the choice is made or the program starts.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "SensorCentralChoice.h"
#include "platform/ble/BleCentral.h"
#include "platform/ble/BluezCentral.h"
#include "platform/ble/SimulatedCentral.h"
#include "support/FakeBluezService.h"
#include "support/PrivateBus.h"

// POSIX leaves the declaration of this variable to the program.
extern char** environ;

namespace {

// A socket path that does not exist, so connecting to the bus fails.
constexpr const char* kNoBus = "unix:path=/nonexistent/tovarix_no_bus";

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        out.push_back(line);
    }
    return out;
}

int LinesWith(const std::string& text, const std::string& part) {
    int n = 0;
    for (const std::string& line : Lines(text)) {
        n += line.find(part) != std::string::npos ? 1 : 0;
    }
    return n;
}

// The program run to its end with this system bus; its exit status and everything it printed.
struct ProgramRun {
    // Stays -1 when the program could not be spawned, and is also -1 when a signal ended it.
    int status = -1;
    std::string output;
};

// With `until`, the program runs in real time until its output holds that text or `limit`
// passes, and is then stopped.
ProgramRun RunProgram(const std::vector<std::string>& args, const std::string& systemBus,
                      const std::filesystem::path& folder, const std::string& until = {},
                      std::chrono::seconds limit = std::chrono::seconds(60)) {
    std::vector<std::string> env;
    // The inherited bus address is dropped before the new one is added, because with two entries
    // of the same name a lookup could find the old one. 24 is the length of the compared prefix,
    // equals sign included.
    for (char** e = environ; *e != nullptr; ++e) {
        if (std::strncmp(*e, "DBUS_SYSTEM_BUS_ADDRESS=", 24) != 0) {
            env.emplace_back(*e);
        }
    }
    env.push_back("DBUS_SYSTEM_BUS_ADDRESS=" + systemBus);
    std::vector<std::string> argv = {TOVARIX_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    // The pointers lead into the strings of the given vector, so argv and env must stay alive and
    // unchanged until the spawn. The closing null marks the end of the list, as exec-style calls
    // require.
    const auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> p;
        for (auto& t : texts) {
            p.push_back(t.data());
        }
        p.push_back(nullptr);
        return p;
    };
    auto argp = pointers(argv);
    auto envp = pointers(env);
    const std::string log = (folder / "run.log").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The order matters: descriptor 1 is opened on the log first, then 2 is made a copy of it.
    // Both share one file offset, so errors and normal output land in one log without overwriting
    // each other.
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    ProgramRun run;
    if (::posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, argp.data(), envp.data()) == 0) {
        int status = 0;
        // Without a text to wait for, the program has to end by itself, and the plain waitpid
        // blocks until it does.
        if (!until.empty()) {
            const auto deadline = std::chrono::steady_clock::now() + limit;
            bool ended = false;
            while (!ended && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                std::ifstream partial(log);
                // The whole log is read again at each poll, so a text that was only half written
                // last time is still found.
                const std::string text((std::istreambuf_iterator<char>(partial)),
                                       std::istreambuf_iterator<char>());
                if (text.find(until) != std::string::npos) {
                    break;
                }
                // With WNOHANG the call gives 0 while the program runs and its pid once it has
                // ended. By then the process is reaped, so the signal and the second wait below
                // must be skipped.
                ended = ::waitpid(pid, &status, WNOHANG) == pid;
            }
            if (!ended) {
                ::kill(pid, SIGTERM);
                ::waitpid(pid, &status, 0);
            }
        } else {
            ::waitpid(pid, &status, 0);
        }
        // A program that dies of the SIGTERM has not exited normally and gives -1, so a status
        // after an early stop says little.
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    std::ifstream in(log);
    run.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return run;
}

class SensorCentralChoiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running without a bus.
        ASSERT_TRUE(m_Bus.Running()) << m_Bus.Error();
        m_Bus.PointSystemBusHere();
    }

    // The program headless for a few frames, on a data folder of its own.
    ProgramRun RunGame(const std::string& systemBus) {
        // Inside the bus folder, apart from run.log, which is written one level up.
        const auto data = m_Bus.Folder() / "data";
        std::filesystem::create_directories(data);
        return RunProgram({"--headless", "--frames", "30", "--sensor", "bluez", "--data",
                           data.string(), "--storage-root", data.string()},
                          systemBus, m_Bus.Folder());
    }

    PrivateBus m_Bus;
};

TEST_F(SensorCentralChoiceTest, TheOptionChoosesTheCentralAndOneLineSaysWhatCameOfIt) {
    ::setenv("DBUS_SYSTEM_BUS_ADDRESS", kNoBus, 1);
    const struct {
        std::optional<SensorBackend> requested;
        bool simulated;    // else none
        const char* line;  // the start of the one line printed, or empty for none
    } cases[] = {
        {SensorBackend::Sim, true, ""},
        {SensorBackend::Bluez, false, "tovarix: no sensor: BlueZ is unavailable (no system bus"},
        {std::nullopt, true,
         "tovarix: sensors simulated (no Bluetooth adapter answered: no system"},
    };
    // Each case ends its choice in the inner block before the captured text is read. Lines printed
    // at destruction therefore count too, and the check for no installed central sees the state
    // after the choice is gone.
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        {
            const SensorCentralChoice choice(c.requested);
            EXPECT_EQ(BleCentral::Installed(), choice.Central());
            EXPECT_EQ(dynamic_cast<SimulatedCentral*>(choice.Central().get()) != nullptr,
                      c.simulated);
            EXPECT_EQ(choice.Central() != nullptr, c.simulated);
        }
        const auto lines = Lines(testing::internal::GetCapturedStderr());
        EXPECT_EQ(BleCentral::Installed(), nullptr);
        if (*c.line == '\0') {
            EXPECT_TRUE(lines.empty());
        } else {
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0].rfind(c.line, 0), 0u) << lines[0];
        }
    }
}

TEST_F(SensorCentralChoiceTest, WithoutTheOptionAnAnsweringAdapterMeansBluez) {
    FakeBluezService fake(m_Bus);
    ASSERT_TRUE(fake.Running());
    std::shared_ptr<BleCentral> central;
    testing::internal::CaptureStderr();
    {
        const SensorCentralChoice choice(std::nullopt);
        // This shared pointer keeps the central alive past the choice, so it can still be asked
        // afterwards whether it was stopped.
        central = choice.Central();
        ASSERT_NE(dynamic_cast<BluezCentral*>(central.get()), nullptr);
        EXPECT_TRUE(central->IsInitialized());
    }
    EXPECT_EQ(Lines(testing::internal::GetCapturedStderr()),
              (std::vector<std::string>{"tovarix: sensors through BlueZ (/org/bluez/hci0)"}));
    EXPECT_FALSE(central->IsInitialized());  // stopped with the run
}

TEST_F(SensorCentralChoiceTest, TheGameWithoutBusOrBluezSaysSoOnceRunsItsFramesAndEnds) {
    // Two different failures must give the same result: a bus that cannot be reached, and a
    // running bus on which no BlueZ service was started.
    for (const std::string& bus : {std::string(kNoBus), m_Bus.Address()}) {
        const ProgramRun run = RunGame(bus);
        EXPECT_EQ(run.status, 0) << run.output;
        // Counts every line that mentions BlueZ, so a repeated or differently worded report fails
        // as well.
        EXPECT_EQ(LinesWith(run.output, "BlueZ"), 1) << run.output;
        EXPECT_EQ(LinesWith(run.output, "tovarix: no sensor: BlueZ is unavailable"), 1)
            << run.output;
    }
}

TEST_F(SensorCentralChoiceTest, TheGameOnBluezStopsItsBusThreadAndEnds) {
    // Declared before the run and alive until the test ends, so the service answers for the
    // program's whole life.
    FakeBluezService fake(m_Bus);
    ASSERT_TRUE(fake.Running());
    const ProgramRun run = RunGame(m_Bus.Address());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(LinesWith(run.output, "tovarix: sensors through BlueZ (/org/bluez/hci0)"), 1)
        << run.output;
}

// The supervisor over BlueZ: with sensor play on and the fake sensor A0000001 registered, the
// game connects it by itself. The bus answers in real time, so the game runs paced (no frame
// count) until it says so.
TEST_F(SensorCentralChoiceTest, TheSupervisorConnectsTheRegisteredSensorOverBluez) {
    FakeBluezService fake(m_Bus);
    ASSERT_TRUE(fake.Running());
    fake.AddSensor(FakeSensorDef{});
    const auto data = m_Bus.Folder() / "data";
    std::filesystem::create_directories(data);
    const std::vector<std::string> common = {"--headless", "--sensor",    "bluez",
                                             "--data",     data.string(), "--storage-root",
                                             data.string()};
    // A short first run makes the program write its option file, which is then edited for the real
    // run.
    std::vector<std::string> first = common;
    first.insert(first.end(), {"--frames", "2"});
    ASSERT_EQ(RunProgram(first, m_Bus.Address(), m_Bus.Folder()).status, 0);
    // Line 111 of the option file is the sensor-play switch.
    std::vector<std::string> options;
    {
        std::ifstream in(data / "Option.txt");
        for (std::string line; std::getline(in, line);) {
            options.push_back(line);
        }
    }
    ASSERT_GE(options.size(), 111u);
    options[110] = "True";
    {
        // The reading stream is already closed by its own block. This block closes both output
        // streams in turn, so their contents are on disk before the program starts.
        std::ofstream out(data / "Option.txt", std::ios::trunc);
        for (const std::string& line : options) {
            out << line << '\n';
        }
        std::ofstream registry(data / "BluetoothM.txt", std::ios::trunc);
        // One registered sensor takes two lines, its name and then its address, the same pair the
        // success line reports.
        registry << "A0000001\n5C:F3:70:00:00:01\n";
    }
    const std::string success =
        "Main Senser : 자동연결 [성공]  SenName : A0000001 SenAddress : 5C:F3:70:00:00:01";
    // The success text is both what stops the run and what is checked. The status is left
    // unchecked because the program is normally stopped by a signal here; if the text never comes,
    // the run stops after the default 60 seconds and the count fails.
    const ProgramRun run = RunProgram(common, m_Bus.Address(), m_Bus.Folder(), success);
    EXPECT_EQ(LinesWith(run.output, "tovarix: sensors through BlueZ"), 1) << run.output;
    EXPECT_EQ(LinesWith(run.output, success), 1) << run.output;
}

}  // namespace
