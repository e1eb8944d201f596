/*
 * Names, clears and creates one test's temporary folder, then deletes the whole tree when the
 * object is destroyed.
 */
#include "support/TestFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <system_error>

TestFolder::TestFolder(std::string_view prefix) {
    std::string name(prefix);
    name += "_" + std::to_string(::getpid());
    if (const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info()) {
        name += std::string("_") + test->test_suite_name() + "_" + test->name();
    }
    std::replace(name.begin(), name.end(), '/', '_');
    m_Path = std::filesystem::temp_directory_path() / name;
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
    // Called without an error code, this throws on failure, so a test stops here instead of
    // running on without its folder.
    std::filesystem::create_directories(m_Path);
}

TestFolder::~TestFolder() {
    // A folder that cannot be removed is left behind rather than failing the test's teardown.
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}
