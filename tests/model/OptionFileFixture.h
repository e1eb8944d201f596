#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/GolfOption.h"
#include "platform/os/AppPaths.h"
#include "platform/os/AtomicFile.h"
#include "platform/os/PlatformInfo.h"
#include "support/TestFolder.h"

// A fresh, empty data folder per test; the app paths, the platform language and the atomic
// writer's fault hook are put back afterwards.
class OptionFileTest : public ::testing::Test {
  protected:
    void SetUp() override { AppPaths::SetDataFolder(folder_.string()); }
    void TearDown() override {
        AtomicFile::SetFaultHook({});
        AppPaths::Reset();
        PlatformInfo::Reset();
    }

    std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }
    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(folder_ / name, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    TestFolder folder_{"tovarix_options"};
};

// Lines joined, each ended by LF.
inline std::string JoinLines(const std::vector<std::string>& lines, const char* end = "\n") {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += end;
    }
    return text;
}
