#pragma once

#include <optional>
#include <string>
#include <string_view>

// Where the backend finds the image files named by resource path ("UI/Menu/Back"): under
// AppPaths::AssetsFolder(). Only resource paths are looked up (FileSystem::IsResourcePath), so
// a path never leaves that folder.
class GlAssets {
  public:
    // The file of an image resource: <root>/<path> when that names a file (a path that gives
    // its extension), else the first of <root>/<path>.png, .jpg, .jpeg that exists. None for a
    // bad path or when there is no such file.
    static std::optional<std::string> FindImage(std::string_view resourcePath);
};
