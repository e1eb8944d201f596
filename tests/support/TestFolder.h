#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// An empty folder of one test's own, removed with everything in it when the folder object goes.
// It lies in the system's temporary folder under a name made of the prefix, the process and
// the running test (the '/' of parameterised names made '_'), so tests of parallel programs
// never share one, and whatever a crashed earlier run left there is cleared first.
class TestFolder {
  public:
    explicit TestFolder(std::string_view prefix);
    ~TestFolder();
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::filesystem::path& path() const { return m_Path; }
    // Where a path is asked for, the folder stands for its path.
    operator const std::filesystem::path&() const { return m_Path; }
    std::filesystem::path operator/(const std::filesystem::path& child) const {
        return m_Path / child;
    }
    std::string string() const { return m_Path.string(); }

  private:
    std::filesystem::path m_Path;
};
