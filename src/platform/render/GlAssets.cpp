#include "platform/render/GlAssets.h"

#include <array>
#include <filesystem>
#include <mutex>

#include "platform/os/FileSystem.h"

namespace {

std::mutex g_Mutex;
std::string g_Root;  // empty: the default

std::string DefaultRoot() {
    // This file sits at <repo>/src/platform/render/.
    const std::filesystem::path here(__FILE__);
    if (!here.is_absolute()) {
        return "content/assets";
    }
    return (here.parent_path().parent_path().parent_path().parent_path() / "content" / "assets")
        .string();
}

}  // namespace

std::string GlAssets::Root() {
    const std::lock_guard lock(g_Mutex);
    return g_Root.empty() ? DefaultRoot() : g_Root;
}

void GlAssets::SetRoot(std::string_view folder) {
    const std::lock_guard lock(g_Mutex);
    g_Root = std::string(folder);
}

bool GlAssets::GoodPath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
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

std::optional<std::string> GlAssets::FindImage(std::string_view resourcePath) {
    if (!GoodPath(resourcePath)) {
        return std::nullopt;
    }
    const std::string base = Root() + "/" + std::string(resourcePath);
    if (FileSystem::IsFile(base)) {
        return base;
    }
    static constexpr std::array<std::string_view, 3> kExtensions{".png", ".jpg", ".jpeg"};
    for (std::string_view ext : kExtensions) {
        std::string file = base + std::string(ext);
        if (FileSystem::IsFile(file)) {
            return file;
        }
    }
    return std::nullopt;
}
