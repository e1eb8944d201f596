/*
 * Writes one embedded entry to disk after checking its name and then its resolved target. The name
 * check works on the text alone; the second check follows links on disk, so a harmless name that
 * is a link leading elsewhere is still refused. Both refusals are logged and answer false, but a
 * failed write answers false without a log line from here.
 */
#include "model/GolfCourseFileExport.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/os/AtomicFile.h"
#include "platform/os/FileSystem.h"
#include "platform/os/PlatformLog.h"

namespace _GolfLib {

namespace {

// Bytes from 0x80 up do not count as control characters, so UTF-8 names beyond ASCII pass.
bool IsControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

// The name as a log can show it: control characters as '?'.
std::string Printable(std::string_view name) {
    std::string out(name);
    std::replace_if(
        out.begin(), out.end(), [](char c) { return IsControl(static_cast<unsigned char>(c)); },
        '?');
    return out;
}

void Refuse(std::string_view stored, std::string_view why) {
    PlatformLog::Write("course file entry \"" + Printable(stored) +
                       "\" not written: " + std::string(why));
}

// The path with every existing link resolved.
std::filesystem::path Resolved(const std::filesystem::path& path) {
    // weakly_canonical accepts a path whose last parts do not exist yet, as for a new file. An
    // error gives an empty path, which Write treats as a refusal.
    std::error_code ec;
    std::filesystem::path out = std::filesystem::weakly_canonical(path, ec);
    return ec ? std::filesystem::path() : out;
}

}  // namespace

std::string_view GolfCourseFileExport::LastComponent(std::string_view path) {
    // Both separators count on every platform: "a\b/c.png" gives "c.png", and "a/" gives an empty
    // text, which SafeName refuses.
    const std::size_t cut = path.find_last_of("/\\");
    return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

std::string GolfCourseFileExport::SafeName(std::string_view stored) {
    const std::string_view name = LastComponent(stored);
    if (name.empty() || name == "." || name == ".." ||
        std::any_of(name.begin(), name.end(),
                    [](char c) { return IsControl(static_cast<unsigned char>(c)); })) {
        return {};
    }
    return std::string(name);
}

bool GolfCourseFileExport::Write(const std::string& folder, std::string_view prefix,
                                 const GolfCourseFileBuffer& entry) {
    const std::string name = SafeName(entry.m_FileName);
    if (name.empty()) {
        Refuse(entry.m_FileName, "not a file name");
        return false;
    }
    const std::string file = std::string(prefix) + name;
    const std::string path =
        folder.empty() ? file : folder + (folder.back() == '/' ? "" : "/") + file;
    const std::filesystem::path root = Resolved(folder.empty() ? "." : folder);
    // The temporary file of the write has a new unique name, so only the target can lead out.
    const std::filesystem::path real = Resolved(path);
    if (root.empty() || real.empty() || real == root ||
        !FileSystem::IsInside(root.string(), real.string())) {
        Refuse(entry.m_FileName, "it would lie outside " + folder);
        return false;
    }
    // A negative size becomes 0 before the cast, which would otherwise make it huge and select all
    // the data. With 10 bytes held, sizes 4, 20 and -1 write 4, 10 and 0 bytes.
    const std::size_t size =
        std::min(entry.m_FileData.size(), static_cast<std::size_t>(std::max(entry.m_FileSize, 0)));
    return AtomicFile::WriteText(
        path, std::string_view(reinterpret_cast<const char*>(entry.m_FileData.data()), size));
}

}  // namespace _GolfLib
