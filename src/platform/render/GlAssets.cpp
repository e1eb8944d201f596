/*
 * Turns a resource path into the path of an existing image file under the assets folder, or into
 * nothing.
 */
#include "platform/render/GlAssets.h"

#include <array>

#include "platform/os/AppPaths.h"
#include "platform/os/FileSystem.h"

std::optional<std::string> GlAssets::FindImage(std::string_view resourcePath) {
    if (!FileSystem::IsResourcePath(resourcePath)) {
        return std::nullopt;
    }
    const std::string base = AppPaths::AssetsFolder() + "/" + std::string(resourcePath);
    if (FileSystem::IsFile(base)) {
        return base;
    }
    static constexpr std::array<std::string_view, 3> kExtensions{".png", ".jpg", ".jpeg"};
    // The order decides when several exist: Back.png is taken before Back.jpg.
    for (std::string_view ext : kExtensions) {
        std::string file = base + std::string(ext);
        if (FileSystem::IsFile(file)) {
            return file;
        }
    }
    return std::nullopt;
}
