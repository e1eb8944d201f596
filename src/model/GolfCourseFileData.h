#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/GolfCourseFileBuffer.h"

namespace _GolfLib {

// A course data pack: a hole's data files bundled into one file and unpacked again.
// File: magic, version (counted text), 256 reserved words, the number of files, then each file
// embedded (name, length, bytes) in list order.
struct GolfCourseFileData {
    static constexpr std::uint32_t kMagic = 0x20160818;

    std::uint32_t m_FileHeader = kMagic;
    std::string m_FileVersion;
    std::vector<GolfCourseFileBuffer> m_FileList;
    std::string m_FileName;   // the pack's own file name without folders, set by a load
    bool m_FileOpen = false;  // the last load succeeded
    int m_FileSize = 0;       // bytes of the loaded pack

    // Writes the pack, creating or replacing it. Each entry's m_FileName is the path of the file
    // to embed: the name is stored unchanged, then that file's bytes. All or nothing: an
    // unreadable file or a failed write answers false and leaves the old pack.
    bool PackageFileSave(const std::string& path) const;
    std::optional<std::string> PackageFileSaveBytes() const;
    // Reads a pack and appends its entries to m_FileList (entries already there stay); sets
    // m_FileName and m_FileSize and answers m_FileOpen. A missing, short, malformed or
    // wrong-magic pack leaves every field but m_FileOpen (false) as it was.
    bool PackageFileLoad(const std::string& path);
    bool PackageFileLoadBytes(std::string_view bytes, std::string_view fileName);
    // Writes every entry to the file named directory immediately followed by its name (no
    // separator is put between: the caller ends directory with one), inside the folder that
    // directory names up to its last '/'. False when an entry was refused or not written.
    bool PackageFileCreate(const std::string& directory) const;
    // True when every entry has m_FileCheck set, so true for an empty list.
    bool PackageFileCheck() const;
};

}  // namespace _GolfLib
