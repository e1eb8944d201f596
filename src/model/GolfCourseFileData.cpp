/*
 * Turns a list of files on disk into one pack and a pack back into entries in memory, which can
 * then be written out as separate files. Saving uses just the name of each entry and reads the
 * bytes from disk, while export uses the bytes held in the entry. A load parses into locals and
 * changes the list once the whole input has been accepted.
 */
#include "model/GolfCourseFileData.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <span>

#include "model/GolfCourseFileExport.h"
#include "model/GolfCourseFileReader.h"
#include "model/GolfCourseFileWriter.h"
#include "platform/os/AtomicFile.h"
#include "platform/os/FileSystem.h"

namespace _GolfLib {

namespace {

constexpr std::size_t kReservedWords = 256;
constexpr std::size_t kMinEntryBytes = 5;  // an empty name and a length

std::span<const std::uint8_t> AsBytes(std::string_view s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

}  // namespace

std::optional<std::string> GolfCourseFileData::PackageFileSaveBytes() const {
    // The count is stored as a signed 32-bit number, so a longer list would change value in the
    // cast below.
    if (m_FileList.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        return std::nullopt;
    }
    GolfCourseFileWriter w;
    w.WriteU32(m_FileHeader);
    w.WriteCountedText(m_FileVersion);
    w.WriteReserved(kReservedWords);
    w.WriteI32(static_cast<std::int32_t>(m_FileList.size()));
    for (const GolfCourseFileBuffer& entry : m_FileList) {
        // The name doubles as the path to read; m_FileData and m_FileSize play no part in saving.
        const auto data = FileSystem::ReadAllText(entry.m_FileName);
        if (!data) {
            return std::nullopt;
        }
        w.WriteEmbeddedFile(entry.m_FileName, AsBytes(*data));
    }
    if (!w.Ok()) {
        return std::nullopt;
    }
    return w.Bytes();
}

bool GolfCourseFileData::PackageFileSave(const std::string& path) const {
    const auto bytes = PackageFileSaveBytes();
    return bytes && AtomicFile::WriteText(path, *bytes);
}

bool GolfCourseFileData::PackageFileLoadBytes(std::string_view bytes, std::string_view fileName) {
    m_FileOpen = false;
    // m_FileSize is an int, so a larger input is turned away before the cast at the end could
    // overflow.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return false;
    }
    GolfCourseFileReader r(bytes);
    if (r.ReadU32() != kMagic) {
        return false;
    }
    std::string version = r.ReadCountedText();
    r.SkipWords(kReservedWords);
    const int n = r.ReadCount(kMinEntryBytes);
    std::vector<GolfCourseFileBuffer> entries;
    // Checking Ok() on each pass stops at the first broken entry instead of running through the
    // rest of the count.
    for (int i = 0; i < n && r.Ok(); ++i) {
        entries.push_back(r.ReadEmbeddedFile());
    }
    if (!r.Ok()) {
        return false;
    }
    m_FileHeader = kMagic;
    m_FileVersion = std::move(version);
    // Loading a pack of three files twice leaves six entries, while the version, name and size
    // describe the last pack.
    std::move(entries.begin(), entries.end(), std::back_inserter(m_FileList));
    m_FileName = std::string(fileName);
    m_FileSize = static_cast<int>(bytes.size());
    m_FileOpen = true;
    return true;
}

bool GolfCourseFileData::PackageFileLoad(const std::string& path) {
    const auto bytes = FileSystem::ReadAllText(path);
    if (!bytes) {
        m_FileOpen = false;
        return false;
    }
    return PackageFileLoadBytes(*bytes, GolfCourseFileExport::LastComponent(path));
}

bool GolfCourseFileData::PackageFileCreate(const std::string& directory) const {
    // For "out/h1_" the folder is "out/" and the prefix "h1_", so entry "a.png" becomes
    // "out/h1_a.png". Without a '/', the whole text is the prefix and the folder is empty.
    const std::size_t cut = directory.rfind('/');
    const std::string folder = cut == std::string::npos ? "" : directory.substr(0, cut + 1);
    const std::string_view prefix =
        std::string_view(directory).substr(cut == std::string::npos ? 0 : cut + 1);
    bool all = true;
    for (const GolfCourseFileBuffer& entry : m_FileList) {
        // Write stands left of && so that it still runs after an earlier entry has failed.
        all = GolfCourseFileExport::Write(folder, prefix, entry) && all;
    }
    return all;
}

bool GolfCourseFileData::PackageFileCheck() const {
    return std::all_of(m_FileList.begin(), m_FileList.end(),
                       [](const GolfCourseFileBuffer& e) { return e.m_FileCheck; });
}

}  // namespace _GolfLib
