#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/TestFolder.h"

// A fresh folder for one test, removed afterwards (each test runs in its own process, so the
// process id keeps parallel runs apart).
class CourseFileTest : public testing::Test {
  protected:
    std::string Path(const std::string& relative) const { return (m_Root / relative).string(); }

    static void WriteFile(const std::string& path, std::string_view bytes) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Everything under the root, relative to it: folders end in '/', links in '@'.
    std::set<std::string> Tree() const {
        std::set<std::string> out;
        for (const auto& e : std::filesystem::recursive_directory_iterator(m_Root)) {
            std::string name = e.path().lexically_relative(m_Root).string();
            if (e.is_symlink()) {
                name += "@";
            } else if (e.is_directory()) {
                name += "/";
            }
            out.insert(name);
        }
        return out;
    }

    TestFolder m_Root{"course"};
};

// File bytes put together by hand, as the formats spell them, to check the writers against.
struct ByteBuilder {
    std::string bytes;

    ByteBuilder& U32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            bytes.push_back(static_cast<char>(v >> (8 * i)));
        }
        return *this;
    }
    ByteBuilder& I32(std::int32_t v) { return U32(static_cast<std::uint32_t>(v)); }
    ByteBuilder& Words(std::size_t n) {
        bytes.append(4 * n, '\0');
        return *this;
    }
    ByteBuilder& Raw(std::string_view b) {
        bytes.append(b);
        return *this;
    }
    ByteBuilder& Raw(std::span<const std::uint8_t> b) {
        bytes.append(reinterpret_cast<const char*>(b.data()), b.size());
        return *this;
    }
    // Byte length in seven-bit groups, low group first, then the bytes.
    ByteBuilder& Counted(std::string_view text) {
        std::size_t n = text.size();
        while (n >= 0x80) {
            bytes.push_back(static_cast<char>(0x80 | (n & 0x7F)));
            n >>= 7;
        }
        bytes.push_back(static_cast<char>(n));
        return Raw(text);
    }
    ByteBuilder& Embedded(std::string_view name, std::string_view data) {
        Counted(name);
        I32(static_cast<std::int32_t>(data.size()));
        return Raw(data);
    }
};

inline std::vector<std::uint8_t> ToBytes(std::string_view s) {
    return {s.begin(), s.end()};
}

inline std::string ToString(const std::vector<std::uint8_t>& v) {
    return {v.begin(), v.end()};
}
