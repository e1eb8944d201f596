/*
 * Works out where the app keeps its data, backup, removable storage and assets. Each setter stores
 * a cleaned absolute path, and an empty argument brings back the default. The data folder's
 * default is computed from the environment on each request, whereas the assets default is searched
 * for once and kept for the life of the process. ResolveStorage maps device paths under the
 * storage prefix onto the configured root and passes other paths through unchanged.
 */
#include "platform/os/AppPaths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/os/PlatformLog.h"

namespace {

constexpr std::string_view kAppFolderName = "tovarix";
constexpr std::string_view kBackupFolderName = "tovarix-backup";
constexpr std::string_view kStoragePrefix = "/storage";

// Guards the three settings below and is not recursive: a method that holds it must not call
// another that locks it.
std::mutex g_Mutex;
std::optional<std::string> g_DataFolder;  // override; the default is computed when unset
std::string g_StorageRoot = "/";
std::optional<std::string> g_AssetsFolder;  // override of the default

bool IsFolder(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_directory(p, ec);
}

// Empty when the link cannot be read; AssetsPlaces then leaves out the places relative to the
// program.
std::filesystem::path ProgramFolder() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

// Order is priority, since the first existing folder wins. A program in /opt/x/bin gives
// /opt/x/bin/assets, then /opt/x/share/tovarix/assets.
std::vector<std::filesystem::path> AssetsPlaces(std::string_view programFolder) {
    std::vector<std::filesystem::path> places;
    if (!programFolder.empty()) {
        const std::filesystem::path bin(programFolder);
        places.push_back(bin / "assets");
        places.push_back(bin.parent_path() / "share" / "tovarix" / "assets");
    }
#ifdef TOVARIX_SOURCE_ASSETS
    places.emplace_back(TOVARIX_SOURCE_ASSETS);
#endif
    return places;
}

// Found once; a missing folder is said once and the first place is kept, so every lookup
// fails the same way.
std::string DefaultAssetsFolder() {
    // The static initializer runs once, even with several threads, and its result outlives
    // AppPaths::Reset.
    static const std::string folder = [] {
        const std::string bin = ProgramFolder().string();
        std::string found = AppPaths::FindAssetsFolder(bin);
        if (!found.empty()) {
            return found;
        }
        const auto places = AssetsPlaces(bin);
        std::string tried;
        for (const auto& place : places) {
            tried += (tried.empty() ? "" : ", ") + place.string();
        }
        PlatformLog::Write("assets folder not found (looked in " + tried +
                           "); sounds and images are missing");
        // The list is empty when the program folder is unknown and no source folder was compiled
        // in; the relative name then stands in.
        return places.empty() ? std::string("assets") : places.front().string();
    }();
    return folder;
}

}  // namespace

std::string AppPaths::FindAssetsFolder(std::string_view programFolder) {
    for (const auto& place : AssetsPlaces(programFolder)) {
        if (IsFolder(place)) {
            return place.lexically_normal().string();
        }
    }
    return {};
}

namespace {

// Absolute, lexically normal, no trailing slash except for the root itself.
std::string CleanFolder(std::string_view folder) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(std::filesystem::path(folder), ec);
    if (ec) {
        p = std::filesystem::path(folder);
    }
    std::string s = p.lexically_normal().string();
    // lexically_normal keeps a trailing slash, so "/w/a/../b/" becomes "/w/b/" and is trimmed here
    // to "/w/b". The size test spares the root.
    while (s.size() > 1 && s.back() == '/') {
        s.pop_back();
    }
    return s;
}

// Tries HOME, where an empty value counts as unset, then the user database. The final "." is made
// absolute against the working directory by CleanFolder.
std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        return home;
    }
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // A return of 0 can also mean that the user has no entry, so the found pointer needs its own
    // test.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_dir != nullptr) {
        return found->pw_dir;
    }
    return ".";
}

std::string DefaultDataFolder() {
    // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        return CleanFolder(std::string(xdg) + "/" + std::string(kAppFolderName));
    }
    return CleanFolder(HomeFolder() + "/.local/share/" + std::string(kAppFolderName));
}

}  // namespace

std::string AppPaths::DataFolder() {
    {
        // The lock ends with this block, before the default is computed from the environment.
        const std::lock_guard lock(g_Mutex);
        if (g_DataFolder) {
            return *g_DataFolder;
        }
    }
    return DefaultDataFolder();
}

void AppPaths::SetDataFolder(std::string_view folder) {
    const std::lock_guard lock(g_Mutex);
    if (folder.empty()) {
        g_DataFolder.reset();
    } else {
        g_DataFolder = CleanFolder(folder);
    }
}

std::string AppPaths::SystemBackupFolder() {
    // The backup sits beside the data folder, not in it, and follows an override: data in /t/data
    // puts it at /t/tovarix-backup.
    const std::filesystem::path parent = std::filesystem::path(DataFolder()).parent_path();
    return (parent / kBackupFolderName).string();
}

std::string AppPaths::StorageRoot() {
    const std::lock_guard lock(g_Mutex);
    return g_StorageRoot;
}

void AppPaths::SetStorageRoot(std::string_view folder) {
    const std::lock_guard lock(g_Mutex);
    g_StorageRoot = folder.empty() ? std::string("/") : CleanFolder(folder);
}

// With the root /tmp/r, "/storage/./a//b/" becomes "/tmp/r/storage/a/b/". An empty result means
// the path climbed out of storage, so callers must check for it.
std::string AppPaths::ResolveStorage(std::string_view devicePath) {
    // The character after the prefix must be a slash or absent; otherwise "/storage2/x" would
    // count as storage.
    const bool underStorage =
        devicePath.starts_with(kStoragePrefix) &&
        (devicePath.size() == kStoragePrefix.size() || devicePath[kStoragePrefix.size()] == '/');
    if (!underStorage) {
        return std::string(devicePath);
    }

    // parts[0] is always "storage"; a ".." that would pop it leaves the removable storage.
    std::vector<std::string_view> parts;
    // Starts after the leading slash. Doubled and trailing slashes produce empty parts, which are
    // skipped below.
    std::size_t start = 1;
    while (start <= devicePath.size()) {
        std::size_t end = devicePath.find('/', start);
        if (end == std::string_view::npos) {
            end = devicePath.size();
        }
        const std::string_view part = devicePath.substr(start, end - start);
        if (part == "..") {
            // "/storage/a/../b" pops only "a", but "/storage/a/../../b" reaches this test with
            // "storage" alone and is rejected.
            if (parts.size() <= 1) {
                return {};
            }
            parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }

    // The root is never empty, so back() is valid below, and a root of "/" gets no second slash.
    std::string result = StorageRoot();
    for (const std::string_view part : parts) {
        if (result.back() != '/') {
            result += '/';
        }
        result += part;
    }
    if (devicePath.back() == '/' && result.back() != '/') {
        result += '/';
    }
    return result;
}

std::string AppPaths::AssetsFolder() {
    const std::lock_guard lock(g_Mutex);
    // The default search runs with g_Mutex held, so nothing it calls may lock that mutex;
    // FindAssetsFolder does not.
    return g_AssetsFolder ? *g_AssetsFolder : DefaultAssetsFolder();
}

void AppPaths::SetAssetsFolder(std::string_view folder) {
    const std::lock_guard lock(g_Mutex);
    if (folder.empty()) {
        g_AssetsFolder.reset();
    } else {
        g_AssetsFolder = CleanFolder(folder);
    }
}

void AppPaths::Reset() {
    const std::lock_guard lock(g_Mutex);
    g_DataFolder.reset();
    g_AssetsFolder.reset();
    g_StorageRoot = "/";
}
