/*
 * Reads small facts about course data files and copies files into a data tree. The readers turn a
 * missing file into 0, false or an empty string, so callers need no separate existence check.
 * CopyInto resolves the real folders first and copies only when the target lies within the tree.
 */
#include "shell/CourseDataFiles.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "model/GolfReturn.h"
#include "platform/os/AtomicFile.h"
#include "platform/os/FileSystem.h"

namespace fs = std::filesystem;

namespace {

// True when `path` is `root` or below it, component by component (both already canonical).
bool Below(const fs::path& root, const fs::path& path) {
    // Comparing whole components keeps /data/play2 from counting as below /data/play, which a
    // plain text prefix would allow.
    auto r = root.begin();
    auto p = path.begin();
    for (; r != root.end(); ++r, ++p) {
        if (p == path.end() || *r != *p) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::int64_t CourseDataFiles::FileSize(const std::string& path) {
    const std::int64_t length = FileSystem::Length(path);
    return length < 0 ? 0 : length;
}

// Compares lengths only, not contents. Without the la >= 0 test, two missing files could count as
// equal.
bool CourseDataFiles::SameLength(const std::string& a, const std::string& b) {
    const std::int64_t la = FileSystem::Length(a);
    return la >= 0 && la == FileSystem::Length(b);
}

std::string CourseDataFiles::FirstLine(const std::string& path) {
    return FileSystem::ReadFirstLine(path, FileSystem::kMaxLineBytes).value_or("");
}

std::string CourseDataFiles::VersionPath(const std::string& tree) {
    return tree + "/" + std::string(kVersionFile);
}

// 7 gives "00007". Anything beyond five digits or below zero gives an empty name, which callers
// must check before building a path.
std::string CourseDataFiles::FolderName(int index) {
    if (index < 0 || index > 99999) {
        return {};
    }
    char name[8] = {};
    std::snprintf(name, sizeof name, "%05d", index);
    return name;
}

std::string CourseDataFiles::ReadVersion(const std::string& playTree) {
    const std::string path = VersionPath(playTree);
    return FileSize(path) > 0 ? FirstLine(path) : std::string();
}

bool CourseDataFiles::CopyInto(const std::string& tree, const std::string& from,
                               const std::string& to) {
    if (tree.empty() || to.empty() || !FileSystem::IsInside(tree, to) ||
        !FileSystem::IsFile(from)) {
        return false;
    }
    std::error_code ec;
    const fs::path root = fs::canonical(tree, ec);
    if (ec) {
        return false;
    }
    const fs::path target(to);
    // canonical needs an existing path, so the target's folder must already be there; it is not
    // created. Links are resolved, so a folder that leads out of the tree fails the Below test,
    // and a target that is itself a link is refused.
    const fs::path folder = fs::canonical(target.parent_path(), ec);
    if (ec || !Below(root, folder) || fs::is_symlink(fs::symlink_status(target, ec))) {
        return false;
    }
    // A temporary file beside the target renamed into place: a copy cut short by a crash
    // never leaves a short file under the target's name.
    return AtomicFile::CopyFile(from, (folder / target.filename()).string());
}

// m_Str1 is the source and m_Str2 the target; if either is unset nothing is copied.
bool CourseDataFiles::CopyInto(const std::string& tree, const _GolfLib::GolfReturn& pair) {
    if (!pair.m_Str1 || !pair.m_Str2) {
        return false;
    }
    return CopyInto(tree, *pair.m_Str1, *pair.m_Str2);
}
