/*
 * File and folder helpers over std::filesystem and streams that report trouble through their
 * results: false, -1, an empty list or no value. An empty path is refused throughout. The readers
 * build on each other: the capped read measures with Length and then uses the plain one,
 * ReadFirstLine works on ReadHead, and ReadAllLines splits what ReadAllText returns. IsInside and
 * IsResourcePath judge the path's text without looking at the entries it names.
 */
#include "platform/os/FileSystem.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/core/Utf8.h"
#include "platform/os/PlatformLog.h"

namespace fs = std::filesystem;

namespace {

enum class EntryKind { File, Directory };

// A folder that cannot be opened gives the same empty list as one without matches, so callers
// cannot tell the two apart.
std::vector<std::string> ListEntries(const std::string& dir, EntryKind kind) {
    std::vector<std::string> names;
    if (dir.empty()) {
        return names;
    }
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec) {
        return names;
    }
    for (const fs::directory_iterator end{}; it != end; it.increment(ec)) {
        if (ec) {
            break;
        }
        // Each entry has its own error code, so one that cannot be examined is skipped without
        // ending the listing.
        std::error_code statusEc;
        const bool matches =
            kind == EntryKind::File ? it->is_regular_file(statusEc) : it->is_directory(statusEc);
        if (matches && !statusEc) {
            names.push_back(it->path().filename().string());
        }
    }
    // Directory iteration has no defined order; sorting by bytes makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

// Absolute and lexically normal, with a trailing separator's empty element dropped.
std::optional<std::vector<std::string>> NormalElements(const std::string& path) {
    if (path.empty()) {
        return std::nullopt;
    }
    std::error_code ec;
    const fs::path absolute = fs::absolute(fs::path(path), ec);
    if (ec) {
        return std::nullopt;
    }
    std::vector<std::string> elements;
    for (const fs::path& element : absolute.lexically_normal()) {
        // "/a/b/" splits into "/", "a", "b" and an empty last element; without it the path
        // compares equal to "/a/b".
        if (!element.empty()) {
            elements.push_back(element.string());
        }
    }
    return elements;
}

}  // namespace

bool FileSystem::Exists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::exists(path, ec);
}

bool FileSystem::IsFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

bool FileSystem::IsDirectory(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

bool FileSystem::CreateDirectories(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    std::error_code ec;
    fs::create_directories(path, ec);
    // create_directories returns false when the folder already exists, so success is judged by
    // whether the folder is there now.
    return IsDirectory(path);
}

std::vector<std::string> FileSystem::ListFiles(const std::string& dir) {
    return ListEntries(dir, EntryKind::File);
}

std::vector<std::string> FileSystem::ListDirectories(const std::string& dir) {
    return ListEntries(dir, EntryKind::Directory);
}

// With `overwrite` false an existing target makes copy_file report an error, so the answer is
// false and the target keeps its content.
bool FileSystem::Copy(const std::string& from, const std::string& to, bool overwrite) {
    if (!IsFile(from) || to.empty() || IsDirectory(to)) {
        return false;
    }
    std::error_code ec;
    const auto options = overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none;
    return fs::copy_file(from, to, options, ec) && !ec;
}

std::int64_t FileSystem::Length(const std::string& path) {
    if (!IsFile(path)) {
        return -1;
    }
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    return ec ? -1 : static_cast<std::int64_t>(size);
}

std::optional<std::string> FileSystem::ReadAllText(const std::string& path) {
    if (!IsFile(path)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file inserts nothing and sets the fail bit on `text`, which is not checked; the
    // result is then an empty string, not a missing value.
    text << in.rdbuf();
    if (in.bad()) {
        return std::nullopt;
    }
    return std::move(text).str();
}

std::optional<std::string> FileSystem::ReadAllText(const std::string& path, std::int64_t maxBytes) {
    const std::int64_t length = Length(path);
    // A missing file has length -1, passes this test and gets its empty result from the plain read
    // below.
    if (length > maxBytes) {
        PlatformLog::Write("file refused: '" + path + "' holds " + std::to_string(length) +
                           " bytes, more than " + std::to_string(maxBytes));
        return std::nullopt;
    }
    std::optional<std::string> text = ReadAllText(path);
    // The file may have grown since it was measured.
    if (text && static_cast<std::int64_t>(text->size()) > maxBytes) {
        PlatformLog::Write("file refused: '" + path + "' grew past " + std::to_string(maxBytes) +
                           " bytes");
        return std::nullopt;
    }
    return text;
}

std::optional<std::string> FileSystem::ReadHead(const std::string& path, std::size_t maxBytes) {
    if (!IsFile(path)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string head(maxBytes, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file shorter than maxBytes ends the read early; gcount() tells how much really came, so a
    // 10-byte file read with a cap of 64 gives 10 bytes.
    head.resize(static_cast<std::size_t>(in.gcount()));
    return head;
}

std::optional<std::string> FileSystem::ReadFirstLine(const std::string& path,
                                                     std::size_t maxBytes) {
    // One byte more than the cap, so a line of exactly maxBytes still shows its end.
    const std::optional<std::string> read = ReadHead(path, maxBytes + 1);
    if (!read) {
        return std::nullopt;
    }
    const std::string& head = *read;
    std::string_view text = Utf8::SkipByteOrderMark(head);
    const std::size_t end = text.find('\n');
    // With a cap of 4, "abcd" and a line feed fill the 5 bytes read and give "abcd", while "abcde"
    // is refused. A plain "abcd" is accepted, because only 4 bytes came back and the file must
    // have ended. A byte order mark counts towards the cap.
    if (end == std::string_view::npos && head.size() > maxBytes) {
        PlatformLog::Write("file refused: '" + path + "' has no line end within " +
                           std::to_string(maxBytes) + " bytes");
        return std::nullopt;
    }
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    return std::string(line);
}

std::optional<std::vector<std::string>> FileSystem::ReadAllLines(const std::string& path) {
    const std::optional<std::string> text = ReadAllText(path);
    if (!text) {
        return std::nullopt;
    }
    return SplitLines(Utf8::SkipByteOrderMark(*text));
}

// A line feed ends a line and does not open a new one: "a\r\nb\n" gives "a" and "b", while
// "a\n\nb" has an empty line in the middle. Empty text gives no lines.
std::vector<std::string> FileSystem::SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

// Removes one file or one empty folder; false also when there was nothing to remove.
bool FileSystem::Remove(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    std::error_code ec;
    return fs::remove(path, ec) && !ec;
}

bool FileSystem::RemoveAll(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    std::error_code ec;
    const std::uintmax_t removed = fs::remove_all(path, ec);
    // remove_all counts what it deleted, so a path that did not exist gives 0 and the answer
    // false.
    return !ec && removed != static_cast<std::uintmax_t>(-1) && removed > 0;
}

// Comparing whole elements keeps "/data/ab" out of "/data/a", which a plain text prefix would let
// in. ".." is applied first, so "/data/a/../b" counts as "/data/b". The root is inside itself, and
// symbolic links are not followed.
bool FileSystem::IsInside(const std::string& root, const std::string& path) {
    const auto rootElements = NormalElements(root);
    const auto pathElements = NormalElements(path);
    if (!rootElements || !pathElements || pathElements->size() < rootElements->size()) {
        return false;
    }
    return std::equal(rootElements->begin(), rootElements->end(), pathElements->begin());
}

bool FileSystem::IsResourcePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    // The bound includes path.size() so that a trailing slash is seen: "a/b/" leaves an empty last
    // part at position 4 and is refused, as is "a//b". Only whole parts are tested, so a name such
    // as "..b" passes.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}
