#pragma once

// Window tests run their test program again under Xvfb: the outer test starts it with an
// environment variable set and a filter naming the inner test, which only that run registers.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace frontend_test {

inline std::string Quote(const std::string& s) {
    return "'" + s + "'";
}

// Runs this test program on a 1280 x 720 Xvfb screen with `innerVariable`=1 and the gtest
// filter `filter`; the run must end with status 0.
inline void RunSelfUnderXvfb(const char* innerVariable, const std::string& filter) {
    ASSERT_EQ(std::system("command -v xvfb-run > /dev/null"), 0)
        << "xvfb-run is missing (packages xvfb and xauth, see scripts/setup.sh)";
    char self[4096] = {};
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(n, 0);
    const std::string cmd = std::string("xvfb-run -a -s '-screen 0 1280x720x24' env ") +
                            innerVariable + "=1 ASAN_OPTIONS=detect_leaks=0 " + Quote(self) +
                            " --gtest_filter=" + filter + " > /dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "run " << cmd << " without the redirection to see why";
}

}  // namespace frontend_test
