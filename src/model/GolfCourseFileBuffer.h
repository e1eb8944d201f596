#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace _GolfLib {

// One file embedded in a course data pack or package: its name as stored and its bytes.
struct GolfCourseFileBuffer {
    std::string m_FileName;  // as stored; for a pack being saved, the path of the file to embed
    int m_FileSize = 0;      // bytes; unpacking writes the first m_FileSize bytes of m_FileData
    std::vector<std::uint8_t> m_FileData;
    bool m_FileCheck = false;  // nothing sets it
};

}  // namespace _GolfLib
